#pragma once

#include "screens/events/ranked/event_ranked_sub_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class EventPointDTO;
class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;

/// The point event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventPointSubPageManager : public EventRankedSubPage {
  COMPONENT(EventPointSubPageManager, EventRankedSubPage);

 public:
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventPointDTO>& dto, Action<> callback);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                       Shared<EventRepeatMasterDTO> repeatPointReward, Action<> callback);

 private:
  Ref<Text> m_MedalValue;
  Ref<EventRankingManager> m_EventRankingManager;
  Ref<EventRewardManager> m_EventRewardManager;
  Shared<EventPointDTO> m_Dto;
};

}  // namespace tunora
