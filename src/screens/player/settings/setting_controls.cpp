/*
 * Supplies the controls and sound helpers that the settings dialogs share. A stepped slider moves
 * once on a press, waits, and then steps with each update until release, a limit or being
 * disabled. A volume control keeps its slider value and its mute apart: Show draws both, and Apply
 * turns both into the gain for the bound setter.
 */
#include "screens/player/settings/setting_controls.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "records/settings/system_setting_dto.h"

namespace tunora {
namespace {

/// In seconds.
constexpr float START_UPDATE_VALUE_TIME = 0.8f;
/// The time scale on which repeated steps grow.
constexpr float UPDATE_VALUE_INTERVAL = 1.5f;  // seconds

// The codes below are played from this sheet, so the two have to be changed together.
constexpr char SAMPLE_VOICE_SHEET[] = "c0101_common";
constexpr std::array VOICE_CODES{"cv_26_0101_0281", "cv_26_0101_0291", "cv_26_0101_0301", "cv_26_0101_0311"};

}  // namespace

void ApplySystemVolumes(GameAudioManager& audio, const SystemSettingDTO& setting) {
  audio.SetSeVolume(setting.SeVolume());
  audio.SetVoiceVolume(setting.VoiceVolume());
  audio.SetBgmVolume(setting.BgmVolume());
}

void PlaySampleVoice(GameAudioManager& audio) {
  // Stops the line before, so that quick repeated drags do not pile up voices.
  audio.StopVoice();
  audio.PlayVoice(SAMPLE_VOICE_SHEET, VOICE_CODES[Random::Range(0, static_cast<int>(VOICE_CODES.size()))]);
}

DESCRIBE(ConfirInitialize) { REQUIRED_FIELDS(m_Description); }

void ConfirInitialize::Open(const std::string& description, Action<> onOk) {
  // Replaces the OK callback at each opening, so one dialog can serve several questions. The
  // action runs before the dialog closes and must not be empty.
  SetOkCallback(Bind(this, [this, onOk = std::move(onOk)] {
    onOk();
    CloseAndHide();
  }));
  HideOnCancel();
  m_Description->SetText(description);
  ShowAndOpen();
}

DESCRIBE(SteppedSlider) {
  REQUIRED_FIELDS(m_slider, m_number);
  ACTIONS(OnButtonDown, OnButtonUp, ShowValue);
}

void SteppedSlider::SetValue(int value) {
  // Set without notifying, hence the explicit call that refreshes the number.
  m_slider->SetValueWithoutNotify(static_cast<float>(value));
  ShowValue();
}

void SteppedSlider::ShowValue() { m_number->SetText(std::to_string(Value())); }

void SteppedSlider::OnButtonDown(int direction) {
  PlaySe(SE::COM_OK_S);
  // Clears the times of an earlier press. It also zeroes the direction, so it has to come before
  // the new one is set; the step that follows is then exactly 1.
  OnButtonUp();
  m_direction = direction;
  Step();
}

void SteppedSlider::OnButtonUp() {
  m_direction = 0;
  m_DownTime = 0;
  m_CurrentTime = 0;
}

void SteppedSlider::OnUpdate() {
  if (m_direction == 0) return;
  if (m_DownTime < START_UPDATE_VALUE_TIME) {
    m_DownTime += Time::Delta();
    return;
  }
  m_CurrentTime += Time::Delta();
  Step();
}

void SteppedSlider::Step() {
  const float value = m_slider->Value();
  if (m_direction > 0 ? value >= m_slider->MaxValue() : value <= m_slider->MinValue()) return OnButtonUp();
  const float pace = m_CurrentTime / UPDATE_VALUE_INTERVAL;
  // The step grows with the square of the repeating time: 1 at the start, 1.5 after 1.5 seconds
  // and 3 after 3 seconds, in slider units per update.
  m_slider->SetValue(value + static_cast<float>(m_direction) * (1 + pace * pace / 2));
}

DESCRIBE(VolumeControl) {
  REQUIRED_FIELDS(m_slider, m_number, m_muteIcon, m_fill, m_muteIcons);
  FIELDS(m_fillColors, m_unmutesSilently, m_onMuted);
  ACTIONS(OnMuteButton, OnSliderMoved);
}

void VolumeControl::Setup(int value, bool isMuted, Action<float> setVolume) {
  m_setVolume = std::move(setVolume);
  m_isMuted = isMuted;
  // A notifying call could count as a move of the slider, which would unmute a channel stored as
  // muted.
  m_slider->SetValueWithoutNotify(static_cast<float>(value));
  Show();
}

void VolumeControl::Reset(int value) {
  Setup(value, false, m_setVolume);
  Apply();
}

void VolumeControl::OnMuteButton() {
  PlaySe(SE::COM_OK_S);
  m_isMuted = !m_isMuted;
  if (m_isMuted) m_onMuted.Emit();
  Show();
  Apply();
}

void VolumeControl::OnSliderMoved() {
  const bool wasMuted = std::exchange(m_isMuted, false);
  Show();
  // When unmuting silently, the first move changes number, icon and colour but leaves the old
  // gain; the second move applies the new one.
  if (!wasMuted || !m_unmutesSilently) Apply();
}

void VolumeControl::Show() {
  m_number->SetText(std::to_string(Value()) + "<color=#333333>/100</color>");
  // The mute flag is the index, false 0 and true 1, so both lists need two entries.
  m_muteIcon->SetSprite(m_muteIcons.at(m_isMuted));
  m_fill->SetColor(m_fillColors.at(m_isMuted));
}

void VolumeControl::Apply() { Utils::Call(m_setVolume, StoredSetting::Volume(Value(), m_isMuted)); }

}  // namespace tunora
