/*
 * Decides which partner a player meets in an encounter event, for how long, and how a practice
 * ends. No timer runs: EncounterStateOf compares the partner's limit with the clock whenever the
 * state is fetched, and closes an expired practice through EndPractice. Code that needs the
 * current status should therefore fetch the state through it first.
 */
#include "local_server/rules/encounter.h"

#include "local_server/core/refusal.h"
#include "local_server/rules/event_points.h"
#include "server/vo/event_master_vo.h"

namespace tunora::local {
namespace {

// Bonus types run from 1 to 3. The count is already raised when it is used, so the first partner
// gets 2, the second 3, the third 1.
constexpr int FEEL_TYPES = 3;

EncounterHistoryVO HistoryOf(const EncounterCharacterVO& partner) {
  return {.character_master_code = partner.character_master_code,
          .status = partner.status,
          .rarity = partner.rarity,
          .level = partner.level,
          .point = partner.point,
          .add_event_point = partner.add_event_point};
}

}  // namespace

EncounterState& EncounterStateOf(Player& player, const std::string& eventCode) {
  using namespace EncounterRules;
  EncounterState& state = player.State<EncounterState>();
  // The exchange empties the old field as it is added, so the points move over only once. This
  // must come before the reset below, which would drop them, and it books them under the state's
  // own event, not the requested one.
  if (state.eventPoints > 0) {
    player.State<EventPointsState>().points[state.eventCode] += std::exchange(state.eventPoints, 0);
  }
  if (state.eventCode != eventCode) state = {.eventCode = eventCode};
  // With no contacts the partner is only a default value, so it must not time out. The end is set
  // to the limit itself, however much later the state is read.
  if (state.contacts > 0 && state.partner.status == PRACTISING && player.world.now > state.partner.end_limit_at) {
    EndPractice(state, TIMED_UP, state.partner.end_limit_at);
  }
  return state;
}

bool IsPractising(const World& world, const EncounterState& state) {
  // The limit second still counts as practising, matching the strict comparison in
  // EncounterStateOf.
  return state.contacts > 0 && state.partner.status == EncounterRules::PRACTISING &&
         world.now <= state.partner.end_limit_at;
}

// Status and time are set first because the history row copies the status. Each call appends a
// row, so it should be called once per partner.
void EndPractice(EncounterState& state, int status, int64_t at) {
  state.partner.status = status;
  state.partner.end_at = at;
  state.histories.push_back(HistoryOf(state.partner));
}

/// The partners come in turn, each a level higher.
void MeetPartner(Player& player, const std::string& eventCode) {
  const Masters& masters = player.world.masters;
  const auto rules = masters.Where(&EventEncounterMasterVO::event_master_code, eventCode);
  Require(!rules.empty(), "That event has no partners.");
  const auto partners = masters.Where(&EventEncounterCharacterMasterVO::event_encounter_master_code, rules[0]->code);
  Require(!partners.empty(), "That event has no partners.");
  // Fetching the state first closes an expired partner, who would otherwise still be marked as
  // practising.
  EncounterState& state = EncounterStateOf(player, eventCode);
  Require(!IsPractising(player.world, state), "You are already practising with a partner.");

  // Uses the count before it is raised: with three partners, counts 0, 1, 2 and 3 pick the first,
  // second, third and first again.
  const EventEncounterCharacterMasterVO& partner = *partners.at(state.contacts % partners.size());
  const auto levels = static_cast<int>(masters.All<EventEncounterLevelMasterVO>().size());
  const bool isRare = partner.rarity == EncounterRules::RARE;
  ++state.contacts;
  state.contactAt = player.world.now;
  // The level is the raised count, capped at the number of level rows: with five rows the seventh
  // partner has level 5. An empty level table still gives level 1.
  state.partner = {
      .event_master_code = eventCode,
      .event_encounter_master_code = rules[0]->code,
      .character_master_code = partner.character_master_code,
      .costume_master_code = partner.costume_master_code1,
      .rarity = partner.rarity,
      .level = std::max(1, std::min(state.contacts, levels)),
      .bonus_type = 1 + state.contacts % FEEL_TYPES,
      .end_limit_at = player.world.now + (isRare ? rules[0]->special_limit_sec : rules[0]->normal_limit_sec),
      .character_group_master_code = partner.character_group_master_code};
}

}  // namespace tunora::local
