#pragma once

#include <map>

#include "engine/audio/playback.h"
#include "engine/core/component.h"

namespace tunora {
class GameAudioManager;
class GameAudioSource;
}  // namespace tunora

namespace tunora::ChibiChara::Sound {

/// The sound effects of one object, by index.
class ChibiCharaSoundContainer : public Component {
  COMPONENT(ChibiCharaSoundContainer, Component);

 public:
  /// Without surrounding blanks; "" past the end.
  std::string GetSEName(int index) const;

 private:
  std::vector<std::string> m_SEContainer;
};

/// Plays the effects of the container on its object through a source of its own, so that it has its own volume.
class ChibiCharaSoundDirector : public Component {
  COMPONENT(ChibiCharaSoundDirector, Component);

 public:
  void SetVolume(float volume);
  void PlaySE(int seIndex);
  void PlaySe(const std::string& seName) { PlaySeEx(seName); }
  /// None while the audio manager is not initialised.
  std::optional<Playback> PlaySeEx(const std::string& seName);
  /// Does nothing until the last one of that index has been stopped.
  void PlayLoopSE(int seIndex);
  void StopLoopSE(int seIndex);
  void StopAllSE();

 protected:
  void OnEnable() override;

 private:
  std::optional<Playback> PlayIndexed(int seIndex);

  Ref<GameAudioManager> m_AudioManager;
  Ref<GameAudioSource> m_AudioSource;
  Ref<ChibiCharaSoundContainer> m_SoundContainer;
  std::map<int, Playback> m_PlaybackDictionary;
};

}  // namespace tunora::ChibiChara::Sound
