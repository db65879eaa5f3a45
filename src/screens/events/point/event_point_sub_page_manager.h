#pragma once

#include "screens/events/ranked/event_medal_sub_page.h"

namespace tunora {

class EventPointDTO;

/// The point event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventPointSubPageManager : public EventMedalSubPage {
  COMPONENT(EventPointSubPageManager, EventMedalSubPage);

 public:
  /// Ends once the header's background is in.
  Task SetHeaderInfo(Shared<EventPointDTO> dto);
};

}  // namespace tunora
