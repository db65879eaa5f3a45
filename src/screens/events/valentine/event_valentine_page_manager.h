#pragma once

#include "screens/events/special/event_special_page_manager.h"

namespace tunora {

/// The top page of a valentine event: the special event's page, whose points are chocolate given to the event's
/// characters from their own list.
class EventValentinePageManager : public EventSpecialPageManager {
  COMPONENT(EventValentinePageManager, EventSpecialPageManager);

 protected:
  bool LoadsGiftAfterTop() const override { return false; }
  SceneName CharacterListScene() const override { return SceneName::EventValentineCharacterList; }
};

}  // namespace tunora
