#pragma once

#include "screens/events/ranked/event_ranked_page_manager.h"

namespace tunora {

class EventPointDTO;

/// The top page of a point event: rank, points, the next reward and the medals, round the shared widgets.
class EventPointPageManager : public EventRankedPageManager {
  COMPONENT(EventPointPageManager, EventRankedPageManager);

 public:
  void SetData(const Shared<EventPointDTO>& dto);
};

}  // namespace tunora
