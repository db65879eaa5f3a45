#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "screens/story/stage/vazararov_manager.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace tunora {

class GameAudioManager;

/// The cue sheet and cue of a voice path: "c" + its fifth and sixth parts joined by "_", and its last part. None for a
/// path of fewer than six parts, which names no cue sheet.
std::optional<std::pair<std::string, std::string>> VoiceCueOf(const std::string& voicePath);

/// The sound bridge of a scripted scene: fills the manager's sound callbacks and plays the requests through the
/// game's audio manager. It destroys its object once no manager runs any more.
class OmniTestAudio : public engine::Component {
  COMPONENT(OmniTestAudio, engine::Component);

 public:
  static constexpr char prefabPath[] = "develop/omni_audio_test";

  /// A development aid: a bridge of its own, made from its template through the running scene's resources. None,
  /// logged, when there is no such template or no scene to load it.
  static Ref<OmniTestAudio> CreateOmniTestAudio();

  Ref<GameAudioManager> AudioManager() const { return m_audioManager; }
  void SetAudioManager(Ref<GameAudioManager> audioManager) { m_audioManager = std::move(audioManager); }

  void cbPlayAudio(const std::string& soundPath, eSOUNDTYPE type, bool isLoop, bool isCsv);
  void cbStopAudio(eSOUNDTYPE type);
  void cbPlayOnTap();
  void StopAllBgm();
  void StopAllSe();
  void StopAllVoice();
  void CheckAudioListener();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayAudioByName(eSOUNDTYPE kind, const std::string& audioName, bool isLoop);

  std::vector<Ref<engine::AudioSource>> audioBGM;
  std::vector<Ref<engine::AudioSource>> audioSE;
  std::vector<Ref<engine::AudioSource>> audioVOICE;
  Ref<engine::AudioSource> audioTAP;
  bool isAudioListenerFound = false;
  Ref<GameAudioManager> m_audioManager;
};

}  // namespace tunora
