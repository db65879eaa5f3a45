#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingRewardMasterDTO;
class PointRewardNode;
class RankingRewardNode;

/// The series' rewards in four tabs: for event points, for the two rankings' ranks, and the titles that either ranking
/// gives.
class EventSeriesReward : public UIBasePage {
  COMPONENT(EventSeriesReward, UIBasePage);

 public:
  Task Init(std::vector<Shared<EventPointRewardMasterDTO>> points,
            std::vector<Shared<EventRankingRewardMasterDTO>> rankings, int havePoint, Action<> callback);

 protected:
  void OnStart() override;

 private:
  void OnTab(const Ref<Toggle>& tab, const Ref<GameObject>& list, bool isOn);
  /// The index of the last reward reached, 0 when none is.
  int FillPointRewards(std::vector<Shared<EventPointRewardMasterDTO>> points, int havePoint);
  void FillRankingRewards(const std::vector<Shared<EventRankingRewardMasterDTO>>& rankings);

  /// The prefixes of the titles of the total ranking and of the high-score ranking.
  std::vector<std::string> m_DecorationMes;
  Ref<Toggle> m_PointRewardToggle;
  Ref<Toggle> m_RankingRewardToggle;
  Ref<Toggle> m_HiScoreRankingRewardToggle;
  Ref<Toggle> m_DecorationRewardToggle;
  Ref<GameObject> m_PointReward;
  Ref<ScrollView> m_PointScrollView;
  Ref<PointRewardNode> m_PointRewardNode;
  Ref<GameObject> m_RankingReward;
  Ref<ScrollView> m_RankingScrollView;
  Ref<RankingRewardNode> m_RankingRewardNode;
  Ref<GameObject> m_HiScoreRankingReward;
  Ref<ScrollView> m_HiScoreRankingScrollView;
  Ref<RankingRewardNode> m_HiScoreRankingRewardNode;
  Ref<GameObject> m_DecorationReward;
  Ref<ScrollView> m_DecorationScrollView;
  Ref<PointRewardNode> m_DecorationRewardNode;
};

}  // namespace tunora
