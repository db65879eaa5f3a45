#pragma once

#include "rhythm/dialogs/musical_dialogs.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

/// The dialogs of a play. One is open at a time; its answer comes once it has closed. Bind the callbacks.
class MusicalPauseManager : public UIBasePage {
  COMPONENT(MusicalPauseManager, UIBasePage);

 public:
  using ChibiCharaParam = PauseChibiCharaParam;

  /// OK gives up, and cancel goes back to the play.
  void OpenPauseDialog(Action<> okCallback, Action<> cancelCallback);
  /// Asks whether the player really gives up.
  void OpenNoGameDialog(Action<> okCallback, Action<> cancelCallback);
  void OpenInterruptionDialog(int continueStoneNum, Action<> okCallback, Action<> cancelCallback);
  void OpenPGRetryDialog(int pulseGem, int continueStone, Action<> okCallback, Action<> cancelCallback);
  void SetTutorialText(bool isFirst);
  /// The request for the interruption dialog's figure, for a pause page shown without a play.
  void Init(Shared<ChibiCharaParam> param) { m_ChibiCharaParam = std::move(param); }
  /// Puts a figure made for the request into the interruption dialog.
  void AddChibiCharacter(const Ref<ChibiCharaBase>& chara);

 protected:
  void OnStart() override;

 private:
  void AwaitAnswer(const Ref<BaseDialog>& dialog, const Action<>& okCallback, const Action<>& cancelCallback);

  Ref<BaseDialog> m_pauseDialog;
  Ref<BaseDialog> m_noGameDialog;
  Ref<MusicalInterruptionDialog> m_interruptionDialog;
  Ref<MusicalPGRetryDialog> m_pgRetryDialog;
  // The labels of the three buttons that give up.
  Ref<Text> m_cancelText;
  Ref<Text> m_interruptionCancelText;
  Ref<Text> m_noGameCancelText;
  Ref<Text> m_noGameDescription;
  Ref<Text> m_noGameText;
  Ref<Text> m_pauseDescriptionText;
  Ref<GameObject> m_pauseDescription;
  Shared<ChibiCharaParam> m_ChibiCharaParam;
};

}  // namespace tunora
