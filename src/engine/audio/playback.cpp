/*
 * Answers a playback's questions from the channel it shares with the mixer; an empty handle reads
 * as Ended at position 0. Pausing takes the mixer's lock because mixing reads that flag on another
 * thread.
 */
#include "engine/audio/playback.h"

#include "engine/audio/mixer.h"

namespace engine {

PlaybackStatus Playback::Status() const { return m_channel ? m_channel->status : PlaybackStatus::Ended; }

void Playback::Stop() const {
  if (m_channel) Mixer::Instance().Stop(*m_channel);
}

void Playback::Pause() const {
  const auto lock = Mixer::Instance().Lock();
  if (m_channel) m_channel->isPaused = true;
}

void Playback::Resume() const {
  const auto lock = Mixer::Instance().Lock();
  if (m_channel) m_channel->isPaused = false;
}

bool Playback::IsPaused() const { return IsPlaying() && m_channel->IsHeld(); }

int64_t Playback::PlayedSamples() const { return m_channel ? m_channel->heard : 0; }

// Multiplying before dividing keeps the fraction of a second: 66150 samples give 1500 ms, not
// 1000.
int64_t Playback::TimeMilliseconds() const { return PlayedSamples() * 1000 / SAMPLE_RATE; }

float Playback::Level() const {
  if (!IsPlaying() || IsPaused()) return 0;
  const Cue& cue = m_channel->cue;
  return cue.sound->LevelAt(cue.loops ? PlayedSamples() % cue.sound->Length() : PlayedSamples());
}

}  // namespace engine
