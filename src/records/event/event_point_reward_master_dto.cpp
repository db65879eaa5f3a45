/*
 * Resolves reward rows to reward objects and attaches an extra reward if the player's codes show
 * that it was earned.
 */
#include "records/event/event_point_reward_master_dto.h"

#include "records/event/event_master_dto.h"
#include "records/reward/reward_dto.h"

namespace tunora {

void ExstraRewardMasterDTO::ResolveCodes(IMasterFinder& finder) { m_reward = RewardOfRow(*m_vo, finder); }

void EventPointRewardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_reward = RewardOfRow(*m_vo, finder);
  m_eventMaster = finder.FindMaster<EventMasterDTO>(EventMasterCode());
}

void EventPointRewardMasterDTO::CheckExtraReward(const std::vector<std::string>& exRewardCodes, IMasterFinder& finder) {
  // The list is searched for this row's own code, not for extra_reward_master_code, which only
  // tells where the extra is found.
  if (m_vo->extra_reward_master_code.empty() || std::ranges::count(exRewardCodes, Code()) == 0) return;
  if (const auto extra = finder.FindMaster<ExstraRewardMasterDTO>(m_vo->extra_reward_master_code)) {
    m_exReward = extra->Reward();
  }
}

}  // namespace tunora
