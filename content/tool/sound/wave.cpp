/*
 * Shapes and encodes sample buffers, and converts seconds, note names and keys into the numbers
 * that synthesisers need. The Wave methods change `values` in place until ToSound encodes the
 * result as Ogg Vorbis by way of a scratch file. Noise and the free functions share no state.
 */
#include "content/tool/sound/wave.h"

#include <sndfile.h>

#include "engine/device/file_io.h"

namespace tunora::content {

void Wave::ScalePeakTo(float peak) {
  // The floor keeps silence from dividing by zero.
  float largest = 1e-6f;
  for (const float value : values) largest = std::max(largest, std::abs(value));
  for (float& value : values) value *= peak / largest;
}

void Wave::ScaleLevelTo(float level) {
  constexpr float CEILING = 0.92f;
  const float gain = level / std::max(RootMeanSquare(values), 1e-6f);
  // Quiet values pass almost unchanged while loud ones bend towards 0.92, so the final level can
  // fall slightly below the one asked for.
  for (float& value : values) value = CEILING * std::tanh(value * gain / CEILING);
}

void Wave::FoldIntoLoop(int64_t length) {
  const size_t size = length * channels;
  // `size` is a multiple of the channel count, so each value lands on its own channel. A tail
  // longer than the loop wraps round several times.
  for (size_t i = size; i < values.size(); ++i) values[i % size] += values[i];
  values.resize(size);
}

void Wave::FadeOut(double seconds) {
  const size_t count = std::min<size_t>(ToSamples(seconds) * channels, values.size());
  // Counts back from the end: the very last value is multiplied by 0.
  for (size_t i = 0; i < count; ++i) values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

std::string Wave::EncodeOgg() const {
  // The encoder takes each write onto its stack.
  constexpr int64_t BLOCK = 4096;
  const ScratchFolder folder;
  const std::filesystem::path path = folder.Path() / "sound.ogg";
  SF_INFO info{.samplerate = SAMPLE_RATE, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), &sf_close);
  if (!file) throw std::runtime_error(fmt::format("cannot encode a sound: {}", sf_strerror(nullptr)));
  for (int64_t start = 0; start < Length(); start += BLOCK) {
    const int64_t count = std::min(BLOCK, Length() - start);
    if (sf_writef_float(file.get(), &values[start * channels], count) != count) {
      throw std::runtime_error(fmt::format("cannot encode a sound: {}", sf_strerror(file.get())));
    }
  }
  // Closing writes out what the encoder still holds, so it must come before the file is read.
  file.reset();
  return ReadFileText(path);
}

std::shared_ptr<const Sound> Wave::ToSound() const { return std::make_shared<Sound>(EncodeOgg(), Length()); }

int64_t ToSamples(double seconds) { return std::llround(seconds * SAMPLE_RATE); }

std::optional<int> TakePitchClass(std::string_view& text) {
  // A letter's position is its semitone above C: D is at 2, F at 5.
  constexpr std::string_view LETTERS = "C D EF G A B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  const int natural = static_cast<int>(LETTERS.find(text[0]));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // Not wrapped into an octave: Cb gives -1 and B# gives 12, which lets ParseKey place them
  // correctly.
  return natural + accidental;
}

std::optional<int> ParseKey(std::string_view name) {
  const std::optional<int> pitchClass = TakePitchClass(name);
  // Exactly one digit may remain, so C10 and C-1 are refused.
  if (!pitchClass || name.size() != 1 || !std::isdigit(name[0])) return std::nullopt;
  return *pitchClass + 12 * (name[0] - '0' + 1);
}

double KeyFrequency(double key) { return 440 * std::exp2((key - 69) / 12); }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

double Noise::Next() {
  m_state = m_state * 1664525u + 1013904223u;
  // Maps the 32-bit state to the range from -1 up to, but not including, 1.
  return m_state / 2147483648.0 - 1;
}

}  // namespace tunora::content
