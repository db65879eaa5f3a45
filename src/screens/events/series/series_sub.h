#pragma once

#include "screens/events/ranked/event_ranked_sub_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRankingRewardMasterDTO;
class EventSeriesDTO;
class EventSeriesRankingManager;
class EventSeriesReward;

/// The series' sub pages: the header with the points and both ranks, and the story list, rankings or rewards.
class EventSeriesSubPageManager : public EventRankedSubPage {
  COMPONENT(EventSeriesSubPageManager, EventRankedSubPage);

 public:
  /// Ends once the header's background is in.
  Task SetHeaderInfo(Shared<EventSeriesDTO> dto);
  void ShowEventRanking(std::vector<Shared<EventRankingRewardMasterDTO>> dtos, Action<> callback);
  void ShowEventReward(std::vector<Shared<EventPointRewardMasterDTO>> points,
                       std::vector<Shared<EventRankingRewardMasterDTO>> rankings, Action<> callback);
  /// The high-score list reports the player's place here, as the total ranking's list does its own.
  void UpdateMyHiScoreRank(int nowRank);

 private:
  Ref<Text> m_HiSocreRankingValue;
  Ref<EventSeriesRankingManager> m_EventRankingManager;
  Ref<EventSeriesReward> m_EventRewardManager;
  Shared<EventSeriesDTO> m_Dto;
};

}  // namespace tunora
