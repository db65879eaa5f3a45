/*
 * Opens the dialogs of a pause page and routes their answers. The methods that open a dialog first
 * give it both callbacks through AwaitAnswer, so an answer cannot reach those of an earlier
 * opening. OnStart adapts the sounds and labels to the kind of play. Without a play, the
 * interruption dialog takes its figure from the build passed to Init, which a task awaits once the
 * dialog has been told to open.
 */
#include "rhythm/dialogs/musical_pause_manager.h"

#include "engine/core/transform.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "rhythm/play/musical.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

constexpr float FIGURE_SCALE = 0.83F;  // a factor
/// In front of the dialog.
constexpr float FIGURE_DEPTH = -100;  // world units

}  // namespace

DESCRIBE(MusicalPauseManager) {
  REQUIRED_FIELDS(m_pauseDialog, m_noGameDialog, m_interruptionDialog, m_pgRetryDialog, m_cancelText);
  REQUIRED_FIELDS(m_interruptionCancelText, m_noGameCancelText, m_noGameDescription, m_noGameText);
  REQUIRED_FIELDS(m_pauseDescriptionText, m_pauseDescription);
}

void MusicalPauseManager::OnStart() {
  // In these dialogs OK gives up and cancel goes on, so the sounds are swapped to suit what the
  // answer means.
  m_noGameDialog->SetOkSE(SE::COM_CANCEL);
  m_pauseDialog->SetCancelSE(SE::COM_OK);

  // The pause page may be shown without a play, for trying its dialogs out.
  if (!Musical::SI()) return;
  const MusicalParam& param = *Musical::SI()->Param();
  if (param.IsNotNewStory()) m_cancelText->SetText(GetText("common/skip"));
  if (param.IsStory() && param.IsNewStory()) {
    m_pauseDescription->SetActive(true);
    m_noGameDescription->SetText(GetText("musical_pause_manager/match_suspend_description"));
  }
  // The tutorial's texts overwrite those chosen above, so this part has to come last.
  if (!Musical::SI()->IsDuringTutorial()) return;
  for (const Ref<Text>& label : {m_cancelText, m_interruptionCancelText, m_noGameCancelText}) {
    label->SetText(GetText("common/skip"));
  }
  m_noGameDescription->SetText(GetText("musical_pause_manager/no_game_description"));
  m_noGameText->SetText(GetText("musical_pause_manager/no_game"));
}

void MusicalPauseManager::SetTutorialText(bool isFirst) {
  // With isFirst the description is hidden, though its text is still set below.
  m_pauseDescription->SetActive(!isFirst);
  m_pauseDescriptionText->SetText(GetText("musical_pause_manager/pause_description"));
}

void MusicalPauseManager::OpenPauseDialog(Action<> okCallback, Action<> cancelCallback) {
  AwaitAnswer(m_pauseDialog, okCallback, cancelCallback);
  m_pauseDialog->ShowAndOpen();
}

void MusicalPauseManager::OpenNoGameDialog(Action<> okCallback, Action<> cancelCallback) {
  AwaitAnswer(m_noGameDialog, okCallback, cancelCallback);
  m_noGameDialog->ShowAndOpen();
}

void MusicalPauseManager::OpenInterruptionDialog(int continueStoneNum, Action<> okCallback, Action<> cancelCallback) {
  AwaitAnswer(m_interruptionDialog, okCallback, cancelCallback);
  m_interruptionDialog->Open(continueStoneNum);
  // The exchange empties m_buildFigure, so a later opening does not build and add a second figure.
  if (!Musical::SI() && m_buildFigure) StartTask(ShowFigure(std::exchange(m_buildFigure, {})));
}

// The build is taken by value, so the coroutine keeps it alive across the await, after the
// caller's temporary is gone. An empty answer or list leaves the dialog without a figure, and
// figures after the first are not used.
Task MusicalPauseManager::ShowFigure(FigureBuild build) {
  const auto figures = co_await build();
  if (figures && !figures->empty()) AddChibiCharacter(figures->front());
}

void MusicalPauseManager::AddChibiCharacter(const Ref<ChibiCharaBase>& chara) {
  if (!chara) return;
  chara->SetActive(true);
  chara->Owner().SetParent(m_interruptionDialog->ChibiCharaParent());
  chara->Owner().SetLayerRecursively(Owner().Layer());
  // Scale and position are local to the parent, so they are set after it.
  chara->GetTransform().SetLocalScale(Vec3(FIGURE_SCALE));
  chara->GetTransform().SetLocalPosition({0, 0, FIGURE_DEPTH});
}

void MusicalPauseManager::OpenPGRetryDialog(int pulseGem, int continueStone, Action<> okCallback,
                                            Action<> cancelCallback) {
  AwaitAnswer(m_pgRetryDialog, okCallback, cancelCallback);
  m_pgRetryDialog->Open(pulseGem, continueStone);
}

void MusicalPauseManager::AwaitAnswer(const Ref<BaseDialog>& dialog, const Action<>& okCallback,
                                      const Action<>& cancelCallback) {
  // The lambdas copy the dialog and the callback, because the references end with this call while
  // the answer comes later.
  dialog->SetOkCallback(Bind(dialog, [dialog, okCallback] { dialog->CloseAndHide(okCallback); }));
  dialog->SetCancelCallback(Bind(dialog, [dialog, cancelCallback] { dialog->CloseAndHide(cancelCallback); }));
}

}  // namespace tunora
