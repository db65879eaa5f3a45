#pragma once

#include "proxies/event/event_proxy.h"
#include "screens/events/common/event_base_page_manager.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRepeatMasterDTO;

/// The top page of an event whose players are ranked by points: beside the shared widgets, the rank, the points, the
/// next reward and the medals, and the ways to the stories, the ranking and the rewards.
class EventRankedPageManager : public EventBasePageManager {
  COMPONENT(EventRankedPageManager, EventBasePageManager);

 public:
  void onStory();
  void onRanking();
  void onRewardList();

 protected:
  /// The rank, or the mark of the counting while the results are counted, when the ranking cannot be opened either;
  /// the medals only while the event is open.
  void ShowStanding(EventStatus status, bool hasMedal, int rank);
  void ShowPoints(int point, const Shared<EventPointRewardMasterDTO>& next, const Shared<EventRepeatMasterDTO>& repeat,
                  int medal);
  void GoToSubPage(EventProxy::EventSubPage page);

 private:
  Ref<Text> m_Ranking;
  Ref<Text> m_TotalPoint;
  Ref<Text> m_RemainingPoint;
  Ref<Text> m_RewardName;
  Ref<GameObject> m_ItemIcon;
  std::vector<Shared<Sprite>> m_ItemIconSprites;
  Ref<GameObject> m_NextBullloon;
  Ref<Text> m_EventItemNumber;
  Ref<GameObject> m_EventCount;
  Ref<Button> m_RankingButton;
  Ref<GameObject> m_RankingButtonCover;
  Ref<GameObject> m_MedalObject;
};

}  // namespace tunora
