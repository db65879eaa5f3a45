/*
 * Serves one event type from two sides: five routes answer the client, while two listeners react
 * to a played song and to the login. Each route first gets its event through HeldCoopEvent, then
 * reads the player's own points or the shared total from the rules. Songs count only in the OPEN
 * phase and the finish is accepted only in RESULT, so rewards are handed out after this code has
 * stopped adding points. EventCoopState keeps, per player, the day of the last recovery for each
 * event and the events already finished; the finish call's entry there also stops the login
 * listener from forcing the event's top.
 */
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/user_vo.h"

// The co-op event's calls: its record with the shared total, the refresh of that total, the rankings, the daily
// recovery by sharing, and the finish after the event. Its songs add to the player's own points.
namespace tunora::local {
namespace {

constexpr int SONG_POINTS = 100;
/// In percent, by score rank: none, C, B, A, S.
constexpr std::array SCORE_BONUS_RATES{0, 5, 10, 15, 20};

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
  return std::ranges::find(codes, code) != codes.end();
}

// Narrows HeldEvent to the co-op type, so a valid code of another kind of event is refused before
// a route reads or changes any state.
const EventMasterVO& HeldCoopEvent(Call& call) {
  const EventMasterVO& event = HeldEvent(call, call.Text("event_master_code"));
  Require(event.event_type == COOP_EVENT, "That event is not a co-op event.");
  return event;
}

// Recovery is tracked per event code. The stored value is the start of the day it was used: later
// the same day it equals DayStart(now) and blocks, and from the next day it is smaller and allows
// again.
bool CanRecover(Player& player, const EventMasterVO& event, int64_t now) {
  if (EventPhaseAt(event, now) != EventPhase::OPEN) return false;
  const auto& recovered = player.State<EventCoopState>().recoveredOn;
  const auto found = recovered.find(event.code);
  return found == recovered.end() || found->second < Calendar::DayStart(now);
}

EventCoopVO CoopRecord(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  EventCoopVO answer{.event_status = static_cast<int>(phase),
                     .rank = EventRank(call.world, event.code, player),
                     .point = EventPoints(player, event.code),
                     .total_point = CoopTotal(call.world, event.code),
                     .can_recover_ap_per_day = CanRecover(player, event, call.now),
                     .can_receive_reward = CanReceiveCoopShareReward(player, event, call.now)};
  // The level follows from the shared total, not from the player's points. When no level is found,
  // both codes keep their defaults.
  if (const auto* level = CoopLevelAt(call.masters, event.code, answer.total_point)) {
    answer.event_coop_level_master_code = level->code;
    answer.event_coop_master_code = level->event_coop_master_code;
  }
  return answer;
}

Json AnswerCoopEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  return ToJson(CoopRecord(call, event, phase));
}

EventCoopVO TotalPoint(Call& call) {
  const EventMasterVO& event = HeldCoopEvent(call);
  return CoopRecord(call, event, EventPhaseAt(event, call.now));
}

// The lambda holds its own copy of the event code, so it does not depend on the caller's string.
EventRankingsVO Ranking(Call& call, const std::vector<Player*>& ranked, const std::string& eventCode) {
  return RankingPage(call.Me(), ranked, OwnPageStart(call.Me(), ranked),
                     [eventCode](Player& player) { return EventPoints(player, eventCode); });
}

EventRankingsVO CoopRanking(Call& call) {
  const EventMasterVO& event = HeldCoopEvent(call);
  return Ranking(call, RankedPlayers(call.world, event.code), event.code);
}

/// The player and their friends only.
EventRankingsVO CoopFriendRanking(Call& call) {
  const EventMasterVO& event = HeldCoopEvent(call);
  Player& me = call.Me();
  // Filtering keeps the order of RankedPlayers, so no second sort is needed here.
  std::vector<Player*> ranked;
  for (Player* player : RankedPlayers(call.world, event.code)) {
    if (player->id == me.id || RelationTo(me, *player) == FRIEND) ranked.push_back(player);
  }
  return Ranking(call, ranked, event.code);
}

/// Once a day while the event is open: the maximum of action points is added, up to twice the maximum.
EventRecoverVO RecoverAp(Call& call) {
  const EventMasterVO& event = HeldCoopEvent(call);
  Player& player = call.Me();
  EventRecoverVO answer;
  // A refused recovery is no error: the answer still carries the current points and the recovery
  // time.
  if (CanRecover(player, event, call.now)) {
    const int max = MaxActionPoints(player);
    // With a maximum of 50, a player at 30 gains 50, one at 70 gains 30 to stop at 100, and one at
    // 120 gains 0, because the outer max turns -20 into 0.
    const int recovered = std::max(0, std::min(ActionPoints(player) + max, 2 * max) - ActionPoints(player));
    // A player already at the cap gains nothing and the day is not marked, so the recovery can
    // still be used later that day.
    if (recovered > 0) {
      AddActionPoints(player, recovered);
      player.State<EventCoopState>().recoveredOn[event.code] = Calendar::DayStart(call.now);
      answer.recover_ap = 1;
    }
  }
  answer.current_action_point = ActionPoints(player);
  answer.rest_action_point_recovery_seconds = ActionPointRecoverySeconds(player);
  return answer;
}

