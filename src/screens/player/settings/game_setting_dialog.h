#pragma once

#include "screens/player/settings/setting_controls.h"

namespace engine {
class Toggle;
}

namespace tunora {

class GameSettingDTO;

/// The controls of the play settings. They hold the edits until Save, and sound as a play would.
class GameSettingDialog : public BaseDialog {
  COMPONENT(GameSettingDialog, BaseDialog);

 public:
  void SetIsAprilFools(bool value) { m_isAprilFools = value; }
  void SetParamater(const GameSettingDTO& setting, Ref<GameAudioManager> audioManager);
  void Save(GameSettingDTO& setting) const;

  // The reset buttons.
  void OnMusicSpeed();
  void OnVolume();
  void OnTapTimming();

  void OnEndDragSeSlider();
  void OnEndDragVoiceSlider() { PlaySampleVoice(*m_AudioManager); }
  /// Special moves cannot be shown without the normal effects.
  void OnSetSimple();
  void OnPlaySe() { PlaySe(SE::COM_OK_S); }

 private:
  using Options = std::vector<Ref<Toggle>>;

  void ListenToOptions();
  void PreviewTapSound();
  void ConfirmReset(const std::string& question, Action<> reset);

  Ref<SteppedSlider> m_musicSpeed;
  Ref<SteppedSlider> m_timing;
  Ref<Slider> m_brightness;
  // On, then off.
  Options m_normalEffect;
  Options m_skillEffect;
  Options m_specialSkill;
  // In the order of their stored values.
  Options m_rythmIcons;
  Options m_tapSounds;
  Ref<VolumeControl> m_seVolume;
  Ref<VolumeControl> m_voiceVolume;
  Ref<VolumeControl> m_songVolume;
  Ref<ConfirInitialize> m_confirInit;
  Ref<GameAudioManager> m_AudioManager;
  int m_selectTapSound = 0;
  bool m_isAprilFools = false;
};

}  // namespace tunora
