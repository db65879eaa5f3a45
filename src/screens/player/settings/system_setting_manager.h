#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class BaseDialog;
class EditUserNameDialog;
class SystemSettingDialog;
class SystemSettingDTO;

/// Opens the device's settings, does what they ask of the server and the store, and removes itself afterwards.
class SystemSettingManager : public UIBasePage {
  COMPONENT(SystemSettingManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/setting/system_setting_manager.prefab";

  static void Create(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                     const Action<Ref<SystemSettingManager>>& callback);
  /// The callback runs once the dialog has opened.
  void Init(Action<> createdCallback) { StartTask(SetUp(std::move(createdCallback))); }

  void OnClickDataDownload();

 private:
  Task SetUp(Action<> createdCallback);
  void OnClosed(Shared<SystemSettingDTO> edited);
  Task SaveAndLeave(Shared<SystemSettingDTO> edited);
  Task UpdateUserName(Ref<EditUserNameDialog> dialog);
  Task DownloadData();
  void EndDataDownload();
  /// A page that goes while its download runs hears no more of it: the device may sleep again.
  void OnDestroy() override;

  Ref<SystemSettingDialog> m_SystemSetting;
  Ref<BaseDialog> m_ErrorDialog;
  Ref<Text> m_ErrorMessage;
  LoadingViewHold m_downloading;
  bool m_isDownloading = false;
};

}  // namespace tunora
