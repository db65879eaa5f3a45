#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventEncounterDTO;
class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;
class EventStoryManager;
class StoryDTO;

/// The encounter event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventEncounterSubPageManager : public UIBasePage {
  COMPONENT(EventEncounterSubPageManager, UIBasePage);

 public:
  static constexpr char noValue[] = "---";
  static constexpr char commaSeparatedFormat[] = "{0:#,0}";
  /// How far the counting text stands right of the rank's place.
  static constexpr float COUNTING_SHIFT = 15;

  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventEncounterDTO>& eventEncounter, Action<> callback);
  void ShowEventStory(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> storyKeys, Action<> callback);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> pointRewards,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards,
                       Shared<EventRepeatMasterDTO> repeatReward, Action<> callback);
  void UpdateMyRank(int rank);

 private:
  Ref<RawImage> m_bgImage;
  Ref<Text> m_medalValue;
  Ref<Text> m_pointValue;
  Ref<Text> m_rankingValue;
  Ref<GameObject> m_aggregateCover;
  Ref<Image> m_medalIcon;
  Ref<EventStoryManager> m_eventStoryManager;
  Ref<EventRankingManager> m_eventRankingManager;
  Ref<EventRewardManager> m_eventRewardManager;
  Shared<EventEncounterDTO> m_eventEncounter;
};

}  // namespace tunora
