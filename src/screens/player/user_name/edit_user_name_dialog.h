#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class EditUserNameDialog;

namespace SystemSettingEvent {
/// With the dialog, whose name the screen takes to the server; once the server has accepted it, the screen tells the
/// dialog so.
inline constexpr ViewEvent<Ref<EditUserNameDialog>> UpdateUserName{"UpdateUserName"};
}  // namespace SystemSettingEvent

/// Lets the player type another name. The screen above it takes that to the server.
class EditUserNameDialog : public BaseDialog {
  COMPONENT(EditUserNameDialog, BaseDialog);

 public:
  /// Starts from what `userNameText` shows, with the keyboard open, and writes an accepted name back there.
  void Open(Ref<Text> userNameText);
  void ResetEditName();
  void UpdateUserName();
  /// The name that the player has entered.
  std::string EnteredName() const;
  /// The server has taken the name: it is written back where the dialog started from, and the dialog closes.
  void Accept(const std::string& name);
  /// Raised by Accept, once the dialog has begun to close.
  Signal<>& OnAccepted() { return m_onAccepted; }
  void OnClickShowKeyboard();

 protected:
  virtual bool CanSubmit(const std::string& name) const { return !name.empty() && name != m_CurrentUserName; }

 private:
  void OnStart() override;
  void OnNameEntered(std::string name);
  void EnableOk(bool isEnabled);

  Ref<Text> m_EditName;
  Ref<Button> m_OKButton;
  /// Over the OK button while it cannot be pressed.
  Ref<GameObject> m_DisableCover;
  std::string m_CurrentUserName;
  Ref<Text> m_UserName;
  Signal<> m_onAccepted;
};

/// The name entry of the first start, where the name need not differ from the one shown.
class UserNameRegister : public EditUserNameDialog {
  COMPONENT(UserNameRegister, EditUserNameDialog);

 private:
  bool CanSubmit(const std::string& name) const override { return !name.empty(); }
};

}  // namespace tunora
