/*
 * Answers questions about room likes and visits from the timestamps kept in a player's
 * RoomLikesState. Counts are worked out against the current calendar starts on each call, so
 * nothing has to be reset when a day or week turns.
 */
#include "local_server/rules/room_likes.h"

#include "local_server/rules/calendar.h"

namespace tunora::local {

bool LikedToday(Player& player, const Player& owner, int roomIndex) {
  const int64_t today = Calendar::DayStart(player.world.now);
  return std::ranges::any_of(player.State<RoomLikesState>().given, [&](const RoomLike& like) {
    return like.player == owner.id && like.roomIndex == roomIndex && like.at >= today;
  });
}

int ReceivedLikes(Player& player) { return static_cast<int>(player.State<RoomLikesState>().received.size()); }

int UncheckedLikes(Player& player) {
  const RoomLikesState& likes = player.State<RoomLikesState>();
  // With 7 received and 5 checked the answer is 2; a checked count above the list's size gives 0,
  // not a negative number.
  return std::max(static_cast<int>(likes.received.size()) - likes.checkedReceived, 0);
}

void CountVisit(Player& owner) { owner.State<RoomLikesState>().visits.push_back(owner.world.now); }

VisitCounts Visits(Player& owner) {
  const std::vector<int64_t>& visits = owner.State<RoomLikesState>().visits;
  const int64_t week = Calendar::WeekStart(owner.world.now);
  const int64_t month = Calendar::MonthStart(owner.world.now);
  // A week may begin in the previous month, so weekly can exceed monthly.
  return {.weekly = static_cast<int>(std::ranges::count_if(visits, [&](int64_t at) { return at >= week; })),
          .monthly = static_cast<int>(std::ranges::count_if(visits, [&](int64_t at) { return at >= month; })),
          .total = static_cast<int>(visits.size())};
}

}  // namespace tunora::local
