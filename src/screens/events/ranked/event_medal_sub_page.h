#pragma once

#include "screens/events/ranked/event_ranked_sub_page.h"

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingManager;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class EventRewardManager;

/// The sub pages of a ranked event that pays in medals, the point event's and the encounter's: the bar with the
/// medals as well, and the ranking and the rewards of points and ranks.
class EventMedalSubPage : public EventRankedSubPage {
  COMPONENT(EventMedalSubPage, EventRankedSubPage);

 public:
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> rankings, Action<> callback);
  /// `repeatReward` may be none.
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankings,
                       Shared<EventRepeatMasterDTO> repeatReward, Action<> callback);

 protected:
  /// As SetUpBar, with the medals, which are counted only while the event is open.
  Task SetUpMedalBar(Shared<EventMasterDTO> event, EventStatus status, int point, int rank, int medal);

  Ref<Text> m_MedalValue;

 private:
  Ref<EventRankingManager> m_EventRankingManager;
  Ref<EventRewardManager> m_EventRewardManager;
  int m_point = 0;
};

}  // namespace tunora
