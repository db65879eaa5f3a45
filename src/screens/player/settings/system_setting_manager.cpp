#include "screens/player/settings/system_setting_manager.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/notification/local_notification_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/user/user_proxy.h"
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
  co_await RequestPreload(SampleVoicePacks(GetProxy<SystemSettingProxy>().MasterFinder()));
  loading.Release();

  AddViewEventHandler(SystemSettingEvent::DeleteManager, &SystemSettingManager::OnClosed);
  AddViewEventHandler(SystemSettingEvent::UpdateUserName, &SystemSettingManager::UpdateUserName);
  m_ErrorDialog->HideOnCancel();
  m_SystemSetting->Open(SoundPlayer(), GetProxy<UserProxy>().LoginInfo()->User()->Name(),
                        GetProxy<SystemSettingProxy>().SystemSetting(), std::move(createdCallback));
}

void SystemSettingManager::OnClosed(Shared<SystemSettingDTO> edited) {
  if (!edited) return Owner().Destroy();
  m_saving = HoldLoadingView();
  auto& proxy = GetProxy<SystemSettingProxy>();
  proxy.SetSystemSetting(edited);
  // The settings apply from now on, also when the disk is too full to keep them for the next start.
  const auto leave = [this](bool isStored) {
    m_saving.Release();
    GetProxy<LocalNotificationProxy>().UpdateEvents();
    if (!isStored)
      DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("system_setting_manager/not_stored"));
    Owner().Destroy();
  };
  proxy.Save(Bind(this, [leave] { leave(true); }), Bind(this, [leave] { leave(false); }));
}

void SystemSettingManager::UpdateUserName(std::string name, Action<> onAccepted) {
  const Action<> answered = HoldLoadingView().AsCallback();
  auto& proxy = GetProxy<UserProxy>();
  const Shared<UserDTO> user = proxy.LoginInfo()->User();
  const auto accept = [user, name, onAccepted = std::move(onAccepted), answered] {
    user->UpdateUserName(name);
    onAccepted();
    answered();
  };
  const auto refuse = [this, answered](const std::string& error) {
    m_ErrorMessage->SetText(error);
    m_ErrorDialog->ShowAndOpen();
    answered();
  };
  proxy.RequestUserStatus(name, user->Comment(), Bind(this, accept), Bind(this, refuse));
}

void SystemSettingManager::OnClickDataDownload() {
  PlaySe(SE::COM_OK_S);
  m_downloading = HoldLoadingView();
  m_isDownloading = true;
  Root::SetIsBulkDownload(true);
  const auto finish = [this] {
    EndDataDownload();
    DialogBuilder::OpenOkDialog(LocalizationManager::GetText("system_setting_manager/data_download"),
                                LocalizationManager::GetText("system_setting_manager/data_download_finish"));
  };
  Download(CommonPacks(GetProxy<SystemSettingProxy>().MasterFinder()), Bind(this, finish),
           Bind(this, &SystemSettingManager::EndDataDownload));
}

void SystemSettingManager::EndDataDownload() {
  m_isDownloading = false;
  Root::SetIsBulkDownload(false);
  m_downloading.Release();
}

void SystemSettingManager::OnDestroy() {
  if (m_isDownloading) Root::SetIsBulkDownload(false);
  Super::OnDestroy();
}

namespace {

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.openSystemSetting = [](const FeatureHooks::Request& request) {
    SystemSettingManager::Create(request.binder, request.parent,
                                 [opened = request.onOpened](Ref<SystemSettingManager> page) { page->Init(opened); });
  };
});

}  // namespace

}  // namespace tunora
