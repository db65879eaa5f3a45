#pragma once

#include "foundation/async/answer.h"
#include "rhythm/dialogs/musical_dialogs.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class ChibiCharaBase;

/// The dialogs of a play. One is open at a time; its answer comes once it has closed. Bind the callbacks.
class MusicalPauseManager : public UIBasePage {
  COMPONENT(MusicalPauseManager, UIBasePage);

 public:
  /// Builds the figure that stands for the leader in the interruption dialog of a page shown without a play.
  using FigureBuild = std::function<Answer<std::vector<Ref<ChibiCharaBase>>>()>;

  /// OK gives up, and cancel goes back to the play.
  void OpenPauseDialog(Action<> okCallback, Action<> cancelCallback);
  /// Asks whether the player really gives up.
  void OpenNoGameDialog(Action<> okCallback, Action<> cancelCallback);
  void OpenInterruptionDialog(int continueStoneNum, Action<> okCallback, Action<> cancelCallback);
  void OpenPGRetryDialog(int pulseGem, int continueStone, Action<> okCallback, Action<> cancelCallback);
  void SetTutorialText(bool isFirst);
  /// The build of the interruption dialog's figure, which it asks for once, for a pause page shown without a play.
  void Init(FigureBuild build) { m_buildFigure = std::move(build); }

 protected:
  void OnStart() override;

 private:
  void AwaitAnswer(const Ref<BaseDialog>& dialog, const Action<>& okCallback, const Action<>& cancelCallback);
  Task ShowFigure(FigureBuild build);
  void AddChibiCharacter(const Ref<ChibiCharaBase>& chara);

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
  FigureBuild m_buildFigure;
};

}  // namespace tunora
