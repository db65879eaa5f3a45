/*
 * Gives typed access to the master rows for ranking rewards: one type tells which ranks a band
 * covers, the other holds a reward built from its own row and the code of a ranking master.
 */
#pragma once

#include "records/reward/reward_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class RewardDTO;

/// A band of ranks that share their rewards.
class EventRankingRewardMasterDTO : public MasterDTO<EventRankingRewardMasterVO> {
 public:
  enum class RewardType { NORMAL = 1, DECORATION, HISCORE, HISCORE_DECORATION };

  /// As RankEnd.
  static constexpr int NO_END = -1;

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int RankStart() const { return m_vo->rank_start; }
  int RankEnd() const { return m_vo->rank_end; }
  RewardType RankingRewardType() const { return static_cast<RewardType>(m_vo->reward_type); }
  // Both ends count: a band from 4 to 10 holds 10 but not 11, and one from 101 with NO_END holds
  // 101 and up.
  bool Contains(int rank) const { return RankStart() <= rank && (RankEnd() == NO_END || rank <= RankEnd()); }
  std::string GetRewardTitle() const;
};

class EventRankingRewardDetailMasterDTO : public MasterDTO<EventRankingRewardDetailMasterVO> {
 public:
  const std::string& EventRankingMasterCode() const { return m_vo->event_ranking_master_code; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  // The reward comes from this row's own columns, so Reward() is empty until this has run.
  void ResolveCodes(IMasterFinder& finder) override { m_reward = RewardOfRow(*m_vo, finder); }

  Shared<RewardDTO> m_reward;
};

}  // namespace tunora
