#pragma once

#include "proxies/event/event_proxy.h"
#include "screens/events/common/event_base_page_manager.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tunora {

class EventPointDTO;

/// The top page of a point event: rank, points, the next reward and the medals, round the shared widgets.
class EventPointPageManager : public EventBasePageManager {
  COMPONENT(EventPointPageManager, EventBasePageManager);

 public:
  void SetData(const Shared<EventPointDTO>& dto);

  void onStory();
  void onRanking();
  void onRewardList();

 private:
  void SetWidgets(tunora::EventStatus status, bool hasMedal, int rank);
  void GoToSubPage(EventProxy::EventSubPage page);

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
