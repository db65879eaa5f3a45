#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/record.h"
#include "local_server/core/world.h"

// What the server keeps of a player's logins, which the login bonuses stamp: among them, whether the player is one
// who has come back after an absence.
namespace tunora::local {

inline constexpr int64_t COMEBACK_AFTER = 14 * 24 * 60 * 60;
inline constexpr int64_t COMEBACK_LASTS = 14 * 24 * 60 * 60;

struct LoginBonusState {
  int64_t lastClaimAt = 0;
  int days = 0;
  /// When the player last came back after an absence of COMEBACK_AFTER or more; 0 for one who never has.
  int64_t cameBackAt = 0;
  /// How many days of each sheet are stamped.
  std::map<std::string, int> stamps;
  RECORD_FIELDS(lastClaimAt, days, cameBackAt, stamps)
};

/// A player who has come back after an absence, for the COMEBACK_LASTS after that day's login. A new player never is.
bool IsComingBack(Player& player, int64_t now);

}  // namespace tunora::local
