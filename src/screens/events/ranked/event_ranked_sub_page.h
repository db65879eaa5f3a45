#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class EventStoryManager;
class StoryDTO;
enum class EventStatus;

/// The sub pages of an event that ranks its players by points: the bar over them with the points and the rank (or
/// that the ranks are being counted), the event's backdrop, and the story list. The pages of each kind add the rest.
class EventRankedSubPage : public UIBasePage {
  COMPONENT(EventRankedSubPage, UIBasePage);

 public:
  void ShowEventStory(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> storyKeys, Action<> callback);
  void UpdateMyRank(int rank);

 protected:
  /// Shows the points and the rank, which the ranking updates from then on, and loads the backdrop: it ends once the
  /// backdrop is in.
  Task SetUpBar(Shared<EventMasterDTO> event, EventStatus status, int64_t point, int rank);

  Ref<RawImage> m_BgImage;
  Ref<Text> m_PointValue;
  Ref<Text> m_RankingValue;
  Ref<GameObject> m_AggregateCover;
  Ref<EventStoryManager> m_EventStoryManager;
};

}  // namespace tunora
