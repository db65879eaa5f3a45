#pragma once

#include "presentation/chibi/chibi_chara_manager.h"
#include "rhythm/dialogs/musical_dialogs.h"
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

  /// The motions of the figure, in the order of its animator's states.
  static const ChibiCharaManager::Names FIGURE_MOTIONS;

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void OpenPause();
  void OpenGemShop();
  void OnBack();
  /// The packs of the leader's figure; its build goes to the pause page.
  ChibiCharaManager::Names CollectAssetBundleNamesForChibiChara();
  /// The figure that the interruption dialog asks for: the leader of the first deck (by its chibi code), from the
  /// data made while loading.
  Answer<ChibiCharaManager::Figures> RequestFigure(int chibiCode);

  Ref<MusicalPauseManager> m_PauseManager;
  Ref<SetSound> m_song;
  int m_ContinuPulseGem = 50;
  Ref<ChibiCharaManager> m_ChibiCharaManager;
  ChibiCharaManager::DataContainer m_ChibiCharaContainer;
};

}  // namespace tunora
