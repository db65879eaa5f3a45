/*
 * Runs the page around the system settings dialog and does the work that needs proxies: storing
 * the settings, renaming the user and downloading data. SetUp loads the sample voices, registers
 * for the dialogs' events and then opens the settings. The closing event decides between saving
 * and just leaving. A bulk download sets a flag on the root that outlives this page, so
 * EndDataDownload clears it in the normal case and OnDestroy when the page goes first.
 */
#include "screens/player/settings/system_setting_manager.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/notification/local_notification_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/player/settings/common_packs.h"
#include "screens/player/settings/system_setting_dialog.h"
#include "screens/player/user_name/edit_user_name_dialog.h"

namespace tunora {

DESCRIBE(SystemSettingManager) {
  REQUIRED_FIELDS(m_SystemSetting, m_ErrorDialog, m_ErrorMessage);
  ACTIONS(OnClickDataDownload);
}

void SystemSettingManager::Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                                  const Action<Ref<SystemSettingManager>>& callback) {
  callback(Instantiate<SystemSettingManager>(assetsBinder->LoadAsset<Prefab>(PrefabName), parent));
}

Task SystemSettingManager::SetUp(Action<> createdCallback) {
  LoadingViewHold loading = HoldLoadingView();
  // Waited for, so the dialog opens after the request for the voices that its sliders play.
  co_await RequestPreload(SampleVoicePacks(GetProxy<SystemSettingProxy>().MasterFinder()));
  loading.Release();

  // Both handlers are in place before the dialog opens, so no event from it can be missed.
  AddViewEventHandler(SystemSettingEvent::SystemSettingClosed, &SystemSettingManager::OnClosed);
  AddViewEventHandler(SystemSettingEvent::UpdateUserName,
                      [this](Ref<EditUserNameDialog> dialog) { StartTask(UpdateUserName(std::move(dialog))); });
  m_ErrorDialog->HideOnCancel();
  m_SystemSetting->Open(SoundPlayer(), GetProxy<UserProxy>().LoginInfo()->User()->Name(),
                        GetProxy<SystemSettingProxy>().SystemSetting(), std::move(createdCallback));
}

void SystemSettingManager::OnClosed(Shared<SystemSettingDTO> edited) {
  // An empty result means cancel. The dialog has already put volumes and rotation back, so nothing
  // is left to store.
  if (!edited) return Owner().Destroy();
  StartTask(SaveAndLeave(std::move(edited)));
}

Task SystemSettingManager::SaveAndLeave(Shared<SystemSettingDTO> edited) {
  LoadingViewHold saving = HoldLoadingView();
  auto& proxy = GetProxy<SystemSettingProxy>();
  // Must precede Save, which is given no settings of its own.
  proxy.SetSystemSetting(edited);
  // The settings apply from now on, also when the disk is too full to keep them for the next start.
  const auto stored = co_await proxy.Save();
  if (!stored) co_return;
  saving.Release();
  // Runs once the edited settings are in the proxy, and also when storing them failed, since they
  // apply all the same.
  GetProxy<LocalNotificationProxy>().UpdateEvents();
  if (!*stored) DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("system_setting_manager/not_stored"));
  Owner().Destroy();
}

Task SystemSettingManager::UpdateUserName(Ref<EditUserNameDialog> dialog) {
  if (!dialog) co_return;
  // Copied before the wait, so the name recorded below is the one that was sent, even if the
  // player types on.
  const std::string name = dialog->EnteredName();
  LoadingViewHold loading = HoldLoadingView();
  auto& proxy = GetProxy<UserProxy>();
  const Shared<UserDTO> user = proxy.LoginInfo()->User();
  // Name and comment go in one request, so the present comment is sent along. No result ends the
  // task, a text is the reason for a refusal, and an empty text means that the name was accepted.
  const auto refusal = co_await proxy.RequestUserStatus(name, user->Comment());
  if (!refusal) co_return;
  if (!refusal->empty()) {
    m_ErrorMessage->SetText(*refusal);
    m_ErrorDialog->ShowAndOpen();
    co_return;
  }
  user->UpdateUserName(name);
  // The dialog may have gone during the request; the user record is updated either way.
  if (dialog) dialog->Accept(name);
}

void SystemSettingManager::OnClickDataDownload() {
  PlaySe(SE::COM_OK_S);
  StartTask(DownloadData());
}

Task SystemSettingManager::DownloadData() {
  // Held in a member rather than in the task, so that EndDataDownload can release it.
  m_downloading = HoldLoadingView();
  m_isDownloading = true;
  Root::SetIsBulkDownload(true);
  const auto downloaded = co_await RequestDownload(CommonPacks(GetProxy<SystemSettingProxy>().MasterFinder()));
  // One that can neither end nor be cancelled goes with the page, as the root leads away.
  if (!downloaded) co_return;
  // Lifts the loading view and the root's flag before looking at the outcome, so a failed download
  // also gives the page back, just without the finishing message.
  EndDataDownload();
  if (!*downloaded) co_return;
  DialogBuilder::OpenOkDialog(LocalizationManager::GetText("system_setting_manager/data_download"),
                              LocalizationManager::GetText("system_setting_manager/data_download_finish"));
}

void SystemSettingManager::EndDataDownload() {
  m_isDownloading = false;
  Root::SetIsBulkDownload(false);
  m_downloading.Release();
}

void SystemSettingManager::OnDestroy() {
  // Still true when the page goes before its download has ended. The check keeps a page that is
  // not downloading from clearing the root's flag.
  if (m_isDownloading) Root::SetIsBulkDownload(false);
  Super::OnDestroy();
}

namespace {

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.openSystemSetting = [](const FeatureHooks::Request& request) {
    // The opened callback is copied into the lambda, which passes it on as soon as the page
    // exists.
    SystemSettingManager::Create(request.binder, request.parent,
                                 [opened = request.onOpened](Ref<SystemSettingManager> page) { page->Init(opened); });
  };
});

}  // namespace

}  // namespace tunora
