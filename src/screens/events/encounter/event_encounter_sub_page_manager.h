#pragma once

#include "screens/events/ranked/event_ranked_sub_page.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

class EventEncounterDTO;
class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;

/// The encounter event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventEncounterSubPageManager : public EventRankedSubPage {
  COMPONENT(EventEncounterSubPageManager, EventRankedSubPage);

 public:
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventEncounterDTO>& eventEncounter, Action<> callback);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> pointRewards,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankingRewards,
                       Shared<EventRepeatMasterDTO> repeatReward, Action<> callback);

 private:
  Ref<Text> m_medalValue;
  Ref<Image> m_medalIcon;
  Ref<EventRankingManager> m_eventRankingManager;
  Ref<EventRewardManager> m_eventRewardManager;
  Shared<EventEncounterDTO> m_eventEncounter;
};

}  // namespace tunora
