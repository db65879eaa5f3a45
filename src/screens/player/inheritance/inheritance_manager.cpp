/*
 * Runs both sides of an account transfer, each as a page that handles the view events of its
 * dialogs and asks InheritanceProxy. On the new device a code and password go to the server, and
 * success leads through a last dialog to Restart. On the old device the page looks up the current
 * code, opens the matching password dialog, and shows the issued code with its password. In either
 * request a missing answer ends the task quietly, while an answer with an error text goes to
 * ShowError.
 */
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
  AddViewEventHandler(InheritanceEvent::InheritanceClosed, [this] { Owner().Destroy(); });
  // This is a plain BaseDialog without the cancel of InheritanceDialog, so dismissing an error
  // does not end the transfer.
  m_ErrorDialog->HideOnCancel();
}

void InheritancePage::ShowError(const std::string& message) {
  m_ErrorMessage->SetText(message);
  m_ErrorDialog->ShowAndOpen();
}

DESCRIBE(InheritanceManager) { REQUIRED_FIELDS(m_InputInheritance, m_Success); }

void InheritanceManager::Create(const Ref<GameObject>& parent, const Action<Ref<InheritanceManager>>& callback) {
  const auto prefab = LocalizationManager::LoadResource<Prefab>(PrefabPath);
  // Without the prefab or its instance the callback does not run, so it can count on a manager.
  if (const auto manager = prefab ? Instantiate<InheritanceManager>(prefab, parent) : nullptr) callback(manager);
}

void InheritanceManager::Init(Action<> createdCallback) {
  AddViewEventHandler(InheritanceEvent::CheckInheritanceData,
                      [this](const std::string& code, const std::string& password) {
                        StartTask(CheckInheritanceData(code, password));
                      });
  AddViewEventHandler(InheritanceEvent::NotInputCorrectly, [this](const std::string& text) { ShowError(text); });
  m_InputInheritance->ShowAndOpen(std::move(createdCallback));
}

// Takes its texts by value: the task goes on after the event handler has returned, when references
// to the handler's arguments might no longer hold.
Task InheritanceManager::CheckInheritanceData(std::string code, std::string password) {
  // Held in a local, so the loading view is released on every way out of the task.
  const auto shown = HoldLoadingView();
  const auto moved = co_await GetProxy<InheritanceProxy>().RequestInheritance(RootProxy()->UniqueId(), code, password);
  if (!moved) co_return;
  if (!moved->error.empty()) co_return ShowError(moved->error);
  OnInherited();
}

void InheritanceManager::OnInherited() {
  // Done as soon as the server has agreed, not when the player closes the dialog below.
  RootProxy()->Inherit();
  const auto restart = Bind(this, [this] { DispatchViewEvent(InheritanceEvent::Restart); });
  // Restart waits for the success dialog to close.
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
  AddViewEventHandler(InheritanceEvent::PasswordTooShort,
                      [this] { ShowError(LocalizationManager::GetText("inheritance_setting_manager/error")); });
  AddViewEventHandler(InheritanceEvent::Copy, [this] { m_Copy->ShowAndOpen(); });
  AddViewEventHandler(InheritanceEvent::IssueInheritanceCode,
                      [this](const std::string& password) { StartTask(IssueInheritanceCode(password)); });
  m_Copy->HideOnCancel();
  StartTask(ShowCode(std::move(createdCallback)));
}

Task InheritanceSettingManager::ShowCode(Action<> createdCallback) {
  const auto shown = HoldLoadingView();
  const auto code = co_await GetProxy<InheritanceProxy>().GetInheritanceCode();
  if (!code) co_return;
  // An empty code means that the player has none yet, which differs from the null of a failed
  // request above. The flag is kept because ShowConfirmation needs it later.
  m_Init = code->empty();
  if (m_Init) {
    m_SettingPassword->ShowAndOpen(createdCallback);
  } else {
    m_ResetPassword->Open(*code, createdCallback);
  }
}

Task InheritanceSettingManager::IssueInheritanceCode(std::string password) {
  const auto shown = HoldLoadingView();
  const auto issued = co_await GetProxy<InheritanceProxy>().IssueInheritanceCode(password);
  if (!issued) co_return;
  if (!issued->error.empty()) co_return ShowError(issued->error);
  ShowConfirmation(issued->code, password);
}

// m_Init still tells which password dialog ShowCode opened, and so which one to close. The
// confirmation opens from the close callback, and [=] gives it its own copies of both texts, as
// the references end with the calling task.
void InheritanceSettingManager::ShowConfirmation(const std::string& code, const std::string& password) {
  BaseDialog& passwordDialog = m_Init ? *m_SettingPassword : *m_ResetPassword;
  passwordDialog.CloseAndHide(Bind(this, [=, this] { m_ConfirInheritance->Open(code, password); }));
}

namespace {

// Constructed during static initialization. The request's onOpened is handed to Init, and so runs
// once the first password dialog is open.
const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.openInheritanceSetting = [](const FeatureHooks::Request& request) {
    InheritanceSettingManager::Create(
        request.binder, request.parent,
        [opened = request.onOpened](Ref<InheritanceSettingManager> page) { page->Init(opened); });
  };
});

}  // namespace

}  // namespace tunora
