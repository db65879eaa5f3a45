#pragma once

#include "screens/events/special/event_character_list_scene_base.h"

namespace tunora {

class EventCharacterListDTO;
class EventSpecialCharacterListManager;
class EventSpecialDTO;

using EventSpecialCharacterListHost = EventCharacterListSceneBase<EventSpecialCharacterListManager, EventSpecialDTO>;

/// The special event's characters to give points to; a tap opens that character's detail.
class EventSpecialCharacterList : public EventSpecialCharacterListHost {
  COMPONENT(EventSpecialCharacterList, EventSpecialCharacterListHost);

 public:
  static constexpr char PrefabName[] = "out_game/event/event_special/eventspecial_character_list_manager.prefab";

 protected:
  Task Prepare() override;
  void OnStart() override;

 private:
  void OnGotoCharacterDetail(const Shared<EventCharacterListDTO>& entry);
};

}  // namespace tunora
