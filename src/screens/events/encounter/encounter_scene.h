#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace engine {
class Texture;
}

namespace tunora {

class EncounterDetailPage;
class EventMasterDTO;

/// The character whom the player is in contact with in the encounter event. After a play that met them, an
/// introduction plays first.
class Encounter : public UISceneBase {
  COMPONENT(Encounter, UISceneBase);

 public:
  static constexpr char DetailPrefabName[] = "out_game/event/event_encounter/encounter_detail_page.prefab";

  /// Slides the detail page out, and the header after it, which takes no touch until the page is out; calls back once
  /// the header is out too.
  void OutDetailPage(Action<> callback);

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void UpdateBgm() override;

 private:
  void GotoEventTop();
  void OnBack();
  Task Retire();

  Ref<EncounterDetailPage> m_Page;
  bool m_IsPlayIntroduction = false;
  Shared<Texture> m_BgTex;
  Shared<EventMasterDTO> m_EventMaster;
};

}  // namespace tunora
