#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;
class EventSpecialDTO;

/// The special event's sub pages over its backdrop: the header with medals, points and rank, and below it the ranking
/// or the rewards.
class EventSpecialSubPageManager : public UIBasePage {
  COMPONENT(EventSpecialSubPageManager, UIBasePage);

 public:
  /// The medals read "---" once the event has ended; while the results are counted the rank gives way to the
  /// counting cover.
  void SetupHeader(const Shared<EventSpecialDTO>& dto);
  void ShowRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  void ShowMainReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                      std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                      Shared<EventRepeatMasterDTO> repeatPointReward, Action<> callback);
  void UpdateMyRank(int nowRank);

 private:
  Ref<RawImage> m_Bg;
  Ref<Text> m_MedalValue;
  Ref<Text> m_TotalPointValue;
  Ref<Text> m_RankValue;
  Ref<GameObject> m_AggregateCover;
  Ref<EventRankingManager> m_RankingManager;
  Ref<EventRewardManager> m_RewardManager;
  Shared<EventSpecialDTO> m_Dto;
};

}  // namespace tunora
