/*
 * Takes one answer for the dialog: the first button with a callback stores it, and a task runs it
 * after CLOSING_SECONDS and then destroys the object.
 */
#include "scenes/dialog/dialog_base_controller.h"

#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"

namespace tunora {
namespace {

constexpr float CLOSING_SECONDS = 0.19f;

}  // namespace

DESCRIBE(DialogBaseController) { ACTIONS(CloseOnClick, Action1OnClick, Action2OnClick); }

void DialogBaseController::CloseOnClick() {
  if (Answer(closeCallback)) GameAudioManager::Instance()->PlaySe(SE::COM_CANCEL);
}

bool DialogBaseController::Answer(const CloseCallback& callback) {
  if (!callback || !_isInteractible) return false;
  _closeDoneCallback = callback;
  CloseAnimation();
  return true;
}

void DialogBaseController::CloseAnimation() {
  // Cleared before the wait, so a second tap during it cannot replace the stored callback.
  _isInteractible = false;
  StartTask(FinishClosing());
}

Task DialogBaseController::FinishClosing() {
  co_await Seconds{CLOSING_SECONDS};
  Utils::Call(_closeDoneCallback);
  Owner().Destroy();
}

}  // namespace tunora
