#pragma once

#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class EventMasterDTO;
class RewardDTO;

/// What a point reward may give on top of its own.
class ExstraRewardMasterDTO : public MasterDTO<ExtraRewardMasterVO> {
 public:
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
};

/// A reward for reaching a number of event points.
class EventPointRewardMasterDTO : public MasterDTO<EventPointRewardMasterVO> {
 public:
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  int ReachPoint() const { return m_vo->reach_point; }
  /// Whether going from one total to the other earns this reward.
  bool IsReachedBetween(int before, int after) const { return before < ReachPoint() && ReachPoint() <= after; }
  int OrderIndex() const { return m_vo->order_index; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

  /// None until CheckExtraReward finds it earned.
  const Shared<RewardDTO>& ExReward() const { return m_exReward; }
  /// `exRewardCodes` names the point rewards whose extra the player has earned.
  void CheckExtraReward(const std::vector<std::string>& exRewardCodes, IMasterFinder& finder);

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
  Shared<EventMasterDTO> m_eventMaster;
  Shared<RewardDTO> m_exReward;
};

}  // namespace tunora
