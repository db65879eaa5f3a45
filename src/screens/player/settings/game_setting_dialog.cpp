/*
 * Fills the play settings' controls from a stored record, lets the player hear the edits, and
 * reads the controls back into a record on Save. SetIsAprilFools has to come before SetParamater,
 * which reads that flag while it shows the icon colours. SetParamater is meant to run once per
 * dialog, because it ends by adding listeners to the toggles. Choices are lists of toggles that
 * Choose and Chosen translate to and from an index, and the reset buttons go through ConfirmReset,
 * which changes nothing until the player agrees.
 */
#include "screens/player/settings/game_setting_dialog.h"

#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "records/settings/game_setting_dto.h"
#include "server/vo/system_vo.h"

namespace tunora {
namespace {

// Places in the two-toggle lists, not truth values: a shown effect is 0 and a hidden one 1.
constexpr int ON = 0;
constexpr int OFF = 1;
// Indexed by the stored tap sound, so the order has to match that of m_tapSounds.
constexpr std::array TAP_SOUND_SAMPLES{SE::MUSICAL_TAP_SSS_1, SE::MUSICAL_TAP_SSS_2, SE::MUSICAL_TAP_SSS_3};

// Sets the toggles without notifying, so showing a choice neither plays a sound nor runs the
// listeners. An index outside the list leaves no toggle on: 5 among three options switches them
// all off.
void Choose(const std::vector<Ref<Toggle>>& options, int chosen) {
  for (int i = 0; i < std::ssize(options); ++i) options[i]->SetIsOnWithoutNotify(false);
  if (chosen >= 0 && chosen < std::ssize(options)) options[chosen]->SetIsOnWithoutNotify(true);
}

// Searches from the back, so while two toggles are on in the middle of a change the higher index
// wins: 0 and 2 on gives 2.
std::optional<int> Chosen(const std::vector<Ref<Toggle>>& options) {
  for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i) {
    if (options[i]->IsOn()) return i;
  }
  return std::nullopt;
}

}  // namespace

DESCRIBE(GameSettingDialog) {
  REQUIRED_FIELDS(m_musicSpeed, m_timing, m_brightness, m_seVolume, m_voiceVolume, m_songVolume, m_confirInit);
  FIELDS(m_normalEffect, m_skillEffect, m_specialSkill, m_rythmIcons, m_tapSounds);
  ACTIONS(OnMusicSpeed, OnVolume, OnTapTimming, OnEndDragSeSlider, OnEndDragVoiceSlider, OnPlaySe);
}

void GameSettingDialog::SetParamater(const GameSettingDTO& setting, Ref<GameAudioManager> audioManager) {
  // Setup of a volume control shows a value without applying it, so the three volumes are also set
  // here. The manager must be stored first, as the calls below and the bound setters use it.
  m_AudioManager = std::move(audioManager);
  // The menu's music stands in for the song.
  m_AudioManager->SetBgmVolume(setting.SongVolume());
  m_AudioManager->SetSeVolume(setting.SeVolume());
  m_AudioManager->SetVoiceVolume(setting.VoiceVolume());
  m_songVolume->Setup(setting.SongValue(), setting.IsMuteSong(), Bind(m_AudioManager, &GameAudioManager::SetBgmVolume));
  m_seVolume->Setup(setting.SeValue(), setting.IsMuteSe(), Bind(m_AudioManager, &GameAudioManager::SetSeVolume));
  m_voiceVolume->Setup(setting.VoiceValue(), setting.IsMuteVoice(),
                       Bind(m_AudioManager, &GameAudioManager::SetVoiceVolume));

  m_musicSpeed->SetValue(setting.MusicSpeed());
  m_timing->SetValue(setting.TapTiming());
  m_brightness->SetValue(static_cast<float>(setting.Brightness()));
  Choose(m_normalEffect, setting.ShouldShowNormalEffect() ? ON : OFF);
  Choose(m_skillEffect, setting.ShouldShowSkillEffect() ? ON : OFF);
  Choose(m_specialSkill, setting.ShouldShowSpecialEffect() ? ON : OFF);
  m_selectTapSound = setting.TapSound();
  Choose(m_tapSounds, m_selectTapSound);
  Choose(m_rythmIcons, setting.RythmIconColor());
  // The joke's colour is the last, and takes the place of the one before it.
  m_rythmIcons.back()->Owner().SetActive(m_isAprilFools);
  m_rythmIcons.at(m_rythmIcons.size() - 2)->Owner().SetActive(!m_isAprilFools);

  // Brings the special move toggles in line with the normal effect just shown, since Choose did
  // not notify anyone.
  OnSetSimple();
  ListenToOptions();
}

