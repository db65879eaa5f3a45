#pragma once

#include "screens/events/ranked/event_medal_sub_page.h"

namespace engine {
class Image;
}  // namespace engine

namespace tunora {

class EventEncounterDTO;

/// The encounter event's sub pages: the header with medals, points and rank, and the story list, ranking and rewards.
class EventEncounterSubPageManager : public EventMedalSubPage {
  COMPONENT(EventEncounterSubPageManager, EventMedalSubPage);

 public:
  /// Ends once the header's background is in.
  Task SetHeaderInfo(Shared<EventEncounterDTO> eventEncounter);

 private:
  Ref<Image> m_medalIcon;
};

}  // namespace tunora
