/*
 * Runs the encounter events: plays feed a per-event EncounterState, and the routes show it, give
 * its partner up or list its history. The SongPlayed handler drives it all: a cleared play either
 * meets a partner or goes to Practise, which adds the play's points and, when the practice is
 * over, has PayForPractice pay the bonus and close it. Event points go through AddPoints, and the
 * play's own answer is filled in on the way. Two more hooks serve the event's top page and the
 * home screen.
 */
#include "local_server/rules/encounter.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/home_vo.h"

// A partner is met in a play, and practised with in the plays after, for up to three plays each.
namespace tunora::local {
namespace {

using namespace EncounterRules;

// Practice ends with this many plays at the latest; the play in which the partner was met is not
// counted.
constexpr int SESSIONS = 3;
// Paid for each practice play, times the boost used.
constexpr int PLAY_POINTS = 10;
// Paid once when a practice is completed, raised by the ranks reached and the partner's level.
constexpr int BASE_POINTS = 100;
constexpr int BONUS_PER_RANK = 10;
/// What a play's answer reports of the partner.
constexpr int ENCOUNTER_START = 1;
constexpr int ENCOUNTING = 2;
constexpr int ENCOUNTER_END = 3;

bool IsHeld(const World& world, const std::string& eventCode) {
  const auto* event = world.masters.Find<EventMasterVO>(eventCode);
  // Both ends count as held, to the second.
  return event && event->event_type == ENCOUNTER_EVENT && event->start_at <= world.now && world.now <= event->end_at;
}

EncounterVO Describe(const EncounterState& state) {
  // Before the first meeting the partner holds nothing but defaults, so none is sent.
  return {state.eventCode, state.contacts, state.contactAt,
          state.contacts > 0 ? MakeShared<EncounterCharacterVO>(state.partner) : nullptr};
}

const EventEncounterLevelMasterVO& LevelOf(const World& world, int level) {
  const auto levels = world.masters.Where(&EventEncounterLevelMasterVO::level, level);
  Require(!levels.empty(), "That partner's level is unknown.");
  return *levels.front();
}

/// C, B, A and S.
std::array<int, 4> RankPoints(const EventEncounterLevelMasterVO& level, int rarity) {
  // The order matters: Practise takes the last entry, S, as the most that a partner can gain, and
  // counts the entries to find the ranks reached.
  if (rarity == RARE) {
    return {level.special_point_rank_c, level.special_point_rank_b, level.special_point_rank_a,
            level.special_point_rank_s};
  }
  return {level.normal_point_rank_c, level.normal_point_rank_b, level.normal_point_rank_a, level.normal_point_rank_s};
}

void RequireEncounterEvent(Call& call, const std::string& eventCode) {
  // Being held is not enough: the event also needs its row in the encounter table, which is what
  // the play handler goes by.
  Require(IsHeld(call.world, eventCode) &&
              !call.masters.Where(&EventEncounterMasterVO::event_master_code, eventCode).empty(),
          "That event is not being held.");
}

EncounterVO GetEncounter(Call& call) {
  const std::string eventCode = call.Text("event_master_code");
  RequireEncounterEvent(call, eventCode);
  return Describe(EncounterStateOf(call.Me(), eventCode));
}

/// Giving a partner up keeps them, given up, in the history.
void Retire(Call& call) {
  const std::string eventCode = call.Text("event_master_code");
  RequireEncounterEvent(call, eventCode);
  EncounterState& state = EncounterStateOf(call.Me(), eventCode);
  Require(IsPractising(call.world, state), "You are not practising with anyone.");
  EndPractice(state, RETIRED, call.now);
}

/// Also once the event has ended, while its results are shown.
EncounterHistoriesVO GetHistories(Call& call) {
  const std::string eventCode = call.Text("event_master_code");
  const auto* event = call.masters.Find<EventMasterVO>(eventCode);
  // IsHeld would end too early here, at end_at; the history stays readable until result_end_at.
  Require(
      event && event->event_type == ENCOUNTER_EVENT && event->start_at <= call.now && call.now <= event->result_end_at,
      "That event is not being held.");
  EncounterHistoriesVO answer;
  for (const auto& history : EncounterStateOf(call.Me(), eventCode).histories)
    answer.histories.push_back(MakeShared<EncounterHistoryVO>(history));
  return answer;
}

/// Event points go into the books that rank every event, and pay the rewards that they reach.
EventRewardVO AddPoints(Player& player, const EncounterState& state, int gain) {
  return AddEventPoints(player, player.world.masters.Get<EventMasterVO>(state.eventCode), gain);
}

EncounterEndPointVO PayForPractice(Player& player, EncounterState& state, int ranksReached, int levelRate) {
  const int rankRate = BONUS_PER_RANK * ranksReached;
  // Both rates are percentages that multiply each other, and dividing last loses the fraction just
  // once. Three ranks give a rate of 30; with a level rate of 25 this is 100 * 130 * 125 / 10000 =
  // 162, rounded down from 162.5.
  const int gain = BASE_POINTS * (100 + rankRate) * (100 + levelRate) / (100 * 100);
  AddPoints(player, state, gain);
  // Noted on the partner before EndPractice closes the practice, so that the figure is there when
  // it does.
  state.partner.add_event_point = gain;
  EndPractice(state, COMPLETED, player.world.now);
  return {.gain_play_event_point = BASE_POINTS, .point_rank_bonus_rate = rankRate, .total_add_point = gain};
}

EncounterResultVO Practise(Player& player, EncounterState& state, SongPlayed& played) {
  const auto& level = LevelOf(player.world, state.partner.level);
  const auto needed = RankPoints(level, state.partner.rarity);
  // Points stop at rank S and never fall. With S at 100 and the partner at 90, a play worth 25
  // adds 10; the outer max turns a negative amount into no change.
  state.partner.point += std::max(0, std::min(played.play.encounterPoints, needed.back() - state.partner.point));
  ++state.partner.training_count;

  // Each practice play pays this, the closing one included. It is reported in point_event, while
  // the bonus for completing goes separately into encounter_end_point.
  const int gain = PLAY_POINTS * played.play.boost;
  const auto reward = MakeShared<EventRewardVO>(AddPoints(player, state, gain));
  reward->gain_play_event_point = gain;
  played.answer.point_event = reward;

  EncounterResultVO result{.encounting_status = ENCOUNTING};
  // The count already includes this play, so the third one ends the practice; reaching rank S ends
  // it sooner.
  if (state.partner.training_count >= SESSIONS || state.partner.point >= needed.back()) {
    // Counts the thresholds met: with 20, 50, 80 and 100, a partner at 60 has reached two ranks,
    // which makes a bonus rate of 20.
    const auto ranks = std::ranges::count_if(needed, [&](int points) { return state.partner.point >= points; });
    result.encounting_status = ENCOUNTER_END;
    result.encounter_end_point =
        MakeShared<EncounterEndPointVO>(PayForPractice(player, state, static_cast<int>(ranks), level.fix_point_rate));
  }
  return result;
}

/// A cleared play during the event practises with the partner, or meets the next one when none practises.
const On<SongPlayed> MEET_OR_PRACTISE([](Player& player, SongPlayed& played) {
  if (!played.isClear) return;
  for (const auto& rules : player.world.masters.All<EventEncounterMasterVO>()) {
    if (!IsHeld(player.world, rules.event_master_code)) continue;
    EncounterState& state = EncounterStateOf(player, rules.event_master_code);
    EncounterResultVO result;
    // Decided before anything changes, so a play does one or the other: the play that meets a
    // partner earns no practice points, and the one that completes a practice does not meet the
    // next partner.
    if (IsPractising(player.world, state)) {
      result = Practise(player, state, played);
    } else {
      MeetPartner(player, rules.event_master_code);
      result.encounting_status = ENCOUNTER_START;
    }
    // Described after the step above, so the client gets the partner as this play left them.
    result.encounter_info = MakeShared<EncounterVO>(Describe(state));
    played.answer.event_encounter_result = MakeShared<EncounterResultVO>(result);
    // One play counts for one event: the first in the table that is being held.
    return;
  }
});

/// The event's top page: the points, the rank, the stories and the latest partner. Its songs ask for no medals.
Json AnswerEncounterEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  const EncounterState& state = EncounterStateOf(player, event.code);
  EventEncounterVO answer;
  answer.event_status = static_cast<int>(phase);
  answer.event_master_code = event.code;
  answer.point = EventPoints(player, event.code);
  answer.rank = EventRank(call.world, event.code, player);
  answer.medal_item_master_code = MedalItemOf(call.masters, event.code);
  // The count is filled in just for an event that has a medal item.
  if (!answer.medal_item_master_code.empty()) answer.medal = ItemCount(player, answer.medal_item_master_code);
  answer.total_encounter_count = state.contacts;
  answer.last_encountered_at = state.contactAt;
  if (state.contacts > 0) answer.current_event_encount_character = MakeShared<EncounterCharacterVO>(state.partner);
  FillEventStories(call, event, answer);
  return ToJson(answer);
}

// Registers the answer for events of this type.
const EventAnswer ENCOUNTER_ANSWER{ENCOUNTER_EVENT, AnswerEncounterEvent};

/// The home screen asks for the partner of each encounter event that it is told is being held.
const On<HomeVO> NAME_HELD_EVENTS([](Player& player, HomeVO& home) {
  // Unlike a play, which stops at the first, this names all the encounter events being held.
  for (const auto& rules : player.world.masters.All<EventEncounterMasterVO>()) {
    if (IsHeld(player.world, rules.event_master_code))
      home.holding_event_master_codes.push_back(rules.event_master_code);
  }
});

const Routes ROUTES{Get("/api/event_encounters/info", GetEncounter), Put("/api/event_encounters/retire", Retire),
                    Get("/api/event_encounters/histories", GetHistories)};

}  // namespace
}  // namespace tunora::local
