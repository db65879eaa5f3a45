#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Text;
}

namespace tunora {

/// What the dialogs of the account transfer share. Cancelling any of them ends the whole flow.
class InheritanceDialog : public BaseDialog {
  COMPONENT(InheritanceDialog, BaseDialog);

 public:
  void InputPassword() { Edit(m_Password); }

 protected:
  void OnCreate() override;
  virtual void OnOk() {}
  /// Opens the keyboard on the field's text.
  void Edit(const Ref<Text>& field);
  void CopyToClipboard(const std::string& text);

  Ref<Text> m_Code;
  Ref<Text> m_Password;
};

/// Takes the first password, for which the server then issues a code.
class SettingPasswordDialog : public InheritanceDialog {
  COMPONENT(SettingPasswordDialog, InheritanceDialog);

 public:
  static bool IsPasswordCorrectly(const std::string& password);

 private:
  void OnOk() override;
};

/// Shows the code that the player has, and takes a new password.
class ResetPasswordDialog : public SettingPasswordDialog {
  COMPONENT(ResetPasswordDialog, SettingPasswordDialog);

 public:
  void Open(const std::string& code, Action<> createdCallback);
  void OnClickCopy();
};

/// Shows the code and the password, for the player to keep.
class ConfirInheritanceDialog : public InheritanceDialog {
  COMPONENT(ConfirInheritanceDialog, InheritanceDialog);

 public:
  void Open(const std::string& code, const std::string& password);
  void OnClickCopy();
};

/// Takes the code and the password on the new device.
class InputInheritanceDialog : public InheritanceDialog {
  COMPONENT(InputInheritanceDialog, InheritanceDialog);

 public:
  void InputCode() { Edit(m_Code); }

 private:
  void OnOk() override;
};

}  // namespace tunora
