/*
 * Starts cues as channels of the shared mixer and keeps a playback for each. Both Play overloads
 * meet in Start, which gives a new channel the current settings; later changes of volume and pause
 * reach the channels through ApplyToPlaybacks.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_binder.h"
#include "engine/core/log.h"

namespace engine {

DESCRIBE(AudioSource) { FIELDS(m_cueSheet, m_cueName, m_volume, m_loop); }

void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  ApplyToPlaybacks();
}

void AudioSource::SetPaused(bool isPaused) {
  m_isPaused = isPaused;
  ApplyToPlaybacks();
}

void AudioSource::OnFieldsChanged() {
  Super::OnFieldsChanged();
  ApplyToPlaybacks();
}

void AudioSource::ApplyToPlaybacks() {
  // The mixer reads these values under the same lock, perhaps on the device's thread, so a change
  // falls between two buffers.
  const auto lock = Mixer::Instance().Lock();
  for (const Playback& playback : m_playbacks) {
    if (!playback.IsPlaying()) continue;
    playback.m_channel->volume = m_volume;
    playback.m_channel->isSourcePaused = m_isPaused;
  }
}

Playback AudioSource::Play() {
  // The namespace is needed, because the member function CueSheet hides the type's name here.
  const engine::CueSheet* sheet = CueSheets::Find(m_cueSheet);
  return Start(sheet ? sheet->Find(m_cueName) : nullptr, m_cueName);
}

Playback AudioSource::Play(int cueId) {
  const engine::CueSheet* sheet = CueSheets::Find(m_cueSheet);
  return Start(sheet ? sheet->Find(cueId) : nullptr, std::to_string(cueId));
}

Playback AudioSource::Start(const Cue* cue, const std::string& label) {
  // Finished playbacks are dropped only now, so that until then Status and TimeMilliseconds can
  // still answer from the last one.
  std::erase_if(m_playbacks, [](const Playback& playback) { return !playback.IsPlaying(); });
  if (!cue) {
    Log::Warning("No cue {} in sheet {}", label, m_cueSheet);
    return m_playbacks.emplace_back();
  }
  const auto channel = std::make_shared<MixerChannel>();
  channel->cue = *cue;
  // The channel has its own copy of the cue, so the sheet stays unchanged. The flag can add
  // looping but not take it from a cue that loops by itself.
  channel->cue.loops |= m_loop;
  channel->volume = m_volume;
  channel->isSourcePaused = m_isPaused;
  // Rounded up, so that the position reads back as the same number of milliseconds.
  Mixer::Instance().Start(channel, (int64_t{std::max(m_startTime, 0)} * SAMPLE_RATE + 999) / 1000);
  return m_playbacks.emplace_back(channel);
}

void AudioSource::Stop() {
  for (const Playback& playback : m_playbacks) playback.Stop();
}

PlaybackStatus AudioSource::Status() const {
  if (std::ranges::any_of(m_playbacks, &Playback::IsPlaying)) return PlaybackStatus::Playing;
  return m_playbacks.empty() ? PlaybackStatus::Stopped : m_playbacks.back().Status();
}

int64_t AudioSource::TimeMilliseconds() const {
  return m_playbacks.empty() ? 0 : m_playbacks.back().TimeMilliseconds();
}

float AudioSource::Level() const {
  float level = 0;
  for (const Playback& playback : m_playbacks) level = std::max(level, playback.Level());
  return level;
}

}  // namespace engine
