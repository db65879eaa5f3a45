#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace engine {

struct SoundConfiguration;

/// The sound output. Until a device is opened, playbacks run silently on a clock that the frames step.
namespace Audio {

/// False, after one line in the log, when there is no device. It is closed when the frame loop shuts down.
bool OpenDevice();
/// In place of SDL's device, one of the caller's own, such as a bench's: from a thread of its own it asks for sound by
/// FillDevice, as SDL's does, and stops before the frame loop shuts down, which closes it.
void OpenOwnDevice();
/// What SDL's device calls for its next `size` bytes of output: left and right floats at SAMPLE_RATE, interleaved.
void FillDevice(void* user, uint8_t* bytes, int size);
void Configure(const SoundConfiguration& configuration);
/// The names of the cues that are playing and not paused, oldest first.
std::vector<std::string> PlayingCues();

}  // namespace Audio

/// Collects the mixed output for as long as it lives. Without a tap or a device nothing is decoded or mixed.
class AudioTap {
 public:
  AudioTap();
  AudioTap(const AudioTap&) = delete;
  AudioTap& operator=(const AudioTap&) = delete;
  ~AudioTap();

  /// What has been mixed since the last take: left, right, left...
  std::vector<float> TakeSamples();
  /// The RMS level of the same.
  float TakeLevel();

 private:
  std::vector<float> m_samples;
};

}  // namespace engine