bool TookPart(Player& player, const EventMasterVO& event) { return EventPoints(player, event.code) > 0; }

// Mirrors the conditions of FinishCoop, but also needs points: a player without them may call the
// finish, yet is never sent to it.
bool IsFinishDue(Player& player, const EventMasterVO& event, int64_t now) {
  return EventPhaseAt(event, now) == EventPhase::RESULT && TookPart(player, event) &&
         !Contains(player.State<EventCoopState>().finished, event.code);
}

/// After the event, once: the shared rewards that the final total reached come as presents.
RewardsVO FinishCoop(Call& call) {
  const EventMasterVO& event = HeldCoopEvent(call);
  Player& player = call.Me();
  Require(EventPhaseAt(event, call.now) == EventPhase::RESULT, "The results are not out yet.");
  Require(!Contains(player.State<EventCoopState>().finished, event.code), "You have seen the results already.");
  RewardsVO answer;
  if (TookPart(player, event)) {
    // Read once, so every row is measured against the same total.
    const int64_t total = CoopTotal(call.world, event.code);
    for (const auto* row : call.masters.Where(&EventCoopPointRewardMasterVO::event_master_code, event.code)) {
      // With a total of 500, rows at 100 and 500 are given and one at 501 is not.
      if (row->no_gain || row->reach_point > total) continue;
      Deliver(player, RewardOf(*row), event.title);
      answer.rewards.push_back(MakeShared<RewardVO>(RewardOf(*row)));
    }
  }
  // Recorded even for a player without points, who gets an empty list; a second call then fails
  // the check above, so nothing is delivered twice.
  player.State<EventCoopState>().finished.push_back(event.code);
  return answer;
}

/// Only a cleared play of one of the event's songs, while it is open, adds to the player's points.
const On<SongPlayed> GATHER_COOP_POINTS([](Player& player, SongPlayed& played) {
  if (!played.isClear) return;
  const auto& profile = player.world.masters.Get<MusicProfileMasterVO>(played.music.music_profile_master_code);
  const auto* event = player.world.masters.Find<EventMasterVO>(profile.event_master_code);
  // Songs whose profile leads to no event, or to another type, stop here.
  if (!event || event->event_type != COOP_EVENT || EventPhaseAt(*event, player.world.now) != EventPhase::OPEN) return;
  // A boost below 1 counts as 1, so a cleared song always earns at least 100 before the bonus.
  const int base = SONG_POINTS * std::max(played.play.boost, 1);
  // The clamp keeps the index inside the five rates; a rank above 4 takes the last one.
  const int rate = SCORE_BONUS_RATES.at(std::clamp<size_t>(played.answer.score_rank, 0, 4));
  // Boost 3 with rank 3 (A) gives a base of 300, a rate of 15 and a bonus of 45, so 345 points are
  // added. The base is a multiple of 100, so the division loses nothing.
  const int bonus = base * rate / 100;
  auto reward = MakeShared<EventRewardVO>(AddEventPoints(player, *event, base + bonus));
  reward->gain_play_event_point = base;
  reward->event_score_bonus_rate = static_cast<float>(rate);
  reward->gain_score_bonus_event_point = bonus;
  played.answer.point_event = reward;
});

/// After a co-op event that the player took part in, the start-up shows its top until the player has seen the finish.
const On<LoginVO> FORCE_EVENT_TOP([](Player& player, LoginVO& login) {
  for (const auto* event : player.world.masters.Where(&EventMasterVO::event_type, COOP_EVENT)) {
    if (!IsFinishDue(player, *event, player.world.now)) continue;
    // Event info that is already present is kept and only gets the flag added.
    if (!login.event_info) login.event_info = MakeShared<EventInfoVO>();
    login.event_info->force_event_top = 1;
  }
});

const EventAnswer COOP_ANSWER{COOP_EVENT, AnswerCoopEvent};

const Routes ROUTES{
    Get("/api/events/coop_total_point", TotalPoint),
    Get("/api/events/coop_ranking", CoopRanking),
    Get("/api/events/coop_friend_ranking", CoopFriendRanking),
    Put("/api/events/recover_ap_per_day", RecoverAp),
    Put("/api/events/finish_coop", FinishCoop),
};

}  // namespace
}  // namespace tunora::local
