#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

namespace SystemSettingEvent {
/// With the name (std::string), and an Action<> to call once the server has accepted it.
inline constexpr ViewEvent<std::string, Action<>> UpdateUserName{"UpdateUserName"};
}  // namespace SystemSettingEvent

/// Lets the player type another name. The screen above it takes that to the server.
class EditUserNameDialog : public BaseDialog {
  COMPONENT(EditUserNameDialog, BaseDialog);

 public:
  /// Starts from what `userNameText` shows, with the keyboard open, and writes an accepted name back there.
  void Open(Ref<Text> userNameText);
  void ResetEditName();
  void UpdateUserName();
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
};

/// The name entry of the first start, where the name need not differ from the one shown.
class UserNameRegister : public EditUserNameDialog {
  COMPONENT(UserNameRegister, EditUserNameDialog);

 private:
  bool CanSubmit(const std::string& name) const override { return !name.empty(); }
};

}  // namespace tunora
