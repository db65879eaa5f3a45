#pragma once

#include <mutex>

#include "engine/audio/playback.h"
#include "engine/audio/sound_pack.h"

namespace engine {

/// The mixer's side of a Playback. Positions are in samples of the cue, and count on through loops.
struct MixerChannel {
  Cue cue;

  // The main thread sets these under the mixer's lock.
  float volume = 1;
  bool isPaused = false;
  bool isSourcePaused = false;

  // The main thread alone uses these.
  PlaybackStatus status = PlaybackStatus::Playing;
  int64_t heard = 0;

  // Mixing uses these, under the lock.
  std::unique_ptr<SoundReader> reader;
  int64_t mixed = 0;
  /// The place in the output at which position `mixed` falls.
  int64_t mixedAt = 0;
  /// Follows the volume without a click.
  float gain = 1;
  bool isStopping = false;
  bool isBroken = false;

  bool IsHeld() const { return isPaused || isSourcePaused; }
  bool IsUsedUp() const { return isBroken || (!cue.loops && mixed >= cue.sound->Length()); }
};

/// Sums the playing cues into one stereo stream. Mix runs on the device's thread when there is one; everything else
/// belongs to the main thread.
class Mixer {
 public:
  static Mixer& Instance();

  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }
  /// With a device, a new channel's decoder is made ready on the main thread.
  void SetRealTime(bool isRealTime) { m_isRealTime = isRealTime; }
  void SetMaxPlaybacks(int count) { m_maxPlaybacks = count; }

  void Start(const std::shared_ptr<MixerChannel>& channel, int64_t position);
  void Stop(MixerChannel& channel);
  /// Stops everything and starts the output's count of samples again.
  void Reset();

  /// Writes the next samples of the output.
  void Mix(std::span<float> stereo);
  /// Moves on by that many samples, and decodes them only when there is a tap.
  void Advance(int64_t count);
  /// Brings positions and statuses up to the sample of the output that is being heard.
  void Sync(int64_t heardOutput);
  int64_t OutputLength() const { return m_outputLength; }

  std::vector<std::string> PlayingCues() const;
  /// The output is appended to each tap, under the lock.
  void AddTap(std::vector<float>* tap);
  void RemoveTap(std::vector<float>* tap);

 private:
  void MakeRoom();
  /// Adds to `stereo`, unless that is empty.
  void Run(MixerChannel& channel, int64_t count, std::span<float> stereo);
  void Render(MixerChannel& channel, std::span<float> stereo);

  std::mutex m_mutex;
  std::vector<std::shared_ptr<MixerChannel>> m_channels;
  std::vector<std::vector<float>*> m_taps;
  std::vector<float> m_decoded;
  int64_t m_outputLength = 0;
  int m_maxPlaybacks = SoundConfiguration().maxPlaybacks;
  bool m_isRealTime = false;
};

}  // namespace engine
