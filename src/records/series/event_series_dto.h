#pragma once

#include "records/event/event_progress.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingRewardDetailMasterDTO;
class RewardDTO;

/// The player's state in a series event.
class EventSeriesDTO : public EventProgress {
 public:
  EventSeriesDTO(Shared<EventSeriesVO> vo, const std::string& eventCode, IMasterFinder& finder, int64_t now);

  int Rank() const { return m_vo->total->rank; }
  int Point() const { return m_vo->total->point; }
  int HiScoreRank() const { return m_vo->high_score->rank; }
  int HiScorePoint() const { return m_vo->high_score->point; }
  bool NeedEntry() const { return m_vo->need_entry; }
  const Shared<EventPointRewardMasterDTO>& NextPointReward() const { return m_nextPointReward; }
  /// What the present high-score rank would bring.
  const Shared<EventRankingRewardDetailMasterDTO>& RankingReward() const { return m_rankingReward; }

  /// When that rank brings nothing: the rank to reach.
  int NextHiScoreRanking = 0;
  Shared<RewardDTO> Reward;

 private:
  void FindRankingReward(const std::string& eventCode, IMasterFinder& finder);

  Shared<EventSeriesVO> m_vo;
  Shared<EventPointRewardMasterDTO> m_nextPointReward;
  Shared<EventRankingRewardDetailMasterDTO> m_rankingReward;
};

}  // namespace tunora
