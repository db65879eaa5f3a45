#pragma once

#include "local_server/core/world.h"
#include "server/vo/encounter_vo.h"

// In an encounter event the player meets one partner after another in their plays, and practises with each for a
// limited time.
namespace tunora::local {

namespace EncounterRules {
/// The statuses of a partner, as the client reads them.
inline constexpr int PRACTISING = 0;
inline constexpr int COMPLETED = 1;
inline constexpr int RETIRED = 2;
inline constexpr int TIMED_UP = 3;
inline constexpr int RARE = 1;
inline constexpr int ENCOUNTER_EVENT = 7;
}  // namespace EncounterRules

/// One player's state in the encounter event that they last took part in.
struct EncounterState {
  std::string eventCode;
  int contacts = 0;
  int64_t contactAt = 0;
  /// Only in states kept before the event points went into the books of every event, which take them on reading.
  int eventPoints = 0;
  /// The latest partner, whatever has become of them.
  EncounterCharacterVO partner;
  /// The partners before, and the latest once they are done with; oldest first.
  std::vector<EncounterHistoryVO> histories;
  RECORD_FIELDS(eventCode, contacts, contactAt, eventPoints, partner, histories)
};

/// The state in that event, begun anew when the player's last event was another. A partner whose time has run out is
/// found timed up and goes into the history.
EncounterState& EncounterStateOf(Player& player, const std::string& eventCode);
bool IsPractising(const World& world, const EncounterState& state);
/// Ends the practice with the partner in that status, at that time, and keeps them in the history.
void EndPractice(EncounterState& state, int status, int64_t at);
/// Meets the next partner of that event. Only while none practises.
void MeetPartner(Player& player, const std::string& eventCode);

}  // namespace tunora::local
