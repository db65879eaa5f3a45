/*
 * Carries the sound requests of a scripted scene to the game's audio manager. OnStart registers
 * three callbacks with VazararovManager; from then on a play request is sorted by its kind, its
 * path is cut down to the names the audio manager takes, and the sound is started there. The audio
 * manager has to be handed over through SetAudioManager first, since play requests are dropped
 * without it.
 */
#include "screens/story/stage/omni_test_audio.h"

#include "engine/assets/prefab.h"
#include "engine/audio/audio_source.h"
#include "engine/format/strings.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/story/script/core_debug.h"

namespace tunora {
namespace {

// With no slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole text is returned.
// "a/b" gives "b", and a path ending in a slash gives an empty name.
std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

std::optional<std::pair<std::string, std::string>> VoiceCueOf(const std::string& voicePath) {
  const std::vector<std::string> parts = Split(voicePath, "/");
  // Six parts are the least that make index 5 valid. "a/b/c/d/10/20/v1" gives the sheet "c10_20"
  // and the cue "v1"; with exactly six parts the last one serves both, so "a/b/c/d/10/20" gives
  // "c10_20" and "20".
  if (parts.size() < 6) return std::nullopt;
  return std::pair{fmt::format("c{}_{}", parts[4], parts[5]), LastSegment(voicePath)};
}

DESCRIBE(OmniTestAudio) { FIELDS(audioBGM, audioSE, audioVOICE, audioTAP); }

Ref<OmniTestAudio> OmniTestAudio::CreateOmniTestAudio() {
  VazararovManager* manager = VazararovManager::I();
  const Shared<engine::Prefab> prefab = manager ? manager->VazararovResourcesLoad<engine::Prefab>(prefabPath) : nullptr;
  if (!prefab) {
    CoreDebug::LogError(std::string("[OmniTestAudio] Can't Find Prefab : Resources/") + prefabPath);
    return nullptr;
  }
  const Ref<engine::GameObject> instance = engine::Instantiate(prefab);
  instance->SetName("OmniTestAudio");
  return instance->GetComponent<OmniTestAudio>();
}

void OmniTestAudio::OnStart() {
  // The setters are static, so no manager object is needed at this point.
  VazararovManager::AudioSetCallbackPlay(Bind(this, &OmniTestAudio::cbPlayAudio));
  VazararovManager::AudioSetCallbackStop(Bind(this, &OmniTestAudio::cbStopAudio));
  VazararovManager::AudioSetCallbackOnTap(Bind(this, &OmniTestAudio::cbPlayOnTap));
}

void OmniTestAudio::OnUpdate() {
  CheckAudioListener();
  if (!VazararovManager::I()) Owner().Destroy();
}

void OmniTestAudio::CheckAudioListener() {
  // The engine's mixer hears every source; there is no listener to enable.
  isAudioListenerFound = true;
}

void OmniTestAudio::cbPlayAudio(const std::string& soundPath, eSOUNDTYPE type, bool isLoop, bool isCsv) {
  // Requests marked as csv are not played by this bridge.
  if (isCsv) return;
  if (type == eSOUNDTYPE::VOICE || type == eSOUNDTYPE::SE || type == eSOUNDTYPE::BGM)
    PlayAudioByName(type, soundPath, isLoop);
}

void OmniTestAudio::PlayAudioByName(eSOUNDTYPE kind, const std::string& audioName, bool isLoop) {
  if (!m_audioManager) return;
  switch (kind) {
    // Only background music passes isLoop on; the other two kinds ignore it.
    case eSOUNDTYPE::BGM: return m_audioManager->PlayBgm(LastSegment(audioName), 2.0f, isLoop);
    case eSOUNDTYPE::SE: {
      std::string name = LastSegment(audioName);
      // The cast to unsigned char matters, because toupper is undefined for negative char values.
      // "door_01" becomes "DOOR_01".
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      m_audioManager->PlaySe(name);
      return;
    }
    case eSOUNDTYPE::VOICE: {
      // A shorter path names no cue sheet: the line stays silent and the script goes on.
      const auto cue = VoiceCueOf(audioName);
      if (!cue) {
        CoreDebug::LogError("[OmniTestAudio] voice path names no cue sheet: " + audioName);
        return;
      }
      m_audioManager->PlayVoice(cue->first, cue->second);
      return;
    }
    default: return;
  }
}

void OmniTestAudio::cbStopAudio(eSOUNDTYPE type) {
  switch (type) {
    case eSOUNDTYPE::VOICE: return StopAllVoice();
    case eSOUNDTYPE::SE: return StopAllSe();
    case eSOUNDTYPE::BGM: return StopAllBgm();
    // A type other than these three stops music, effects and voices together.
    default:
      StopAllBgm();
      StopAllSe();
      StopAllVoice();
  }
}

void OmniTestAudio::cbPlayOnTap() {
  if (audioTAP) audioTAP->Play();
}

void OmniTestAudio::StopAllBgm() {
  for (const Ref<engine::AudioSource>& source : audioBGM) {
    if (source) source->Stop();
  }
  if (m_audioManager) m_audioManager->StopBgm(1.0f);
}

void OmniTestAudio::StopAllSe() {
  for (const Ref<engine::AudioSource>& source : audioSE) {
    if (source) source->Stop();
  }
}

void OmniTestAudio::StopAllVoice() {
  for (const Ref<engine::AudioSource>& source : audioVOICE) {
    if (source) source->Stop();
  }
  if (m_audioManager) m_audioManager->StopVoice();
}

}  // namespace tunora