void GameSettingDialog::ListenToOptions() {
  // Each change of choice switches exactly one option off.
  for (const Options* options : {&m_normalEffect, &m_skillEffect, &m_specialSkill, &m_rythmIcons}) {
    for (const Ref<Toggle>& option : *options) {
      option->OnValueChanged().Add(Bind(this, [this](bool isOn) {
        if (!isOn) OnPlaySe();
      }));
    }
  }
  for (const Ref<Toggle>& option : m_tapSounds) {
    option->OnValueChanged().Add(Bind(this, [this](bool) { PreviewTapSound(); }));
  }
  // The off toggle changes whichever way the pair is switched, so listening to this one covers
  // both directions.
  m_normalEffect[OFF]->OnValueChanged().Add(Bind(this, [this](bool) { OnSetSimple(); }));
}

void GameSettingDialog::Save(GameSettingDTO& setting) const {
  setting.SetMusicSpeed(m_musicSpeed->Value());
  setting.SetTapTiming(m_timing->Value());
  setting.SetBrightness(static_cast<int>(m_brightness->Value()));
  setting.SetShouldShowNormalEffect(m_normalEffect[ON]->IsOn());
  setting.SetShouldShowSkillEffect(m_skillEffect[ON]->IsOn());
  setting.SetShouldShowSpecialEffect(m_specialSkill[ON]->IsOn());
  // With no toggle on, as after a stored index beyond the list, the record keeps the value it had.
  setting.SetTapSound(Chosen(m_tapSounds).value_or(setting.TapSound()));
  setting.SetRythmIconColor(Chosen(m_rythmIcons).value_or(setting.RythmIconColor()));
  setting.SetSeValue(m_seVolume->Value());
  setting.SetIsMuteSe(m_seVolume->IsMuted());
  setting.SetVoiceValue(m_voiceVolume->Value());
  setting.SetIsMuteVoice(m_voiceVolume->IsMuted());
  setting.SetSongValue(m_songVolume->Value());
  setting.SetIsMuteSong(m_songVolume->IsMuted());
}

void GameSettingDialog::OnSetSimple() {
  const bool isSimple = m_normalEffect[OFF]->IsOn();
  // Switching the normal effects back on frees these toggles but leaves them on "off"; the earlier
  // choice is not remembered.
  if (isSimple) Choose(m_specialSkill, OFF);
  for (const Ref<Toggle>& option : m_specialSkill) option->SetInteractable(!isSimple);
}

// Runs for the toggle that goes on and for the one that goes off, yet plays one sample per change.
// Going from 2 to 0 with both on for a moment, the first call still finds 2 and stays silent; the
// second finds 0, stores it and plays. With none on, the last choice counts as unchanged.
void GameSettingDialog::PreviewTapSound() {
  const int chosen = Chosen(m_tapSounds).value_or(m_selectTapSound);
  if (std::exchange(m_selectTapSound, chosen) != chosen) OnEndDragSeSlider();
}

void GameSettingDialog::OnEndDragSeSlider() {
  if (m_selectTapSound < 0 || m_selectTapSound >= std::ssize(TAP_SOUND_SAMPLES)) return;
  PlaySe(TAP_SOUND_SAMPLES[m_selectTapSound]);
}

void GameSettingDialog::OnMusicSpeed() {
  ConfirmReset(LocalizationManager::GetText("game_setting_dialog/music_speed"),
               [this] { m_musicSpeed->SetValue(GameSettingVO::DefaultMusicSpeed); });
}

void GameSettingDialog::OnVolume() {
  // Reset also unmutes and applies the volume, so the defaults are heard at once, though the
  // record gets them on Save.
  ConfirmReset(LocalizationManager::GetText("game_setting_dialog/volume"), [this] {
    m_seVolume->Reset(DefaultVolume::Se);
    m_voiceVolume->Reset(DefaultVolume::Voice);
    m_songVolume->Reset(DefaultVolume::Song);
  });
}

void GameSettingDialog::OnTapTimming() {
  ConfirmReset(LocalizationManager::GetText("common/tap_timing"), [this] { m_timing->SetValue(0); });
}

void GameSettingDialog::ConfirmReset(const std::string& question, Action<> reset) {
  m_confirInit->Open(question, Bind(this, std::move(reset)));
  OnPlaySe();
}

}  // namespace tunora
