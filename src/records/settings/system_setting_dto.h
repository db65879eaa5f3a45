#pragma once

#include "records/settings/stored_setting.h"
#include "server/vo/system_vo.h"

namespace tunora {

struct TrackResultVO;

/// The device's settings: volumes, screen rotation and notifications.
class SystemSettingDTO {
 public:
  static constexpr char SYSTEM_SETTING_KEY[] = "SystemSetting";

  /// The defaults.
  SystemSettingDTO() = default;
  /// What is stored, or the defaults, which are then stored.
  SystemSettingDTO(IMasterFinder& finder, IMasterWriter& writer);

  /// The text to store. The settings then count as modified.
  std::string PrepareSave();
  /// Attaches the settings, once after each save.
  void SetToTrackResult(TrackResultVO& result);

  // From 0 to 1, and 0 while muted.
  float BgmVolume() const { return StoredSetting::Volume(m_vo.bgm_volume, m_vo.mute_bgm); }
  float SeVolume() const { return StoredSetting::Volume(m_vo.se_volume, m_vo.mute_se); }
  float VoiceVolume() const { return StoredSetting::Volume(m_vo.voice_volume, m_vo.mute_voice); }

  // From 0 to 100.
  int BgmValue() const { return m_vo.bgm_volume; }
  void SetBgmValue(int value) { m_vo.bgm_volume = value; }
  int SeValue() const { return m_vo.se_volume; }
  void SetSeValue(int value) { m_vo.se_volume = value; }
  int VoiceValue() const { return m_vo.voice_volume; }
  void SetVoiceValue(int value) { m_vo.voice_volume = value; }

  bool IsMuteBgm() const { return m_vo.mute_bgm; }
  void SetIsMuteBgm(bool value) { m_vo.mute_bgm = value; }
  bool IsMuteSe() const { return m_vo.mute_se; }
  void SetIsMuteSe(bool value) { m_vo.mute_se = value; }
  bool IsMuteVoice() const { return m_vo.mute_voice; }
  void SetIsMuteVoice(bool value) { m_vo.mute_voice = value; }

  bool IsRotateAuto() const { return m_vo.display_rotate_auto; }
  void SetIsRotateAuto(bool value) { m_vo.display_rotate_auto = value; }
  bool IsRotateLSD() const { return m_vo.display_rotate_lsd; }
  void SetIsRotateLSD(bool value) { m_vo.display_rotate_lsd = value; }
  bool IsRotateRSD() const { return m_vo.display_rotate_rsd; }
  void SetIsRotateRSD(bool value) { m_vo.display_rotate_rsd = value; }

  bool IsApLocalNotifyEnabled() const { return m_vo.ap_local_notify_enabled; }
  void SetIsApLocalNotifyEnabled(bool value) { m_vo.ap_local_notify_enabled = value; }
  bool IsCampLocalNotifyEnabled() const { return m_vo.camp_local_notify_enabled; }
  void SetIsCampLocalNotifyEnabled(bool value) { m_vo.camp_local_notify_enabled = value; }

 private:
  SystemSettingVO m_vo;
  bool m_isModified = false;
};

}  // namespace tunora
