/*
 * Books event points, delivers the rewards they reach and ranks the players by them.
 * AddEventPoints takes the totals before and after a gain, and both delivery steps work only on
 * the span between them, so a threshold is paid when it is crossed. Rankings are built afresh on
 * each request: RankedPlayers first sets the rivals' points from the clock, then sorts everyone
 * who has any. RankingPage and OwnPageStart work on that sorted list, so both should be given the
 * same one.
 */
#include "local_server/rules/event_points.h"

#include "local_server/rules/profile.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int EVENT_POINT_TARGET = 1;
// With any other reward_repeat_type, every repetition gives the first prize.
constexpr int LOTTERY = 1;
constexpr char REWARD_MESSAGE[] = "A reward for your event points.";

// Gives 0 for an event without point rewards, so its repetitions count from zero.
int HighestReachPoint(const Masters& masters, const std::string& eventCode) {
  int highest = 0;
  for (const auto* reward : masters.Where(&EventPointRewardMasterVO::event_master_code, eventCode)) {
    highest = std::max(highest, reward->reach_point);
  }
  return highest;
}

// Takes the first matching row in table order. Requiring a positive repetition_value matters
// beyond the filter, because DeliverRepeatRewards divides by it and steps its loop with it.
const EventRepeatMasterVO* RepeatOf(const World& world, const std::string& eventCode) {
  for (const auto* repeat : world.masters.Where(&EventRepeatMasterVO::event_master_code, eventCode)) {
    if (repeat->repeat_target_type == EVENT_POINT_TARGET && repeat->repetition_value > 0 &&
        IsWithin(world.now, repeat->start_at, repeat->end_at)) {
      return repeat;
    }
  }
  return nullptr;
}

std::vector<const RepeatRewardMasterVO*> PrizesOf(const Masters& masters, const EventRepeatMasterVO& repeat) {
  auto prizes = masters.Where(&RepeatRewardMasterVO::group_code, repeat.code);
  // Prizes with equal order_index keep their table order, so the first prize is well defined for
  // repeats that are not a lottery.
  std::ranges::stable_sort(prizes, {}, &RepeatRewardMasterVO::order_index);
  return prizes;
}

const RepeatRewardMasterVO* DrawPrize(World& world, const EventRepeatMasterVO& repeat) {
  const auto prizes = PrizesOf(world.masters, repeat);
  if (prizes.empty()) return nullptr;
  if (repeat.reward_repeat_type != LOTTERY) return prizes.front();
  std::vector<double> weights;
  // The weights follow the order of the prizes, so the drawn index fits both lists.
  for (const auto* prize : prizes) weights.push_back(prize->rate);
  return prizes.at(world.PickWeighted(weights));
}

void DeliverPointRewards(Player& player, const EventMasterVO& event, int before, int after) {
  const Masters& masters = player.world.masters;
  for (const auto* reward : masters.Where(&EventPointRewardMasterVO::event_master_code, event.code)) {
    // The lower bound is excluded and the upper included: going from 100 to 300 pays a reward at
    // 300 but not one at 100, which an earlier gain has paid.
    if (reward->reach_point <= before || after < reward->reach_point) continue;
    Deliver(player, RewardOf(*reward), REWARD_MESSAGE);
    const auto* extra = masters.Find<ExtraRewardMasterVO>(reward->extra_reward_master_code);
    if (!extra) continue;
    Deliver(player, RewardOf(*extra), REWARD_MESSAGE);
    // The list keeps the code of the point reward, not of its extra reward, and only when that
    // extra row exists.
    player.State<EventPointsState>().extraRewards[event.code].push_back(reward->code);
  }
}

void DeliverRepeatRewards(Player& player, const EventMasterVO& event, int before, int after, EventRewardVO& answer) {
  const EventRepeatMasterVO* repeat = RepeatOf(player.world, event.code);
  if (!repeat) return;
  // Example: start 1000, step 200, points from 1100 to 1450. The loop begins at k = 1 and pays at
  // 1200 and 1400; 1600 is out of reach. From exactly 1200 it would begin at k = 2, so 1200 is not
  // paid twice. Below the start the quotient is zero or negative, and the maximum with 1 keeps the
  // first repetition at 1200.
  const int start = HighestReachPoint(player.world.masters, event.code);
  const int step = repeat->repetition_value;
  // The first repetition lies one step above the start, and each is paid by the play that crosses it.
  for (int64_t k = std::max<int64_t>(1, (before - start) / step + 1); start + k * step <= after; ++k) {
    // Drawn anew for each repetition, so one large gain can bring different prizes in a lottery.
    const auto* prize = DrawPrize(player.world, *repeat);
    if (!prize) return;
    Deliver(player, RewardOf(*prize), REWARD_MESSAGE);
    answer.repeat_rewards.push_back(
        MakeShared<RepeatRewardVO>(RepeatRewardVO{RewardOf(*prize), static_cast<int>(start + k * step)}));
  }
}

