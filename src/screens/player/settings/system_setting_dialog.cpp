/*
 * Shows the system settings and lets the player try them before deciding. Open keeps the shared
 * record and fills the controls from it; until OK the record stays untouched, so it doubles as the
 * copy to go back to. OnOk copies the controls into it, while OnCancel shows the stored rotation
 * and notifications again. Both end in CloseWith, which sets the volumes from the record and, once
 * the dialog has closed, sends the result as a view event.
 */
#include "screens/player/settings/system_setting_dialog.h"

#include "engine/device/device.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "records/settings/system_setting_dto.h"
#include "screens/player/user_name/edit_user_name_dialog.h"

namespace tunora {

DESCRIBE(SystemSettingDialog) {
  REQUIRED_FIELDS(m_ConfirInit, m_EditUserName, m_UserName, m_BgmVolume, m_SeVolume, m_VoiceVolume, m_apNotification,
                  m_campNotification);
  FIELDS(m_DisplayRotateButtons);
  ACTIONS(OnClickDisplayRotateType, OnClickLocalNotificationSetting, OnClickInitSetting, OnClickEditUserName,
          OnEndDragSeSlider, OnEndDragVoiceSlider, OnVoiceMuted);
}

void SystemSettingDialog::Open(Ref<GameAudioManager> audioManager, const std::string& userName,
                               Shared<SystemSettingDTO> dto, Action<> createdCallback) {
  m_AudioManager = std::move(audioManager);
  m_DTO = std::move(dto);
  ShowAndOpen(std::move(createdCallback));
  m_UserName->SetText(userName);
  // Setup shows the stored values without applying them; the bound setters are first used when the
  // player changes something.
  m_BgmVolume->Setup(m_DTO->BgmValue(), m_DTO->IsMuteBgm(), Bind(m_AudioManager, &GameAudioManager::SetBgmVolume));
  m_SeVolume->Setup(m_DTO->SeValue(), m_DTO->IsMuteSe(), Bind(m_AudioManager, &GameAudioManager::SetSeVolume));
  m_VoiceVolume->Setup(m_DTO->VoiceValue(), m_DTO->IsMuteVoice(),
                       Bind(m_AudioManager, &GameAudioManager::SetVoiceVolume));
  ShowRotation(StoredRotation());
  ShowStoredNotifications();
  SetOkCallback(Bind(this, &SystemSettingDialog::OnOk));
  SetCancelCallback(Bind(this, &SystemSettingDialog::OnCancel));
}

// Reduces three flags to one choice, with auto before LSD before RSD. A record with none of them
// set counts as auto.
DisplayRotateType SystemSettingDialog::StoredRotation() const {
  using enum DisplayRotateType;
  if (m_DTO->IsRotateAuto()) return DISP_ROTATE_AUTO;
  if (m_DTO->IsRotateLSD()) return DISP_ROTATE_LSD;
  return m_DTO->IsRotateRSD() ? DISP_ROTATE_RSD : DISP_ROTATE_AUTO;
}

void SystemSettingDialog::ShowRotation(DisplayRotateType type) {
  m_rotation = type;
  for (size_t i = 0; i < m_DisplayRotateButtons.size(); ++i) {
    // The enum value is the index of the mark, so the list must follow the enum's order:
    // DISP_ROTATE_RSD is 2 and lights the third.
    m_DisplayRotateButtons[i]->SetActive(i == static_cast<size_t>(type));
  }
}

void SystemSettingDialog::ShowStoredNotifications() {
  m_apNotification->SetIsOnWithoutNotify(m_DTO->IsApLocalNotifyEnabled());
  m_campNotification->SetIsOnWithoutNotify(m_DTO->IsCampLocalNotifyEnabled());
}

void SystemSettingDialog::OnClickDisplayRotateType(int type) {
  PlaySe(SE::COM_OK_S);
  ShowRotation(static_cast<DisplayRotateType>(type));
  // Just the auto choice lets the device turn by itself; the other two both switch that off.
  Device::Current().SetAutoRotation(m_rotation == DisplayRotateType::DISP_ROTATE_AUTO);
}

void SystemSettingDialog::OnClickInitSetting() {
  PlaySe(SE::COM_OK_S);
  m_ConfirInit->SetOkSE(SE::COM_OK_S);
  // Resets the three volumes and leaves rotation and notifications alone. The defaults are heard
  // at once, but a later cancel still brings the stored volumes back.
  m_ConfirInit->Open(LocalizationManager::GetText("game_setting_dialog/volume"), Bind(this, [this] {
                       m_BgmVolume->Reset(DefaultVolume::Bgm);
                       m_SeVolume->Reset(DefaultVolume::Se);
                       m_VoiceVolume->Reset(DefaultVolume::Voice);
                     }));
}

void SystemSettingDialog::OnClickEditUserName() {
  PlaySe(SE::COM_OK_S);
  // Passes the text control itself rather than the name it shows.
  m_EditUserName->Open(m_UserName);
}

void SystemSettingDialog::OnEndDragSeSlider() {
  if (!m_SeVolume->IsMuted()) PlaySe(SE::COM_OK);
}

void SystemSettingDialog::OnEndDragVoiceSlider() {
  if (!m_VoiceVolume->IsMuted()) PlaySampleVoice(*m_AudioManager);
}

void SystemSettingDialog::OnOk() {
  m_DTO->SetBgmValue(m_BgmVolume->Value());
  m_DTO->SetIsMuteBgm(m_BgmVolume->IsMuted());
  m_DTO->SetSeValue(m_SeVolume->Value());
  m_DTO->SetIsMuteSe(m_SeVolume->IsMuted());
  m_DTO->SetVoiceValue(m_VoiceVolume->Value());
  m_DTO->SetIsMuteVoice(m_VoiceVolume->IsMuted());
  // One choice is written as three flags, of which exactly one is true, so StoredRotation reads
  // the same choice back.
  m_DTO->SetIsRotateAuto(m_rotation == DisplayRotateType::DISP_ROTATE_AUTO);
  m_DTO->SetIsRotateLSD(m_rotation == DisplayRotateType::DISP_ROTATE_LSD);
  m_DTO->SetIsRotateRSD(m_rotation == DisplayRotateType::DISP_ROTATE_RSD);
  m_DTO->SetIsApLocalNotifyEnabled(m_apNotification->IsOn());
  m_DTO->SetIsCampLocalNotifyEnabled(m_campNotification->IsOn());
  // Comes after the writes, because CloseWith takes the volumes from this same record.
  CloseWith(m_DTO);
}

void SystemSettingDialog::OnCancel() {
  // Goes through the click handler because the device's rotation has to be put back as well as the
  // mark; the click sound plays along.
  OnClickDisplayRotateType(static_cast<int>(StoredRotation()));
  ShowStoredNotifications();
  CloseWith(nullptr);
}

void SystemSettingDialog::CloseWith(Shared<SystemSettingDTO> result) {
  // Keeps a sample voice from talking on after the dialog has closed.
  m_AudioManager->StopVoice();
  // After OK too: a channel unmuted by one tap on its slider is still silent.
  ApplySystemVolumes(*m_AudioManager, *m_DTO);
  // The event waits for the end of the closing, since its receiver may destroy the page that holds
  // this dialog. The result is kept in the callback until then.
  Close(Bind(this, [this, result = std::move(result)] {
    DispatchViewEvent(SystemSettingEvent::SystemSettingClosed, result);
  }));
}

}  // namespace tunora
