#pragma once

#include "scenes/view/view_event.h"
#include "screens/player/settings/setting_controls.h"

namespace engine {
class Toggle;
}

namespace tunora {

class EditUserNameDialog;

namespace SystemSettingEvent {
/// With the edited Shared<SystemSettingDTO>, which is none after a cancel.
inline constexpr ViewEvent<Shared<SystemSettingDTO>> SystemSettingClosed{"SystemSettingClosed"};
}  // namespace SystemSettingEvent

enum class DisplayRotateType { DISP_ROTATE_AUTO, DISP_ROTATE_LSD, DISP_ROTATE_RSD };

/// The device's settings. Volumes and rotation act at once; OK writes them into the record, and cancel undoes them.
class SystemSettingDialog : public BaseDialog {
  COMPONENT(SystemSettingDialog, BaseDialog);

 public:
  void Open(Ref<GameAudioManager> audioManager, const std::string& userName, Shared<SystemSettingDTO> dto,
            Action<> createdCallback);

  /// Takes a DisplayRotateType.
  void OnClickDisplayRotateType(int type);
  void OnClickLocalNotificationSetting() { PlaySe(SE::COM_OK_S); }
  void OnClickInitSetting();
  void OnClickEditUserName();
  void OnEndDragSeSlider();
  void OnEndDragVoiceSlider();
  void OnVoiceMuted() { StopVoice(); }

 private:
  DisplayRotateType StoredRotation() const;
  void ShowRotation(DisplayRotateType type);
  void ShowStoredNotifications();
  void OnOk();
  void OnCancel();
  void CloseWith(Shared<SystemSettingDTO> result);

  Ref<ConfirInitialize> m_ConfirInit;
  Ref<EditUserNameDialog> m_EditUserName;
  Ref<Text> m_UserName;
  Ref<VolumeControl> m_BgmVolume;
  Ref<VolumeControl> m_SeVolume;
  Ref<VolumeControl> m_VoiceVolume;
  /// The marks of the three choices.
  std::vector<Ref<GameObject>> m_DisplayRotateButtons;
  Ref<Toggle> m_apNotification;
  Ref<Toggle> m_campNotification;
  Shared<SystemSettingDTO> m_DTO;
  Ref<GameAudioManager> m_AudioManager;
  DisplayRotateType m_rotation = DisplayRotateType::DISP_ROTATE_AUTO;
};

}  // namespace tunora
