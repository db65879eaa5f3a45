/*
 * Lets players like each other's rooms and look back on the likes given and received. Like writes
 * one record into the giver's state and one into the owner's, and rewards the giver for the first
 * few of the day. The owner's reward is not given at that moment: it waits until Histories is
 * called for the received list, which also moves the mark that separates new likes from seen ones.
 * Both lists grow only at the end, and the marks in RoomLikesState depend on that order.
 */
#include "local_server/rules/room_likes.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/vo/profile_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

using namespace RoomLikeRules;

// Any other nice_type is read as the received list, the one whose fetching changes state.
constexpr int GIVEN = 1;

RewardVO LikeReward() { return {Category::ITEM, LIKE_REWARD_ITEM, LIKE_REWARD_QUANTITY}; }
RewardVO ReceivedReward() { return {Category::ITEM, LIKE_REWARD_ITEM, RECEIVED_REWARD_QUANTITY}; }

// Counts likes at or after the given moment, so one made exactly at the start of the day belongs
// to that day.
int GivenSince(Player& player, int64_t since) {
  return static_cast<int>(std::ranges::count_if(player.State<RoomLikesState>().given,
                                                [since](const RoomLike& like) { return like.at >= since; }));
}

/// Another player's room, liked once a game day while the caller may visit it and has likes left today.
CampNiceRewardVO Like(Call& call) {
  Player& me = call.Me();
  Player* owner = FindByDisplayCode(call.world, call.Text("display_code"));
  Require(owner != nullptr, "There is no such player.");
  Require(owner->id != me.id, "You cannot like your own room.");
  const int roomIndex = call.Int("room_index");
  const CampParamVO* room = FindRoom(*owner, roomIndex);
  Require(room != nullptr, "That room does not exist.");
  Require(MayView(me, *owner, room->public_status), "That room is not open to you.");
  Require(!LikedToday(me, *owner, roomIndex), "You have liked this room today already.");
  // Counted before the new like is stored, so this is the number of likes given earlier today, and
  // 0 for the first.
  const int today = GivenSince(me, Calendar::DayStart(call.now));
  Require(today < LIKES_PER_DAY, "You have given all of today's likes.");

  // Each side stores the other player's id. All the checks stand above this line, so a refused
  // like leaves neither player with a record.
  me.State<RoomLikesState>().given.push_back({owner->id, roomIndex, call.now});
  owner->State<RoomLikesState>().received.push_back({me.id, roomIndex, call.now});
  // If 3 likes a day were rewarded, the first would see today = 0 and leave 2, the third would see
  // 2 and leave 0, and the fourth would come to -1, which is raised to 0, and earn nothing.
  CampNiceRewardVO answer{.remain_count = std::max(REWARDED_LIKES_PER_DAY - today - 1, 0)};
  if (today < REWARDED_LIKES_PER_DAY) {
    const RewardVO reward = LikeReward();
    Grant(me, reward);
    answer.reward = MakeShared<RewardVO>(reward);
  }
  answer.user = MakeShared<UserParamVO>(UserParams(me));
  return answer;
}

CampNiceListVO Row(Player& me, Player& other, const RoomLike& like, bool isNew) {
  const FriendVO described = DescribePlayer(me, other);
  const CampParamVO* room = FindRoom(other, like.roomIndex);
  // The room marked as main, or the first one when none is marked. The player must have at least
  // one room, since front() of an empty list is undefined. The index comes from that player's own
  // rooms, which is why FindRoom's result is used below without a check.
  const int mainIndex = [&] {
    for (const auto& candidate : RoomsOf(other).rooms)
      if (candidate->is_main) return candidate->room_index;
    return RoomsOf(other).rooms.front()->room_index;
  }();
  return {.name = described.name,
          .comment = described.comment,
          .display_code = described.display_code,
          .room_disclosure_range = FindRoom(other, mainIndex)->public_status,
          .main_card_master_code = described.main_card_master_code,
          .decoration_master_codes = described.decoration_master_codes,
          .is_awake = described.is_awake,
          .limit_break = described.limit_break,
          .status = described.status,
          .actioned_at = like.at,
          .room_index = like.roomIndex,
          .is_new = isNew,
          .room_name = room ? room->name : "",
          .done_nice = LikedToday(me, other, mainIndex)};
}

/// The likes given (type 1) or received (type 2), newest first, with their counts. Fetching the received ones grants
/// each reward for likes received once, and marks them all as seen.
CampNiceHistoryVO Histories(Call& call) {
  Player& me = call.Me();
  RoomLikesState& likes = me.State<RoomLikesState>();
  const bool given = call.Int("nice_type") == GIVEN;
  // A reference into the player's state, not a copy; the counts below are taken from whichever
  // list is chosen here.
  const std::vector<RoomLike>& list = given ? likes.given : likes.received;

  CampNiceHistoryVO answer{.list = Array<Shared<CampNiceListVO>>::Empty(),
                           .rewards = Array<Shared<CampIsNicedRewardVO>>::Empty()};
  // Walks backwards for newest first. The index is unsigned, so it is tested before it is lowered:
  // three likes give 2, 1, 0 and the loop ends without wrapping round.
  for (size_t i = list.size(); i-- > 0;) {
    Player* other = call.world.FindPlayer(list[i].player);
    // A like whose player can no longer be found gets no row but still counts in the totals below.
    if (!other) continue;
    // checkedReceived is the length of the list when it was last fetched. With 4 seen and 6
    // received, the likes at 4 and 5 are new.
    const bool isNew = !given && static_cast<int>(i) >= likes.checkedReceived;
    answer.list.push_back(MakeShared<CampNiceListVO>(Row(me, *other, list[i], isNew)));
  }
  const auto since = [&](int64_t start) {
    return static_cast<int>(std::ranges::count_if(list, [start](const RoomLike& like) { return like.at >= start; }));
  };
  answer.nice_counts = MakeShared<CampNiceCountVO>(CampNiceCountVO{.today = since(Calendar::DayStart(call.now)),
                                                                   .weekly = since(Calendar::WeekStart(call.now)),
                                                                   .monthly = since(Calendar::MonthStart(call.now)),
                                                                   .total = static_cast<int>(list.size()),
                                                                   .limit_per_day = LIKES_PER_DAY});
  if (!given) {
    // Must come after the rows are built, or none of them would be marked as new.
    likes.checkedReceived = static_cast<int>(likes.received.size());
    const int reached = static_cast<int>(likes.received.size()) / RECEIVED_LIKES_STEP;
    // Pays each full step once, however many were reached since the last fetch. If a step were 10
    // likes, 25 received would reach 2; with 1 step paid already, the loop runs once and reports
    // nice_count (1 + 1) * 10 = 20. The counter goes up after the body, hence the + 1 there.
    for (; likes.rewardedSteps < reached; ++likes.rewardedSteps) {
      const RewardVO reward = ReceivedReward();
      Grant(me, reward);
      answer.rewards.push_back(MakeShared<CampIsNicedRewardVO>(
          CampIsNicedRewardVO{.gain_category = reward.gain_category,
                              .gain_master_code = reward.gain_master_code,
                              .gain_quantity = reward.gain_quantity,
                              .nice_count = (likes.rewardedSteps + 1) * RECEIVED_LIKES_STEP}));
    }
  }
  answer.user = MakeShared<UserParamVO>(UserParams(me));
  return answer;
}

const Routes ROUTES{
    Put("/api/rooms/nice", Like),
    Get("/api/room_nice_histories", Histories),
};

}  // namespace
}  // namespace tunora::local
