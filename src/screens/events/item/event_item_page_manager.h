#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "proxies/event/event_proxy.h"
#include "screens/events/common/event_base_page_manager.h"

namespace tunora {

class EventItemDTO;

/// The item event's top page: its art, period, held items, medals and the ways to its stories and exchange.
class EventItemPageManager : public EventBasePageManager {
  COMPONENT(EventItemPageManager, EventBasePageManager);

 public:
  void SetData(const Shared<EventItemDTO>& record);
  void onStory();
  void onItemShop();

 private:
  void GoToSub(EventProxy::EventSubPage subPage);

  Ref<Text> m_EventItemNumber;
  Ref<GameObject> m_ItemGroup1;
  Ref<ScrollView> m_ItemGroup2;
  Ref<GameObject> m_ItemNode;
  Ref<GameObject> m_EventItemObj;
};

}  // namespace tunora
