/*
 * Turns input in the transfer dialogs into view events, and leaves the requests to whoever handles
 * them. The base class wires OK to the virtual OnOk, where a dialog checks its fields and sends
 * them on, and wires cancel to close first and then report InheritanceClosed. The texts shown in
 * m_Code and m_Password are themselves the input state: the keyboard writes into them and OnOk
 * reads them back.
 */
#include "screens/player/inheritance/inheritance_dialogs.h"

#include "engine/device/device.h"
#include "engine/format/unicode.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/input/common_keyboard.h"
#include "screens/player/inheritance/inheritance_event.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr int MIN_PASSWORD_LENGTH = 8;
constexpr int MAX_INPUT_LENGTH = 20;

}  // namespace

DESCRIBE(InheritanceDialog) {
  // Not required, unlike m_Password, because the dialog for the first password works without a
  // code.
  FIELDS(m_Code);
  REQUIRED_FIELDS(m_Password);
  ACTIONS(InputPassword);
}

void InheritanceDialog::OnCreate() {
  SetOkCallback(Bind(this, &InheritanceDialog::OnOk));
  // Sent only as the callback of Close, since InheritancePage answers it by destroying its own
  // object.
  const auto deleteManager = Bind(this, [this] { DispatchViewEvent(InheritanceEvent::InheritanceClosed); });
  SetCancelCallback(Bind(this, [this, deleteManager] { Close(deleteManager); }));
}

void InheritanceDialog::Edit(const Ref<Text>& field) {
  GetComponent<CommonKeyboard>()->OpenSimpleKeyboard(InputContent::Any, field->GetText(), "", MAX_INPUT_LENGTH, 1,
                                                     Bind(field, &Text::SetText), {});
}

void InheritanceDialog::CopyToClipboard(const std::string& text) {
  PlaySe(SE::COM_OK_S);
  Device::Current().SetClipboardText(text);
  DispatchViewEvent(InheritanceEvent::Copy);
}

DESCRIBE(SettingPasswordDialog) {}

// Counts UTF-16 units, not visible characters: seven letters fail and eight pass, but four emoji
// of two units each pass as well.
bool SettingPasswordDialog::IsPasswordCorrectly(const std::string& password) {
  return static_cast<int>(Utf16Length(password)) >= MIN_PASSWORD_LENGTH;
}

void SettingPasswordDialog::OnOk() {
  if (!IsPasswordCorrectly(m_Password->GetText())) return DispatchViewEvent(InheritanceEvent::PasswordTooShort);
  DispatchViewEvent(InheritanceEvent::IssueInheritanceCode, m_Password->GetText());
}

DESCRIBE(ResetPasswordDialog) { ACTIONS(OnClickCopy); }

// Fills in the code only. OK is inherited from SettingPasswordDialog, so the new password meets
// the same length check.
void ResetPasswordDialog::Open(const std::string& code, Action<> createdCallback) {
  m_Code->SetText(code);
  ShowAndOpen(std::move(createdCallback));
}

void ResetPasswordDialog::OnClickCopy() { CopyToClipboard(GetText("reset_password_dialog/copy", m_Code->GetText())); }

DESCRIBE(ConfirInheritanceDialog) { ACTIONS(OnClickCopy); }

void ConfirInheritanceDialog::Open(const std::string& code, const std::string& password) {
  m_Code->SetText(code);
  m_Password->SetText(password);
  ShowAndOpen();
}

void ConfirInheritanceDialog::OnClickCopy() {
  CopyToClipboard(GetText("confir_inheritance_dialog/copy", m_Code->GetText(), m_Password->GetText()));
}

DESCRIBE(InputInheritanceDialog) { ACTIONS(InputCode); }

void InputInheritanceDialog::OnOk() {
  // Checks only that both fields are filled; a wrong code or password shows up in the answer to
  // the request.
  if (m_Code->GetText().empty() || m_Password->GetText().empty()) {
    return DispatchViewEvent(InheritanceEvent::NotInputCorrectly, GetText("input_inheritance_dialog/error"));
  }
  DispatchViewEvent(InheritanceEvent::CheckInheritanceData, m_Code->GetText(), m_Password->GetText());
}

}  // namespace tunora
