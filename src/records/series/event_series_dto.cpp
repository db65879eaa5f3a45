/*
 * Builds the player's standing in a series event from the server's answer and the master data. The
 * constructor fills in missing totals, then looks up the story chapter, the next point reward and
 * the high-score reward. The lookups come last because they read points and ranks through those
 * totals.
 */
#include "records/series/event_series_dto.h"

#include "records/event/event_ranking_reward_master_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

// The base is initialised before m_vo, so *vo is read before the pointer is moved from.
EventSeriesDTO::EventSeriesDTO(Shared<EventSeriesVO> vo, const std::string& eventCode, IMasterFinder& finder,
                               int64_t now)
    : EventProgress(*vo, eventCode, finder), m_vo(std::move(vo)) {
  if (!m_vo->total) m_vo->total = MakeShared<EventRankToPointVO>();
  if (!m_vo->high_score) m_vo->high_score = MakeShared<EventRankToPointVO>();
  FindEventChapter(m_vo->story, eventCode, finder, now);
  m_nextPointReward = NextEventReward(eventCode, Point(), finder).pointReward;
  FindRankingReward(eventCode, finder);
}

// Ends with either a reward or a rank to aim for. Lower ranks are better, so the largest band end
// below the present rank is the nearest goal: with bands 1-10 and 11-100, rank 250 gives 100. Rank
// 0 counts as unranked and also gives 100. Inside a band, NextHiScoreRanking stays 0, even if the
// band has no details.
void EventSeriesDTO::FindRankingReward(const std::string& eventCode, IMasterFinder& finder) {
  int nextRank = 0;
  for (const auto& band : finder.FindMasters<EventRankingRewardMasterDTO>("event_master_code", eventCode)) {
    if (band->RankingRewardType() != EventRankingRewardMasterDTO::RewardType::HISCORE) continue;
    if (band->Contains(HiScoreRank())) {
      const auto details =
          finder.FindMasters<EventRankingRewardDetailMasterDTO>("event_ranking_master_code", band->Code());
      if (!details.empty()) m_rankingReward = details.front();
      return;
    }
    if (HiScoreRank() == 0 || band->RankEnd() < HiScoreRank()) nextRank = std::max(nextRank, band->RankEnd());
  }
  NextHiScoreRanking = nextRank;
}

}  // namespace tunora
