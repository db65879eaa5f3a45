#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"
#include "screens/events/special/event_character_detail_scene_base.h"
#include "screens/events/special/event_special_character_detail_page.h"

namespace tunora {

using EventSpecialCharacterDetailHost =
    EventCharacterDetailSceneBase<ChibiCharaSceneBase, EventSpecialCharacterDetailPage>;

/// Hosts one character's detail page of the special event: keeps its data fresh, gives the points that it asks to
/// give, builds its figure, and leads to the character's stories and rewards and back to the list.
class EventSpecialCharacterDetail : public EventSpecialCharacterDetailHost {
  COMPONENT(EventSpecialCharacterDetail, EventSpecialCharacterDetailHost);

 public:
  static constexpr char PrefabName[] = "out_game/event/event_special/event_special_character_detail_page.prefab";

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void UpdateEventSpecial();
  void KeepDetail(Shared<EventCharacterDetailDTO> detail) override;
};

}  // namespace tunora
