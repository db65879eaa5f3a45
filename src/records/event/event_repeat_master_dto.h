#pragma once

#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class RepeatRewardMasterDTO;

/// A reward that an event gives again for every so many points.
class EventRepeatMasterDTO : public MasterDTO<EventRepeatMasterVO> {
 public:
  enum class RepeatTargetType { EVENT_POINT = 1, CHARACTER_RANK_POINT };
  enum class RewardRepeatType { LOTTERY = 1 };

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int RepetitionValue() const { return m_vo->repetition_value; }
  int64_t ReleaseStartAt() const override { return m_vo->start_at; }
  int64_t ReleaseEndAt() const override { return m_vo->end_at; }
  RepeatTargetType RepeatTarget() const { return static_cast<RepeatTargetType>(m_vo->repeat_target_type); }
  RewardRepeatType RewardRepeat() const { return static_cast<RewardRepeatType>(m_vo->reward_repeat_type); }

  /// Sets the points from which the repeats are counted.
  void Initialize(int startPoint) { m_startPoint = startPoint; }
  int StartPoint() const { return m_startPoint; }
  int GetRemainPoint(int currentPoint) const;

  /// Each repeat draws one of these.
  const std::vector<Shared<RepeatRewardMasterDTO>>& RepeatRewardMasters() const { return m_repeatRewardMasters; }
  float TotalRate() const;
  bool IsSameRate() const;
  std::vector<std::string> GetRewardAssetNames() const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::vector<Shared<RepeatRewardMasterDTO>> m_repeatRewardMasters;
  int m_startPoint = 0;
};

}  // namespace tunora
