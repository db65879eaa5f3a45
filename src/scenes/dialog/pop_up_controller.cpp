/*
 * Opens and closes a pop-up, keeping its list, if it has one, from scrolling vertically while it
 * moves. Each path records the open state first, locks the list and then leaves the animation to
 * the base dialog. Only a finished opening unlocks the list again.
 */
#include "scenes/dialog/pop_up_controller.h"

#include "foundation/utils/utils.h"
#include "scenes/lists/scroll_rect_2_button.h"

namespace tunora {

DESCRIBE(PopUpController) { FIELDS(m_ScrollRect2ButtonInPopup); }

void PopUpController::Open(Action<> finish, bool resetScroll) {
  m_IsActive = true;
  const Ref<ScrollRect2Button> list = m_ScrollRect2ButtonInPopup;
  if (list) list->SetVertical(false);
  if (list && resetScroll) list->ResetPosition();
  // The list is captured by value, so the callback unlocks the one that was locked above. The
  // caller's finish runs after that.
  BaseDialog::Open([list, finish = std::move(finish)] {
    if (list) list->SetVertical(true);
    Utils::Call(finish);
  });
}

tunora::Answer<> PopUpController::RequestOpen(bool resetScroll) {
  tunora::Answer<> opened;
  Open(opened.Setter(), resetScroll);
  return opened;
}

void PopUpController::Close(Action<> finish, bool resetScroll) {
  m_IsActive = false;
  const Ref<ScrollRect2Button> list = m_ScrollRect2ButtonInPopup;
  if (list) list->SetVertical(false);
  BaseDialog::Close([list, resetScroll, finish = std::move(finish)] {
    if (list && resetScroll) list->ResetPosition();
    Utils::Call(finish);
  });
}

Task PopUpController::CloseAndWait(bool resetScroll) {
  m_IsActive = false;
  const Ref<ScrollRect2Button> list = m_ScrollRect2ButtonInPopup;
  if (list) list->SetVertical(false);
  if (!co_await RequestClose()) co_await UntilLedAway{};
  if (list && resetScroll) list->ResetPosition();
}

}  // namespace tunora
