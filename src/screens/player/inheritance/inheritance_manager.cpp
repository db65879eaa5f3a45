#include "screens/player/inheritance/inheritance_manager.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/inheritance/inheritance_proxy.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/player/inheritance/inheritance_dialogs.h"
#include "screens/player/inheritance/inheritance_event.h"

namespace tunora {

DESCRIBE(InheritancePage) { REQUIRED_FIELDS(m_ErrorDialog, m_ErrorMessage); }

void InheritancePage::OnCreate() {
  AddViewEventHandler(InheritanceEvent::DeleteManager, [this] { Owner().Destroy(); });
  m_ErrorDialog->HideOnCancel();
}

void InheritancePage::ShowError(const std::string& message) {
  m_ErrorMessage->SetText(message);
  m_ErrorDialog->ShowAndOpen();
}

Action<const std::string&> InheritancePage::OnRefusal(Action<> answered) {
  return Bind(this, [this, answered = std::move(answered)](const std::string& message) {
    ShowError(message);
    answered();
  });
}

DESCRIBE(InheritanceManager) { REQUIRED_FIELDS(m_InputInheritance, m_Success); }

void InheritanceManager::Create(const Ref<GameObject>& parent, const Action<Ref<InheritanceManager>>& callback) {
  const auto prefab = LocalizationManager::LoadResource<Prefab>(PrefabPath);
  if (const auto manager = prefab ? Instantiate<InheritanceManager>(prefab, parent) : nullptr) callback(manager);
}

void InheritanceManager::Init(Action<> createdCallback) {
  AddViewEventHandler(InheritanceEvent::CheckInheritanceData, &InheritanceManager::CheckInheritanceData);
  AddViewEventHandler(InheritanceEvent::NotInputCorrectly, [this](const std::string& text) { ShowError(text); });
  m_InputInheritance->ShowAndOpen(std::move(createdCallback));
}

void InheritanceManager::CheckInheritanceData(const std::string& code, const std::string& password) {
  const Action<> answered = HoldLoadingView().AsCallback();
  const auto onAccepted = Bind(this, [this, answered](Shared<InheritanceDTO>) {
    OnInherited();
    answered();
  });
  GetProxy<InheritanceProxy>().RequestInheritance(RootProxy()->UniqueId(), code, password, onAccepted,
                                                  OnRefusal(answered));
}

void InheritanceManager::OnInherited() {
  RootProxy()->Inherit();
  const auto restart = Bind(this, [this] { DispatchViewEvent(InheritanceEvent::Restart); });
  m_Success->SetCancelCallback(Bind(this, [this, restart] { m_Success->CloseAndHide(restart); }));
  m_Success->ShowAndOpen();
}

DESCRIBE(InheritanceSettingManager) {
  REQUIRED_FIELDS(m_SettingPassword, m_ResetPassword, m_ConfirInheritance, m_Copy);
}

void InheritanceSettingManager::Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                                       const Action<Ref<InheritanceSettingManager>>& callback) {
  callback(Instantiate<InheritanceSettingManager>(assetsBinder->LoadAsset<Prefab>(PrefabName), parent));
}

void InheritanceSettingManager::Init(Action<> createdCallback) {
  AddViewEventHandler(InheritanceEvent::NotInputCorrectly,
                      [this] { ShowError(LocalizationManager::GetText("inheritance_setting_manager/error")); });
  AddViewEventHandler(InheritanceEvent::Copy, [this] { m_Copy->ShowAndOpen(); });
  AddViewEventHandler(InheritanceEvent::IssueInheritanceCode, &InheritanceSettingManager::IssueInheritanceCode);
  m_Copy->HideOnCancel();

  const auto onCode = [this, createdCallback, answered = HoldLoadingView().AsCallback()](const std::string& code) {
    m_Init = code.empty();
    if (m_Init) {
      m_SettingPassword->ShowAndOpen(createdCallback);
    } else {
      m_ResetPassword->Open(code, createdCallback);
    }
    answered();
  };
  GetProxy<InheritanceProxy>().GetInheritanceCode(Bind(this, onCode));
}

void InheritanceSettingManager::IssueInheritanceCode(const std::string& password) {
  const Action<> answered = HoldLoadingView().AsCallback();
  const auto onIssued = Bind(this, [this, password, answered](const std::string& code) {
    ShowConfirmation(code, password);
    answered();
  });
  GetProxy<InheritanceProxy>().IssueInheritanceCode(password, onIssued, OnRefusal(answered));
}

void InheritanceSettingManager::ShowConfirmation(const std::string& code, const std::string& password) {
  BaseDialog& passwordDialog = m_Init ? *m_SettingPassword : *m_ResetPassword;
  passwordDialog.CloseAndHide(Bind(this, [=, this] { m_ConfirInheritance->Open(code, password); }));
}

namespace {

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.openInheritanceSetting = [](const FeatureHooks::Request& request) {
    InheritanceSettingManager::Create(
        request.binder, request.parent,
        [opened = request.onOpened](Ref<InheritanceSettingManager> page) { page->Init(opened); });
  };
});

}  // namespace

}  // namespace tunora
