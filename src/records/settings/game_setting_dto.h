/*
 * Wraps the stored rhythm play settings and turns raw numbers into the factors that play uses.
 * Loading goes through StoredSetting, and the text from PrepareSave is what belongs under the key.
 * Setters change only the object in memory and take values as given, without a range check. A
 * change therefore lasts only if the caller writes that text afterwards.
 */
#pragma once

#include "records/settings/stored_setting.h"
#include "server/vo/system_vo.h"

namespace tunora {

struct MusicalLogVO;

/// The settings of the rhythm play.
class GameSettingDTO {
 public:
  // Used for both reading and writing; under another key, settings stored earlier would no longer
  // be found.
  static constexpr char GAME_SETTING_KEY[] = "GameSetting";
  /// The largest offset, in milliseconds either way, that measuring the tap timing offers.
  static constexpr float TAP_TIMING_DISPLAY_VALUE = 500;

  /// The defaults.
  GameSettingDTO() = default;
  /// What is stored, or the defaults, which are then stored.
  GameSettingDTO(IMasterFinder& finder, IMasterWriter& writer);

  /// The text to store.
  std::string PrepareSave() const;
  // The log gets its own copy, so later changes to the settings do not alter it.
  void SetToMusicalLog(MusicalLogVO& log) const;

  /// The factor on a note's time of travel.
  float MusicSpeedRate() const;
  // Keeps the sign: 250 gives 0.25 and -120 gives -0.12.
  float TapTimingSeconds() const;

  // From 0 to 1, and 0 while muted.
  float SeVolume() const { return StoredSetting::Volume(m_vo.se_volume, m_vo.mute_se); }
  float VoiceVolume() const { return StoredSetting::Volume(m_vo.voice_volume, m_vo.mute_voice); }
  float SongVolume() const { return StoredSetting::Volume(m_vo.song_volume, m_vo.mute_song); }

  // From 0 to 100.
  int SeValue() const { return m_vo.se_volume; }
  // Leaves the mute flag alone, so a new volume is not heard while muted.
  void SetSeValue(int value) { m_vo.se_volume = value; }
  int VoiceValue() const { return m_vo.voice_volume; }
  void SetVoiceValue(int value) { m_vo.voice_volume = value; }
  int SongValue() const { return m_vo.song_volume; }
  void SetSongValue(int value) { m_vo.song_volume = value; }

  bool IsMuteSe() const { return m_vo.mute_se; }
  // The volume keeps its number while muted, so lifting the mute brings back the earlier loudness.
  void SetIsMuteSe(bool value) { m_vo.mute_se = value; }
  bool IsMuteVoice() const { return m_vo.mute_voice; }
  void SetIsMuteVoice(bool value) { m_vo.mute_voice = value; }
  bool IsMuteSong() const { return m_vo.mute_song; }
  void SetIsMuteSong(bool value) { m_vo.mute_song = value; }

  int MusicSpeed() const { return m_vo.music_speed; }
  // Kept as given, but MusicSpeedRate treats anything above 120 as 120. Speed 1 gives a factor of
  // 1, 100 gives 0, and 110 gives 10 / 20 + 1.1, which is 1.6.
  void SetMusicSpeed(int value) { m_vo.music_speed = value; }
  /// In milliseconds.
  int TapTiming() const { return m_vo.tap_timing; }
  // The display limit of 500 is not applied here; a larger offset is kept.
  void SetTapTiming(int value) { m_vo.tap_timing = value; }
  int Brightness() const { return m_vo.brightness; }
  void SetBrightness(int value) { m_vo.brightness = value; }
  int RythmIconColor() const { return m_vo.rythm_icon_color; }
  void SetRythmIconColor(int value) { m_vo.rythm_icon_color = value; }
  int TapSound() const { return m_vo.tap_sound; }
  void SetTapSound(int value) { m_vo.tap_sound = value; }

  bool ShouldShowNormalEffect() const { return m_vo.should_show_normal_effect; }
  void SetShouldShowNormalEffect(bool value) { m_vo.should_show_normal_effect = value; }
  bool ShouldShowSkillEffect() const { return m_vo.should_show_skill_effect; }
  void SetShouldShowSkillEffect(bool value) { m_vo.should_show_skill_effect = value; }
  bool ShouldShowSpecialEffect() const { return m_vo.should_show_special_effect; }
  void SetShouldShowSpecialEffect(bool value) { m_vo.should_show_special_effect = value; }

  bool IsFirstAprilAccess() const { return m_vo.first_april_access; }
  void SetIsFirstAprilAccess(bool value) { m_vo.first_april_access = value; }
  bool IsSkipPointGachaAnimation() const { return m_vo.is_skip_point_gacha_animation; }
  void SetIsSkipPointGachaAnimation(bool value) { m_vo.is_skip_point_gacha_animation = value; }

 private:
  // Held by value, so a copy of this object can be edited and dropped without touching the
  // original.
  GameSettingVO m_vo;
};

}  // namespace tunora
