/*
 * Works out how far everyone has come together in a co-op event and hands out the share reward
 * once it has ended. The total is not stored here: each call adds it up from the players' event
 * points, and CoopLevelAt turns it into a level. The share reward is guarded by the event codes in
 * shareRewarded, which ReceiveCoopShareReward extends after granting.
 */
#include "local_server/rules/coop.h"

#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/rewards.h"

namespace tunora::local {
namespace {

/// What sharing the event's picture gives once after the event (condition 2). Only the server reads this table.
struct EventCoopShareRewardMasterVO {
  std::string code;
  std::string event_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, event_master_code, gain_category, gain_master_code, gain_quantity)
};

// The one require_condition that ReceiveCoopShareReward accepts; another value refuses the call.
constexpr int SHARE_CONDITION = 2;

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

int64_t CoopTotal(World& world, const std::string& eventCode) {
  int64_t total = 0;
  // RankedPlayers brings the rivals' points up to the clock before this sum reads them, and the
  // players it leaves out have no points to add.
  for (Player* player : RankedPlayers(world, eventCode)) total += EventPoints(*player, eventCode);
  return total;
}

const EventCoopLevelMasterVO* CoopLevelAt(const Masters& masters, const std::string& eventCode, int64_t total) {
  for (const auto* stage : masters.Where(&EventCoopMasterVO::event_master_code, eventCode)) {
    for (const auto* level : masters.Where(&EventCoopLevelMasterVO::event_coop_master_code, stage->code)) {
      // Both bounds belong to the range: with 101 to 200, totals of 101 and 200 both match. Where
      // ranges overlap, the first in table order wins.
      if (level->point_min <= total && total <= level->point_max) return level;
    }
  }
  return nullptr;
}

bool CanReceiveCoopShareReward(Player& player, const EventMasterVO& event, int64_t now) {
  const EventPhase phase = EventPhaseAt(event, now);
  // An event without share reward rows gives false too, so no reward is offered that would turn
  // out empty.
  return (phase == EventPhase::COUNT || phase == EventPhase::RESULT) &&
         !Contains(player.State<EventCoopState>().shareRewarded, event.code) &&
         !player.world.masters.Where(&EventCoopShareRewardMasterVO::event_master_code, event.code).empty();
}

RewardsVO ReceiveCoopShareReward(Call& call, const EventMasterVO& event) {
  Require(call.Int("require_condition") == SHARE_CONDITION, "That reward does not exist.");
  Player& player = call.Me();
  const EventPhase phase = EventPhaseAt(event, call.now);
  // Being outside the period refuses the call, whereas a repeated share in the period gets an
  // empty answer.
  Require(phase == EventPhase::COUNT || phase == EventPhase::RESULT, "The share reward comes after the event.");
  RewardsVO answer;
  // A share after the reward has been given gives nothing more.
  if (!CanReceiveCoopShareReward(player, event, call.now)) return answer;
  // One share grants every row of the event, and the answer lists the same rewards.
  for (const auto* row : call.masters.Where(&EventCoopShareRewardMasterVO::event_master_code, event.code)) {
    Grant(player, RewardOf(*row));
    answer.rewards.push_back(MakeShared<RewardVO>(RewardOf(*row)));
  }
  // Recorded once per event, not per row, and after the loop; from here on
  // CanReceiveCoopShareReward is false for this player.
  player.State<EventCoopState>().shareRewarded.push_back(event.code);
  return answer;
}

}  // namespace tunora::local
