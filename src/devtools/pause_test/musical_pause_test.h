#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class MusicalPauseManager;
class SetSound;

/// Walks through the dialogs of a play's pause page without a play: pause, giving up, the run-out tension, going on
/// for gems and the gem shop, each answer leading to the next dialog.
class MusicalPause_Test : public UISceneBase {
  COMPONENT(MusicalPause_Test, UISceneBase);

 public:
  enum class DialogType { Pause = 0, PauseNoGame = 1, NoGame = 2, Tension0 = 3, Continue = 4, PulseGemShop = 5 };

  void OnClick_Pause();
  void OnClick_Interruption();
  /// Nothing for a type outside 0 to 5.
  void CallDialog(int type);

 protected:
  Task Prepare() override;
  void SceneIn() override;

 private:
  void OpenPause();
  void OpenGemShop();
  void OnBack();

  Ref<MusicalPauseManager> m_PauseManager;
  Ref<SetSound> m_song;
  int m_ContinuPulseGem = 50;
};

}  // namespace tunora
