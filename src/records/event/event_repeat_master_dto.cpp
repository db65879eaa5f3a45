/*
 * Works out how far the next repeat of a reward is and describes the pool it is drawn from. The
 * pool is loaded when codes are resolved, and the distance counts from the start point set through
 * Initialize.
 */
#include "records/event/event_repeat_master_dto.h"

#include "records/reward/repeat_reward_master_dto.h"

namespace tunora {

void EventRepeatMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_repeatRewardMasters = finder.FindMasters<RepeatRewardMasterDTO>("group_code", Code());
  std::ranges::stable_sort(m_repeatRewardMasters, {}, [](const auto& reward) { return reward->OrderIndex(); });
}

int EventRepeatMasterDTO::GetRemainPoint(int currentPoint) const {
  const int gained = currentPoint - m_startPoint;
  // With start 1000 and a repeat every 300, 1450 points give 450 gained, 450 % 300 = 150, so 150
  // remain; exactly 1300 gives a full 300. The zero case avoids a division by zero.
  return RepetitionValue() == 0 ? -gained : RepetitionValue() - gained % RepetitionValue();
}

float EventRepeatMasterDTO::TotalRate() const {
  float total = 0;
  for (const auto& reward : m_repeatRewardMasters) total += reward->Rate();
  return total;
}

bool EventRepeatMasterDTO::IsSameRate() const {
  return std::ranges::all_of(m_repeatRewardMasters, [this](const auto& reward) {
    // The front is read only inside the predicate, which does not run for an empty pool; the
    // result is then true.
    return reward->Rate() == m_repeatRewardMasters.front()->Rate();
  });
}

std::vector<std::string> EventRepeatMasterDTO::GetRewardAssetNames() const {
  std::vector<std::string> names;
  for (const auto& reward : m_repeatRewardMasters) {
    const std::string name = reward->Reward()->AssetName();
    // Rewards that share an asset are listed once, at the place of the first.
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace tunora
