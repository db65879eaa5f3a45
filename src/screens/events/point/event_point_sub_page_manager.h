#pragma once

#include "screens/events/ranked/event_medal_sub_page.h"

namespace tunora {

class EventPointDTO;

/// The point event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventPointSubPageManager : public EventMedalSubPage {
  COMPONENT(EventPointSubPageManager, EventMedalSubPage);

 public:
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventPointDTO>& dto, Action<> callback);
};

}  // namespace tunora
