/*
 * Lets the player type a name and holds OK back until CanSubmit agrees. OK does not close the
 * dialog: it sends UpdateUserName with the dialog itself, and the dialog stays open until Accept
 * is called with the name to write back. Open must come first, as it sets the label and the
 * current name that the other steps use.
 */
#include "screens/player/user_name/edit_user_name_dialog.h"

#include "engine/format/strings.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/input/common_keyboard.h"

namespace tunora {
namespace {

constexpr int MAX_NAME_LENGTH = 12;

}  // namespace

DESCRIBE(EditUserNameDialog) {
  REQUIRED_FIELDS(m_EditName, m_OKButton, m_DisableCover);
  ACTIONS(OnClickShowKeyboard);
}

DESCRIBE(UserNameRegister) {}

void EditUserNameDialog::OnStart() {
  SetOkCallback(Bind(this, &EditUserNameDialog::UpdateUserName));
  HideOnCancel();
}

void EditUserNameDialog::Open(Ref<Text> userNameText) {
  m_UserName = std::move(userNameText);
  m_CurrentUserName = m_UserName->GetText();
  m_EditName->SetText(m_CurrentUserName);
  // Nothing has been typed yet, so OK stays locked until OnNameEntered receives a name that
  // passes.
  EnableOk(false);
  ShowAndOpen();
  // Without a touch screen, the field has the focus from the start: the player can type at once.
  OnClickShowKeyboard();
}

void EditUserNameDialog::ResetEditName() { m_EditName->SetText(""); }

void EditUserNameDialog::OnClickShowKeyboard() {
  GetComponent<CommonKeyboard>()->OpenSimpleKeyboard(InputContent::Any, m_CurrentUserName, "", MAX_NAME_LENGTH, 1,
                                                     Bind(this, &EditUserNameDialog::OnNameEntered), {});
}

void EditUserNameDialog::OnNameEntered(std::string name) {
  name = Trim(name);  // cutting it to length may have left a space at the end
  EnableOk(CanSubmit(name));
  // An empty entry brings the current name back into the field. OK was decided from the entry
  // itself, so it stays locked even in UserNameRegister, where the name shown would pass.
  m_EditName->SetText(name.empty() ? m_CurrentUserName : name);
}

void EditUserNameDialog::EnableOk(bool isEnabled) {
  m_OKButton->SetInteractable(isEnabled);
  m_DisableCover->SetActive(!isEnabled);
}

void EditUserNameDialog::UpdateUserName() { DispatchViewEvent(SystemSettingEvent::UpdateUserName, this); }

std::string EditUserNameDialog::EnteredName() const { return m_EditName->GetText(); }

void EditUserNameDialog::Accept(const std::string& name) {
  m_UserName->SetText(name);
  m_CurrentUserName = name;
  CloseAndHide();
  m_onAccepted.Emit();
}

}  // namespace tunora
