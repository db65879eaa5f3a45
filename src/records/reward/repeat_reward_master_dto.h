/*
 * Wraps a weighted lottery row, builds its reward and turns its weight into a percentage.
 */
#pragma once

#include "records/reward/reward_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

struct RewardVO;

/// One weighted entry of the lottery for an event's repeat reward.
class RepeatRewardMasterDTO : public MasterDTO<RepeatRewardMasterVO> {
 public:
  const std::string& GroupCode() const { return m_vo->group_code; }
  float Rate() const { return m_vo->rate; }
  int OrderIndex() const { return m_vo->order_index; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  // A rate of 2 in a total of 8 gives 25. A total of 0 gives 0 instead of dividing by it.
  float GetPercentRate(float totalRate) const { return totalRate == 0 ? 0 : Rate() / totalRate * 100; }

 private:
  // Reward() is null until this has run.
  void ResolveCodes(IMasterFinder& finder) override {
    m_reward =
        MakeShared<RewardDTO>(RewardVO{m_vo->gain_category, m_vo->gain_master_code, m_vo->gain_quantity}, finder);
  }

  Shared<RewardDTO> m_reward;
};

}  // namespace tunora
