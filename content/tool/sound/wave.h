#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace tunora::content {

/// Uncompressed sound at the mixer's rate, its channels interleaved.
struct Wave {
  int channels = 1;
  std::vector<float> values;

  int64_t Length() const { return std::ssize(values) / channels; }
  void ScalePeakTo(float peak);
  /// Rounds off the peaks that would then clip.
  void ScaleLevelTo(float level);
  /// Cuts it to that length and adds what rang on to the start, so that it loops without a seam.
  void FoldIntoLoop(int64_t length);
  void FadeOut(double seconds);
  std::string EncodeOgg() const;
  std::shared_ptr<const engine::Sound> ToSound() const;
};

int64_t ToSamples(double seconds);
/// The MIDI key of "C4" (60), "F#5" or "Bb2".
std::optional<int> ParseKey(std::string_view name);
/// Takes a note's letter and accidental from the front of the text; C is 0.
std::optional<int> TakePitchClass(std::string_view& text);
double KeyFrequency(double key);
std::vector<std::string> Words(const std::string& text);

/// White noise that is the same in every build.
class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : m_state(seed) {}
  /// From -1 to 1.
  double Next();

 private:
  uint32_t m_state;
};

}  // namespace tunora::content
