/*
 * Plays an object's sound effects by index or by name. The container turns an index into a cue
 * name, and the director plays it through one audio source that OnEnable sets up. Loops are also
 * remembered by index, so that each can be stopped on its own.
 */
#include "presentation/chibi/chibi_chara_sound.h"

#include "engine/format/strings.h"
#include "presentation/audio/game_audio_manager.h"

namespace tunora::ChibiChara::Sound {

DESCRIBE(ChibiCharaSoundContainer) { FIELDS(m_SEContainer); }

std::string ChibiCharaSoundContainer::GetSEName(int index) const {
  // A bad index and a blank entry both give "", which PlayIndexed takes as nothing to play.
  return index >= 0 && index < std::ssize(m_SEContainer) ? std::string(Trim(m_SEContainer[index])) : "";
}

DESCRIBE(ChibiCharaSoundDirector) {
  FIELDS(m_AudioManager, m_AudioSource);
  ACTIONS(PlaySE, PlayLoopSE, StopLoopSE, StopAllSE);
}

void ChibiCharaSoundDirector::OnEnable() {
  m_SoundContainer = GetComponent<ChibiCharaSoundContainer>();
  if (!m_AudioManager) m_AudioManager = GameAudioManager::Instance();
  // Keeps a second source from being cloned when the object is enabled again.
  if (m_AudioSource || !m_AudioManager->AudioSourcePrefab()) return;
  m_AudioSource = m_AudioManager->AudioSourcePrefab()->Clone(GetObject())->GetComponent<GameAudioSource>();
  m_AudioSource->SetCueSheet("SE");
  m_AudioSource->SetVolume(1);
}

void ChibiCharaSoundDirector::SetVolume(float volume) {
  if (m_AudioSource) m_AudioSource->SetVolume(volume);
}

void ChibiCharaSoundDirector::PlaySE(int seIndex) { PlayIndexed(seIndex); }

std::optional<Playback> ChibiCharaSoundDirector::PlayIndexed(int seIndex) {
  const std::string name = m_SoundContainer ? m_SoundContainer->GetSEName(seIndex) : "";
  return name.empty() ? std::nullopt : PlaySeEx(name);
}

std::optional<Playback> ChibiCharaSoundDirector::PlaySeEx(const std::string& seName) {
  if (!m_AudioSource || !m_AudioManager || !m_AudioManager->IsInitialized()) return std::nullopt;
  m_AudioSource->SetCueName(ToLower(seName));
  return m_AudioSource->Play();
}

void ChibiCharaSoundDirector::PlayLoopSE(int seIndex) {
  if (m_PlaybackDictionary.contains(seIndex)) return;
  // Only a playback that started is remembered, so a failed start can be tried again.
  if (const auto playback = PlayIndexed(seIndex)) m_PlaybackDictionary.emplace(seIndex, *playback);
}

void ChibiCharaSoundDirector::StopLoopSE(int seIndex) {
  // Taking the entry out lets the same index start again; an index that is not looping gives an
  // empty node.
  if (const auto loop = m_PlaybackDictionary.extract(seIndex)) loop.mapped().Stop();
}

void ChibiCharaSoundDirector::StopAllSE() {
  for (const auto& [index, playback] : std::exchange(m_PlaybackDictionary, {})) playback.Stop();
  // Also ends single effects, which are not in the dictionary.
  if (m_AudioSource) m_AudioSource->Stop();
}

}  // namespace tunora::ChibiChara::Sound
