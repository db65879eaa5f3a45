#pragma once

#include "local_server/core/call.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/reward_vo.h"

// The co-op event: every player's own points add up to one shared total, which moves the event through its levels and
// stages.
namespace tunora::local {

inline constexpr int COOP_EVENT = 8;

/// What the player has done in each co-op event, by event master code.
struct EventCoopState {
  /// The start of the day of the last recovery by sharing.
  std::map<std::string, int64_t> recoveredOn;
  std::vector<std::string> shareRewarded;
  std::vector<std::string> finished;
  RECORD_FIELDS(recoveredOn, shareRewarded, finished)
};

/// Everyone's points in the event, the rivals' too, as of now.
int64_t CoopTotal(World& world, const std::string& eventCode);
/// The level whose point range holds the total, in any stage of the event; none when no range holds it.
const EventCoopLevelMasterVO* CoopLevelAt(const Masters& masters, const std::string& eventCode, int64_t total);

/// The share reward after the event, in its count or result period (refused before): the first share gets it, the
/// later ones nothing.
RewardsVO ReceiveCoopShareReward(Call& call, const EventMasterVO& event);
bool CanReceiveCoopShareReward(Player& player, const EventMasterVO& event, int64_t now);

}  // namespace tunora::local
