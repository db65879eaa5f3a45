/*
 * Resolves a mission's own reward, and on request its extra one.
 */
#include "records/mission/mission_master_dto.h"

#include "records/event/event_point_reward_master_dto.h"

namespace tunora {

void MissionMasterDTO::ResolveCodes(IMasterFinder& finder) { m_reward = RewardOfRow(*m_vo, finder); }

void MissionMasterDTO::CheckExtraItem(const std::string& masterCode, IMasterFinder& finder) {
  // The same code can be offered to many missions; only the one that bears it goes on.
  if (m_vo->extra_reward_master_code.empty() || m_vo->code != masterCode) return;
  if (const auto extra = finder.FindMaster<ExstraRewardMasterDTO>(m_vo->extra_reward_master_code)) {
    m_exReward = extra->Reward();
  }
}

}  // namespace tunora
