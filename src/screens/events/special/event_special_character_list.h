#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class EventCharacterListDTO;
class EventSpecialCharacterListManager;

/// The special event's characters to give points to; a tap opens that character's detail.
class EventSpecialCharacterList : public UISceneBase {
  COMPONENT(EventSpecialCharacterList, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/event/event_special/eventspecial_character_list_manager.prefab";

 protected:
  Task Prepare() override;
  void OnStart() override;

 private:
  void OnBack();
  void OnGotoCharacterDetail(const Shared<EventCharacterListDTO>& entry);

  Ref<EventSpecialCharacterListManager> m_Page;
};

}  // namespace tunora