/// The rivals' points follow from the clock, so that they move on while the player is away and stop with the event.
void LetRivalsGather(World& world, const EventMasterVO& event) {
  const int64_t length = event.end_at - event.start_at;
  // Before the start this is 0 and after the end the full length. The inner maximum keeps the
  // upper bound from falling below 0, which std::clamp does not allow.
  const int64_t elapsed = std::clamp<int64_t>(world.now - event.start_at, 0, std::max<int64_t>(length, 0));
  for (const auto& rival : world.masters.All<EventRivalMasterVO>()) {
    Player& player = RivalPlayer(world, rival);
    // Multiplies in 64 bits before dividing, so the fraction is not lost: 10000 final points after
    // 250 of 1000 seconds give 2500. An event without length gives the final points at once and
    // avoids dividing by zero.
    const int64_t points = length <= 0 ? rival.final_points : rival.final_points * elapsed / length;
    // Set rather than added, so any number of calls at the same moment leave the same points.
    player.State<EventPointsState>().points[event.code] = static_cast<int>(points);
  }
}

Shared<EventRankingUserVO> RankedUser(Player& player) {
  const ShowProfileVO profile = PublicProfile(player);
  return MakeShared<EventRankingUserVO>(EventRankingUserVO{.name = profile.user->name,
                                                           .rank = profile.user->rank,
                                                           .main_card_master_code = profile.main_card_master_code,
                                                           .decoration_master_codes = profile.decoration_master_codes,
                                                           .is_awake = profile.is_awake != 0,
                                                           .limit_break = profile.limit_break,
                                                           .display_code = DisplayCode(player),
                                                           .last_actived_at = profile.user->last_actived_at});
}

}  // namespace

EventRankingsVO RankingPage(Player& me, const std::vector<Player*>& ranked, int start, const RankScore& scoreOf) {
  EventRankingsVO answer{.my_ranking_info = MakeShared<EventRankingOwnVO>(),
                         .last_rank = static_cast<int>(ranked.size())};
  // Walks the whole list instead of just the page, because the player's own row may lie outside
  // it. A start of 100 returns ranks 101 to 200, as far as there are players.
  for (int index = 0; index < std::ssize(ranked); ++index) {
    Player& player = *ranked[index];
    const bool isOwn = player.id == me.id;
    if (isOwn) *answer.my_ranking_info = {.rank = index + 1, .score = scoreOf(player)};
    if (index < start || index >= start + RANKING_PAGE_ROWS) continue;
    answer.ranking.push_back(
        MakeShared<EventRankingVO>(EventRankingVO{index + 1, scoreOf(player), RankedUser(player), isOwn}));
  }
  return answer;
}

int OwnPageStart(const Player& me, const std::vector<Player*>& ranked) {
  const auto own = std::ranges::find(ranked, me.id, &Player::id);
  const int index = own == ranked.end() ? 0 : static_cast<int>(own - ranked.begin());
  // The integer division rounds down to a full page: index 250 gives 200.
  return index / RANKING_PAGE_ROWS * RANKING_PAGE_ROWS;
}

int EventPoints(Player& player, const std::string& eventCode) {
  const auto& points = player.State<EventPointsState>().points;
  // Looks up without inserting, so asking about an event leaves no empty entry in the player's
  // state.
  const auto found = points.find(eventCode);
  return found == points.end() ? 0 : found->second;
}

EventRewardVO AddEventPoints(Player& player, const EventMasterVO& event, int gain) {
  const int before = EventPoints(player, event.code);
  // A negative gain counts as 0. Points then never fall here, and with before equal to after
  // neither delivery step pays anything.
  const int after = before + std::max(gain, 0);
  player.State<EventPointsState>().points[event.code] = after;
  EventRewardVO answer{
      .event_master_code = event.code, .total_add_point = after - before, .before_event_point = before};
  DeliverPointRewards(player, event, before, after);
  DeliverRepeatRewards(player, event, before, after, answer);
  return answer;
}

std::vector<std::string> AcquiredExtraRewards(Player& player, const std::string& eventCode) {
  const auto& extras = player.State<EventPointsState>().extraRewards;
  const auto found = extras.find(eventCode);
  return found == extras.end() ? std::vector<std::string>() : found->second;
}

std::vector<Player*> RankedPlayers(World& world, const std::string& eventCode) {
  // Has to run before the points are collected, or the rivals would be ranked with old values. For
  // an unknown event code the rivals are left as they are.
  if (const auto* event = world.masters.Find<EventMasterVO>(eventCode)) LetRivalsGather(world, *event);
  std::vector<std::pair<int, Player*>> scores;
  for (Player* player : world.Players()) {
    if (const int points = EventPoints(*player, eventCode); points > 0) scores.emplace_back(points, player);
  }
  // Compares the points alone; the pointers in the pairs must not settle ties, as the order would
  // then depend on memory addresses.
  std::ranges::stable_sort(scores, std::greater(), [](const auto& entry) { return entry.first; });
  std::vector<Player*> ranked;
  for (const auto& entry : scores) ranked.push_back(entry.second);
  return ranked;
}

int EventRank(World& world, const std::string& eventCode, const Player& player) {
  const auto ranked = RankedPlayers(world, eventCode);
  const auto found = std::ranges::find(ranked, player.id, &Player::id);
  // The position counts from 0, hence the added 1, which leaves 0 free for the unranked.
  return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

std::string MedalItemOf(const Masters& masters, const std::string& eventCode) {
  for (const auto* profile : masters.Where(&MusicProfileMasterVO::event_master_code, eventCode)) {
    for (const auto* music : masters.Where(&MusicMasterVO::music_profile_master_code, profile->code)) {
      // The first song that names an item decides for the whole event; songs without one are
      // passed over.
      if (!music->required_item_code.empty()) return music->required_item_code;
    }
  }
  return "";
}

}  // namespace tunora::local
