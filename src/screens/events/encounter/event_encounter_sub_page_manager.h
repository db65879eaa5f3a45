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
  /// `callback` once the header's background is in.
  void SetHeaderInfo(const Shared<EventEncounterDTO>& eventEncounter, Action<> callback);

 private:
  Ref<Image> m_medalIcon;
};

}  // namespace tunora
