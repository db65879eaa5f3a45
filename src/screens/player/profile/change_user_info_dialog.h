#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CardMasterDTO;
class CommonKeyboard;

/// Lets the player type a new text on the keyboard, and hands it to the page above, which sends it and closes the
/// dialog once the server has taken it.
class ChangeUserInfoDialogBase : public BaseDialog {
  COMPONENT(ChangeUserInfoDialogBase, BaseDialog);

 public:
  /// Starts from the text stored now.
  void Open(const std::string& currentText);
  void OnClickShowKeyboard();
  virtual void OnDecide();
  /// In UTF-16 units.
  virtual int RestrictionLength() const { return 12; }

  const std::string& CurrentStr() const { return m_CurrentStr; }

 protected:
  void OnStart() override;
  virtual int LineCount() const { return 1; }
  virtual std::string Clean(std::string text) const { return text; }
  virtual bool CanDecide(const std::string& entered) const { return !entered.empty(); }
  /// Closes the dialog and hides it.
  Action<> CloseAction();

  /// The text given to Open.
  std::string m_OpenedStr;

 private:
  void OnEntered(std::string text);
  void EnableOk(bool isEnabled);

  std::string m_TitleWord;
  std::string m_DescriptionWord;
  std::string m_DecideWord;
  std::string m_CancelWord;
  Ref<Text> m_TitleText;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_DecideText;
  Ref<Text> m_CancelText;
  Ref<Text> m_EditText;
  Ref<Button> m_OKButton;
  Ref<GameObject> m_DisableCover;

  std::string m_CurrentStr;
  std::string m_UpdateStr;
  Ref<CommonKeyboard> m_Keyboard;
};

/// The name: OK only for a name that differs from the one stored.
class ChangeUserNameDialog : public ChangeUserInfoDialogBase {
  COMPONENT(ChangeUserNameDialog, ChangeUserInfoDialogBase);

 public:
  /// With the name; the page closes the dialog once the server has taken it.
  static constexpr ViewEvent<std::string> EVENT_CHANGEUSERNAMEDIALOG_UPDATE{"EVENT_CHANGEUSERNAMEDIALOG_UPDATE"};

  void OnDecide() override;

 private:
  bool CanDecide(const std::string& entered) const override { return !entered.empty() && entered != m_OpenedStr; }
};

/// The comment, on up to three lines, which are joined.
class ChangeCommentDialog : public ChangeUserInfoDialogBase {
  COMPONENT(ChangeCommentDialog, ChangeUserInfoDialogBase);

 public:
  /// With the comment; the page closes the dialog once the server has taken it.
  static constexpr ViewEvent<std::string> EVENT_CHANGECOMMENTDIALOG_UPDATE{"EVENT_CHANGECOMMENTDIALOG_UPDATE"};

  void OnDecide() override;
  int RestrictionLength() const override { return 100; }

 private:
  int LineCount() const override { return 3; }
  std::string Clean(std::string text) const override;
};

/// Shows the picture of the card chosen for the profile; OK goes on to its costume.
class ConfirmCardDialog : public BaseDialog {
  COMPONENT(ConfirmCardDialog, BaseDialog);

 public:
  void Open(const Shared<CardMasterDTO>& card, bool isAwake, Action<> decideCallback);
  void OnDecide();

 private:
  void OnStart() override;

  std::string m_TitleWord;
  std::string m_DecideWord;
  std::string m_CancelWord;
  Ref<Text> m_TitleText;
  Ref<Text> m_DecideText;
  Ref<Text> m_CancelText;
  Ref<RawImage> m_CardImage;
  Action<> m_DecideCallback;
  bool m_IsDeciding = false;
};

}  // namespace tunora
