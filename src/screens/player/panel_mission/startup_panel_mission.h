#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class Paginate;
class PanelMissionDTO;
class PanelMissionList;
class Slide;

namespace StartupPanelMissionPageEvent {
inline constexpr ViewEvent<> EVENT_STARTUPPANELMISSIONPAGE_NEXT{"EVENT_STARTUPPANELMISSIONPAGE_NEXT"};
}

/// The panel missions, only to be looked at: nothing is received here, and no cell leads anywhere.
class StartupPanelMissionPage : public UIBasePage {
  COMPONENT(StartupPanelMissionPage, UIBasePage);

 public:
  void Setup(std::vector<Shared<PanelMissionDTO>> panelMissions);
  void Open() { StartTask(SubOpen()); }

 private:
  void OnStart() override { Listing(); }
  /// The list's build, begun once: by the page's start, or by an opening that comes before it.
  const TaskHandle& Listing();
  Task BuildList();
  Task SubOpen();

  Ref<Slide> m_slide;
  Ref<PanelMissionList> m_PanelMissionList;
  Ref<Paginate> m_Paginate;
  Ref<GameObject> m_TapToNext;
  Ref<GameObject> m_NextButton;
  std::optional<std::vector<Shared<PanelMissionDTO>>> m_panelMissions;
  /// Emitted when the scene hands the page its missions.
  Signal<> m_handed;
  TaskHandle m_listing;
  bool m_isListingBegun = false;
};

/// A step of the start-up chain: shows the player's panel missions when the server asks for that.
class StartupPanelMission : public UISceneBase {
  COMPONENT(StartupPanelMission, UISceneBase);

 public:
  static constexpr char StartupPanelMissionPagePrefabName[] = "out_game/mission/startup_panel_mission_page.prefab";

  void OnExit() { FadeOutAndChangeScene(SceneName::TransitionToHome, false); }
  void NextScene() { ChangeScene(SceneName::TransitionToHome, false); }

 private:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  /// Without a page, the music of the scene before plays on.
  void UpdateBgm() override;
  Task CoStart();

  Ref<StartupPanelMissionPage> m_page;
};

}  // namespace tunora
