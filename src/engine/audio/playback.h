#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct MixerChannel;

/// A paused playback is still Playing. Ended means that it ran to its end, or that it could not be played.
enum class PlaybackStatus { Stopped, Playing, Ended };

/// One sounding of a cue. Copies stand for the same one, and dropping the last does not stop it.
class Playback {
 public:
  /// Of a cue that could not be started: it has Ended.
  Playback() = default;
  explicit Playback(std::shared_ptr<MixerChannel> channel) : m_channel(std::move(channel)) {}

  PlaybackStatus Status() const;
  bool IsPlaying() const { return Status() == PlaybackStatus::Playing; }
  void Stop() const;
  /// Apart from the pause of its source: it sounds when neither is paused.
  void Pause() const;
  void Resume() const;
  bool IsPaused() const;

  /// What the listener has heard by the start of this frame, counted from the start of the cue at SAMPLE_RATE.
  /// It never runs backwards, goes on counting through loops, and holds after the end or a stop.
  int64_t PlayedSamples() const;
  int64_t TimeMilliseconds() const;
  /// The RMS level (0 to 1) of what is being heard, before the volume is applied.
  float Level() const;

 private:
  friend class AudioSource;

  std::shared_ptr<MixerChannel> m_channel;
};

}  // namespace engine
