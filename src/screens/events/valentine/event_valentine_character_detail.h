#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/special/event_character_detail_scene_base.h"
#include "screens/events/valentine/event_valentine_character_detail_page.h"

namespace tunora {

using EventValentineCharacterDetailHost = EventCharacterDetailSceneBase<UISceneBase, EventValentineCharacterDetailPage>;

/// Hosts one character's detail page of the valentine event: plays the days-left calendar, keeps the page's data
/// fresh, gives the points that it asks to give, and leads to the character's stories and rewards, into the valentine
/// room to hand the chocolate over, and back to the list.
class EventValentineCharacterDetail : public EventValentineCharacterDetailHost {
  COMPONENT(EventValentineCharacterDetail, EventValentineCharacterDetailHost);

 public:
  static constexpr char PrefabName[] =
      "out_game/event/event_valentine/detail/event_valentine_character_detail_page.prefab";

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void UpdateEventValentine();
  void KeepDetail(Shared<EventCharacterDetailDTO> detail) override;
  void OnPresent();
};

}  // namespace tunora
