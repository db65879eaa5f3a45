#pragma once

#include "scenes/view/view_event.h"
#include "screens/events/common/event_ranking_manager.h"

namespace engine {
class Toggle;
}

namespace tunora {

/// One of the series' two rankings: by event points, or by the best score of one series.
class EventSeriesRanking : public EventRankingManager {
  COMPONENT(EventSeriesRanking, EventRankingManager);

 public:
  static constexpr int DISP_RANKING_NUMBER = ROWS_PER_PAGE;
  /// Carries the player's place in the high-score ranking, 0 while unranked, after every load of that list.
  static constexpr ViewEvent<int> UpdateMyHiScoreRank{"UpdateMyHiScoreRank"};

  bool IsHiScoreList() const { return m_RankingSwitchFlag; }

 protected:
  Answer<Shared<EventRankingsDTO>> GetRanking(bool searchOwn) override;
  EventRankingRewardMasterDTO::RewardType TierType() const override;
  std::string BinderKey(int keyIndex) const override;
  ViewEvent<int> MyRankMessage() const override {
    return m_RankingSwitchFlag ? UpdateMyHiScoreRank : EventSubMessage::UpdateMyRank;
  }

 private:
  /// False on the list of event points, true on the high-score list.
  bool m_RankingSwitchFlag = false;
};

/// The series' ranking page: its two lists under two tabs. Which tab is shown lives in the event proxy, so that it
/// survives a visit to a player's profile; the series top resets it.
class EventSeriesRankingManager : public UIBasePage {
  COMPONENT(EventSeriesRankingManager, UIBasePage);

 public:
  /// Builds both lists, the hidden one too; the callback runs when both are in.
  Task Init(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  /// True for the high-score tab.
  void onTagChange(bool flag);

 protected:
  void OnStart() override;

 private:
  void ShowList(bool isHiScore);

  Ref<EventSeriesRanking> m_TotalRanking;
  Ref<EventSeriesRanking> m_HiScoreRanking;
  Ref<Toggle> m_TotalToggle;
  Ref<Toggle> m_HiScoreToggle;
  bool m_RankingSwitchFlag = false;
};

}  // namespace tunora
