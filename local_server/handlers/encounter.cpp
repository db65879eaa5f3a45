#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/home_vo.h"

// In an encounter event the player practises with one partner after another, for up to three plays each.
namespace tunora::local {
namespace {

constexpr int SESSIONS = 3;
constexpr int FEEL_TYPES = 3;
constexpr int PLAY_POINTS = 10;
constexpr int BASE_POINTS = 100;
constexpr int BONUS_PER_RANK = 10;
constexpr int PRACTISING = 0;
constexpr int COMPLETED = 1;
constexpr int ENCOUNTING = 2;
constexpr int ENCOUNTER_END = 3;

struct EncounterState {
  std::string eventCode;
  int contacts = 0;
  int64_t contactAt = 0;
  int eventPoints = 0;
  EncounterCharacterVO partner;
  RECORD_FIELDS(eventCode, contacts, contactAt, eventPoints, partner)
};

bool IsHeld(const World& world, const std::string& eventCode) {
  const auto* event = world.masters.Find<EventMasterVO>(eventCode);
  return event && event->start_at <= world.now && world.now <= event->end_at;
}

bool IsPractising(const World& world, const EncounterState& state) {
  return state.contacts > 0 && state.partner.status == PRACTISING && world.now <= state.partner.end_limit_at;
}

EncounterVO Describe(const EncounterState& state) {
  return {state.eventCode, state.contacts, state.contactAt, MakeShared<EncounterCharacterVO>(state.partner)};
}

/// The partners come in turn, each a level higher.
void MeetPartner(const World& world, EncounterState& state, const EventEncounterMasterVO& rules) {
  const auto partners = world.masters.Where(&EventEncounterCharacterMasterVO::event_encounter_master_code, rules.code);
  const EventEncounterCharacterMasterVO& partner = *partners.at(state.contacts % partners.size());
  const auto levels = static_cast<int>(world.masters.All<EventEncounterLevelMasterVO>().size());
  ++state.contacts;
  state.contactAt = world.now;
  state.partner = {.event_master_code = state.eventCode,
                   .event_encounter_master_code = rules.code,
                   .character_master_code = partner.character_master_code,
                   .rarity = partner.rarity,
                   .level = std::min(state.contacts, levels),
                   .bonus_type = 1 + state.contacts % FEEL_TYPES,
                   .end_limit_at = world.now + rules.normal_limit_sec};
}

EncounterVO GetEncounter(Call& call) {
  const std::string eventCode = call.Text("event_master_code");
  const auto rules = call.masters.Where(&EventEncounterMasterVO::event_master_code, eventCode);
  Require(!rules.empty() && IsHeld(call.world, eventCode), "That event is not being held.");
  EncounterState& state = call.Me().State<EncounterState>();
  if (state.eventCode != eventCode) state = {.eventCode = eventCode};
  if (!IsPractising(call.world, state)) MeetPartner(call.world, state, *rules.front());
  return Describe(state);
}

void AddEventPoints(Player& player, EncounterState& state, int gain) {
  for (const auto* reward : player.world.masters.Where(&EventPointRewardMasterVO::event_master_code, state.eventCode)) {
    const int needed = reward->reach_point - state.eventPoints;
    if (needed > 0 && needed <= gain) Deliver(player, RewardOf(*reward), "Event reward");
  }
  state.eventPoints += gain;
}

EncounterEndPointVO PayForPractice(Player& player, EncounterState& state, int ranksReached, int levelRate) {
  const int rankRate = BONUS_PER_RANK * ranksReached;
  const int gain = BASE_POINTS * (100 + rankRate) * (100 + levelRate) / (100 * 100);
  AddEventPoints(player, state, gain);
  state.partner.add_event_point = gain;
  state.partner.status = COMPLETED;
  state.partner.end_at = player.world.now;
  return {.gain_play_event_point = BASE_POINTS, .point_rank_bonus_rate = rankRate, .total_add_point = gain};
}

const On<SongPlayed> PRACTISE([](Player& player, SongPlayed& played) {
  if (played.play.encounterPoints <= 0 || !played.isClear) return;
  EncounterState& state = player.State<EncounterState>();
  if (!IsHeld(player.world, state.eventCode) || !IsPractising(player.world, state)) return;
  const auto& level = *player.world.masters.Where(&EventEncounterLevelMasterVO::level, state.partner.level).at(0);
  const std::array needed{level.normal_point_rank_c, level.normal_point_rank_b, level.normal_point_rank_a,
                          level.normal_point_rank_s};
  state.partner.point += std::min(played.play.encounterPoints, needed.back() - state.partner.point);
  ++state.partner.training_count;

  const auto reward = MakeShared<EventRewardVO>();
  reward->event_master_code = state.eventCode;
  reward->before_event_point = state.eventPoints;
  reward->gain_play_event_point = reward->total_add_point = PLAY_POINTS * played.play.boost;
  played.answer.point_event = reward;
  AddEventPoints(player, state, reward->total_add_point);

  EncounterResultVO result{.encounting_status = ENCOUNTING};
  if (state.partner.training_count >= SESSIONS || state.partner.point >= needed.back()) {
    const auto ranks = std::ranges::count_if(needed, [&](int points) { return state.partner.point >= points; });
    result.encounting_status = ENCOUNTER_END;
    result.encounter_end_point =
        MakeShared<EncounterEndPointVO>(PayForPractice(player, state, static_cast<int>(ranks), level.fix_point_rate));
  }
  result.encounter_info = MakeShared<EncounterVO>(Describe(state));
  played.answer.event_encounter_result = MakeShared<EncounterResultVO>(result);
});

/// The home screen asks for the partner of each encounter event that it is told is being held.
const On<HomeVO> NAME_HELD_EVENTS([](Player& player, HomeVO& home) {
  for (const auto& rules : player.world.masters.All<EventEncounterMasterVO>()) {
    if (IsHeld(player.world, rules.event_master_code))
      home.holding_event_master_codes.push_back(rules.event_master_code);
  }
});

const Routes ROUTES{Get("/api/event_encounters/info", GetEncounter)};

}  // namespace
}  // namespace tunora::local
