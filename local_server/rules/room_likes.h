#pragma once

#include "local_server/core/world.h"

namespace tunora::local {

/// Likes of rooms, and visits to them. A player likes each room of another at most once a game day, and only so many
/// rooms a day; the first likes of a day earn gold. Likes received earn a reward at every so many.
namespace RoomLikeRules {
inline constexpr int LIKES_PER_DAY = 10;
inline constexpr int REWARDED_LIKES_PER_DAY = 5;
inline constexpr char LIKE_REWARD_ITEM[] = "GOLD";
inline constexpr int LIKE_REWARD_QUANTITY = 100;
/// Received likes are rewarded at every multiple of this.
inline constexpr int RECEIVED_LIKES_STEP = 5;
inline constexpr int RECEIVED_REWARD_QUANTITY = 300;
}  // namespace RoomLikeRules

struct RoomLike {
  /// The other player: the owner of the liked room, or whoever liked it.
  int64_t player = 0;
  int roomIndex = 0;
  int64_t at = 0;
  RECORD_FIELDS(player, roomIndex, at)
};

struct RoomLikesState {
  std::vector<RoomLike> given;
  std::vector<RoomLike> received;
  /// How many received likes have been looked at in the list.
  int checkedReceived = 0;
  /// How many received-like rewards have been granted.
  int rewardedSteps = 0;
  /// When others visited the player's rooms.
  std::vector<int64_t> visits;
  RECORD_FIELDS(given, received, checkedReceived, rewardedSteps, visits)
};

/// Whether `player` has liked that room of `owner` in this game day.
bool LikedToday(Player& player, const Player& owner, int roomIndex);
int ReceivedLikes(Player& player);
int UncheckedLikes(Player& player);

/// A visit by another player; and the visits of this week, this month and in all.
void CountVisit(Player& owner);
struct VisitCounts {
  int weekly = 0;
  int monthly = 0;
  int total = 0;
};
VisitCounts Visits(Player& owner);

}  // namespace tunora::local
