#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// Forwards the player through the start-up scenes, one for each visit, and finally to the home screen. Each of them
/// changes back to this scene when it is done.
class TransitionToHome : public UISceneBase {
  COMPONENT(TransitionToHome, UISceneBase);

 public:
  static constexpr std::array Transitions{SceneName::LoadingSwitcher, SceneName::StartupCoopEvent,
                                          SceneName::StartupPanelMission, SceneName::EventValentineRoomCheck,
                                          SceneName::Home};

  /// The next visit starts the chain afresh.
  static void Initialize() { m_counter = 0; }

 private:
  void SceneIn() override { StartTask(Forward()); }
  /// The music of the scene before plays on.
  void UpdateBgm() override {}
  Task Forward();

  static inline size_t m_counter = 0;
};

/// Claims today's login bonuses, fetches the state of the series event under way, and picks the scene that shows the
/// bonuses.
class LoadingSwitcher : public UISceneBase {
  COMPONENT(LoadingSwitcher, UISceneBase);

 private:
  Task Prepare() override;
  Task LearnOfSeriesRun();
  void OnStart() override;
  void SceneIn() override {}
  SceneName ChooseNextScene();

  SceneName m_SceneName = SceneName::Invalid;
};

}  // namespace tunora
