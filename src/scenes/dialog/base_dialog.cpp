/*
 * Runs a dialog's animations through its PopUp and answers its buttons. Open and Close each store
 * the caller's callback in a member, then give the pop-up a bound method that calls it when the
 * animation ends. The Request methods take the same paths, with the setter of an Answer as the
 * callback.
 */
#include "scenes/dialog/base_dialog.h"

#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/pop_up.h"

namespace tunora {
namespace {

constexpr float HOLD_LIST_FROM_SECONDS = 0.1f;

}  // namespace

DESCRIBE(BaseDialog) {
  REQUIRED_FIELDS(m_popup);
  FIELDS(m_okSE, m_closeSE, m_cancelSE);
  ACTIONS(OnOkButton, OnCancelButton, OnCloseButton);
}

void BaseDialog::Open(Action<> callback) {
  m_openedCallback = std::move(callback);
  m_popup->onOpen(Bind(this, &BaseDialog::OpenedCallback));
}

void BaseDialog::Close(Action<> callback) {
  m_closedCallback = std::move(callback);
  m_popup->onClose(Bind(this, &BaseDialog::ClosedCallback));
}

void BaseDialog::ShowAndOpen(Action<> callback) {
  SetActive(true);
  Open(std::move(callback));
}

void BaseDialog::HideOnCancel() {
  SetCancelCallback(Bind(this, [this] { CloseAndHide(); }));
}

tunora::Answer<> BaseDialog::RequestClose() {
  // The qualifier is needed in here, where plain Answer finds the class's own method.
  tunora::Answer<> closed;
  Close(closed.Setter());
  return closed;
}

tunora::Answer<> BaseDialog::RequestCloseAndHide() {
  tunora::Answer<> closed;
  CloseAndHide(closed.Setter());
  return closed;
}

tunora::Answer<> BaseDialog::RequestCancelTap() {
  tunora::Answer<> tapped;
  SetCancelCallback(tapped.Setter());
  return tapped;
}

void BaseDialog::CloseAndHide(Action<> callback) {
  // Deactivates before it calls back, so a callback that shows the dialog again is not undone.
  Close(Bind(this, [this, callback = std::move(callback)] {
    SetActive(false);
    Utils::Call(callback);
  }));
}

void BaseDialog::SetScrollCallback(Action<> callback, float time) {
  m_scrollCallback = std::move(callback);
  m_popup->onScrollSetting(Bind(this, &BaseDialog::ScrollCallback), time);
}

void BaseDialog::HoldListAtTop(Ref<ScrollView> list) {
  // 1 is the top of the list, 0 its bottom.
  SetScrollCallback(Bind(this, [list = std::move(list)] { list->SetVerticalNormalizedPosition(1); }),
                    HOLD_LIST_FROM_SECONDS);
}

void BaseDialog::OnDisable() {
  Super::OnDisable();
  // A closing's callback stays, as CloseAndHide deactivates the dialog from inside it.
  m_openedCallback = nullptr;
}

void BaseDialog::OpenedCallback() { Utils::CallCopy(m_openedCallback); }

void BaseDialog::ClosedCallback() { Utils::CallCopy(m_closedCallback); }

void BaseDialog::ScrollCallback() { Utils::CallCopy(m_scrollCallback); }

void BaseDialog::Answer(Action<> callback, SE se) {
  Utils::Call(callback);
  PlaySe(se);
}

}  // namespace tunora
