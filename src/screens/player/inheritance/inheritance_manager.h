#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class BaseDialog;
class ConfirInheritanceDialog;
class InputInheritanceDialog;
class ResetPasswordDialog;
class SettingPasswordDialog;

/// Either side of an account transfer. It lives for as long as its dialogs are shown.
class InheritancePage : public UIBasePage {
  COMPONENT(InheritancePage, UIBasePage);

 protected:
  void OnCreate() override;
  /// Over the dialog that is open, which stays for another try.
  void ShowError(const std::string& message);

 private:
  Ref<BaseDialog> m_ErrorDialog;
  Ref<Text> m_ErrorMessage;
};

/// The new device's side, on the title: takes an account over by its code and password.
class InheritanceManager : public InheritancePage {
  COMPONENT(InheritanceManager, InheritancePage);

 public:
  static constexpr char PrefabPath[] = "UI/Title/inheritance_manager";

  static void Create(const Ref<GameObject>& parent, const Action<Ref<InheritanceManager>>& callback);
  /// The callback runs when the first dialog has opened. Bind it.
  void Init(Action<> createdCallback);

 private:
  Task CheckInheritanceData(std::string code, std::string password);
  void OnInherited();

  Ref<InputInheritanceDialog> m_InputInheritance;
  Ref<BaseDialog> m_Success;
};

/// The old device's side, in the menu: sets a password and shows the code.
class InheritanceSettingManager : public InheritancePage {
  COMPONENT(InheritanceSettingManager, InheritancePage);

 public:
  static constexpr char PrefabName[] = "out_game/setting/inheritance_setting_manager.prefab";

  static void Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                     const Action<Ref<InheritanceSettingManager>>& callback);
  /// The callback runs when the first dialog has opened. Bind it.
  void Init(Action<> createdCallback);

 private:
  Task ShowCode(Action<> createdCallback);
  Task IssueInheritanceCode(std::string password);
  void ShowConfirmation(const std::string& code, const std::string& password);

  Ref<SettingPasswordDialog> m_SettingPassword;
  Ref<ResetPasswordDialog> m_ResetPassword;
  Ref<ConfirInheritanceDialog> m_ConfirInheritance;
  Ref<BaseDialog> m_Copy;
  /// There was no code yet.
  bool m_Init = false;
};

}  // namespace tunora
