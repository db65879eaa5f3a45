#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingRewardMasterDTO;
class EventSeriesDTO;
class EventSeriesRankingManager;
class EventSeriesReward;
class EventStoryManager;
class StoryDTO;

/// The series' sub pages: the header with the points and both ranks, and the story list, rankings or rewards.
class EventSeriesSubPageManager : public UIBasePage {
  COMPONENT(EventSeriesSubPageManager, UIBasePage);

 public:
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventSeriesDTO>& dto, Action<> callback);
  void ShowEventStory(std::vector<Shared<StoryDTO>> dtos, std::map<std::string, int> haveStoryKeys, Action<> callback);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankings, Action<> callback);
  /// The total ranking's list reports the player's place here, and the high-score list its own.
  void UpdateMyRank(int nowRank);
  void UpdateMyHiScoreRank(int nowRank);

 private:
  Ref<RawImage> m_BgImage;
  Ref<Text> m_HiSocreRankingValue;
  Ref<Text> m_PointValue;
  Ref<Text> m_RankingValue;
  Ref<GameObject> m_AggregateCover;
  Ref<EventStoryManager> m_EventStoryManager;
  Ref<EventSeriesRankingManager> m_EventRankingManager;
  Ref<EventSeriesReward> m_EventRewardManager;
  Shared<EventSeriesDTO> m_Dto;
};

}  // namespace tunora
