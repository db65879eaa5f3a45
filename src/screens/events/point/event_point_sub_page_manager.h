#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventPointDTO;
class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;
class EventStoryManager;
class StoryDTO;

/// The point event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventPointSubPageManager : public UIBasePage {
  COMPONENT(EventPointSubPageManager, UIBasePage);

 public:
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventPointDTO>& dto, Action<> callback);
  void ShowEventStory(std::vector<Shared<StoryDTO>> dtos, std::map<std::string, int> haveStoryKeys, Action<> callback);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                       Shared<EventRepeatMasterDTO> repeatPointReward, Action<> callback);
  void UpdateMyRank(int nowRank);

 private:
  Ref<RawImage> m_BgImage;
  Ref<Text> m_MedalValue;
  Ref<Text> m_PointValue;
  Ref<Text> m_RankingValue;
  Ref<GameObject> m_AggregateCover;
  Ref<EventStoryManager> m_EventStoryManager;
  Ref<EventRankingManager> m_EventRankingManager;
  Ref<EventRewardManager> m_EventRewardManager;
  Shared<EventPointDTO> m_Dto;
};

}  // namespace tunora
