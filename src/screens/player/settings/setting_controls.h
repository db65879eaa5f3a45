#pragma once

#include "engine/widgets/slider.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class GameAudioManager;
class SystemSettingDTO;

void ApplySystemVolumes(GameAudioManager& audio, const SystemSettingDTO& setting);
/// One of a few lines, by which to judge the volume of voices.
void PlaySampleVoice(GameAudioManager& audio);

/// Asks before a setting goes back to its default.
class ConfirInitialize : public BaseDialog {
  COMPONENT(ConfirInitialize, BaseDialog);

 public:
  /// Either answer closes and hides the dialog. Bind `onOk`.
  void Open(const std::string& description, Action<> onOk);

 private:
  Ref<Text> m_Description;
};

/// A slider with its number, between two buttons that step it: once when pressed, and ever faster when held.
class SteppedSlider : public BaseView {
  COMPONENT(SteppedSlider, BaseView);

 public:
  int Value() const { return static_cast<int>(m_slider->Value()); }
  void SetValue(int value);

  void OnButtonDown(int direction);
  void OnButtonUp();
  void ShowValue();

 private:
  void OnUpdate() override;
  void OnDisable() override { OnButtonUp(); }
  void Step();

  Ref<Slider> m_slider;
  Ref<Text> m_number;
  /// 1 or -1 while a button is held.
  int m_direction = 0;
  float m_DownTime = 0;
  /// Seconds since the steps began to repeat.
  float m_CurrentTime = 0;
};

/// The slider, number and mute button of one channel of sound. Moving the slider unmutes it.
class VolumeControl : public BaseView {
  COMPONENT(VolumeControl, BaseView);

 public:
  /// `setVolume` gets each later change as a gain from 0 to 1. Bind it.
  void Setup(int value, bool isMuted, Action<float> setVolume);
  /// Unmutes too.
  void Reset(int value);
  int Value() const { return static_cast<int>(m_slider->Value()); }
  bool IsMuted() const { return m_isMuted; }

  void OnMuteButton();
  void OnSliderMoved();

 private:
  void Show();
  void Apply();

  Ref<Slider> m_slider;
  Ref<Text> m_number;
  Ref<Image> m_muteIcon;
  Ref<Image> m_fill;
  // Sounding, then muted.
  std::vector<Shared<Sprite>> m_muteIcons;
  std::vector<Color> m_fillColors;
  /// The move that unmutes is not heard yet; the next one is.
  bool m_unmutesSilently = false;
  Signal<> m_onMuted;
  bool m_isMuted = false;
  Action<float> m_setVolume;
};

}  // namespace tunora
