/*
 * Turns an effect's recipe into samples. The text is split at semicolons into layers, each parsed
 * into a timbre, pitches, a duration and options, and the notes of a layer are then added into one
 * shared buffer, which grows as needed. A timbre with partials is built from sines, one without
 * them from filtered noise, and both pass through the same envelope. Values simply sum, so
 * overlapping notes add up, and nothing here scales the result.
 */
#include "content/tool/sound/effect_synth.h"

#include <numbers>

#include "engine/format/strings.h"

namespace tunora::content {
namespace {

constexpr double TAU = 2 * std::numbers::pi;
// In hertz. A sine above half the sample rate would fold back to a wrong pitch.
constexpr double HIGHEST_PARTIAL = 15000;
/// A struck note has fallen to e^-DECAY of its level when its time is up.
constexpr double DECAY = 5;
// The decay still leaves e^-5, about 0.7 %, of the level at the end, so a short ramp takes it to
// zero without a click.
constexpr double RELEASE_SECONDS = 0.01;
constexpr double VIBRATO_RATE = 9;

// Partials are listed by rising ratio, because AddNote stops at the first one that is too high.
struct Partial {
  double ratio;
  double gain;
  /// How much faster than the note it dies away.
  double damping = 0;
};

/// "noise" has no partials.
const std::map<std::string, std::vector<Partial>> TIMBRES = {
    {"sine", {{1, 1}}},
    {"bell", {{1, 1}, {2, 0.3, 3}, {3, 0.12, 6}, {5.4, 0.07, 14}}},
    {"wood", {{1, 1}, {3.9, 0.35, 12}, {9.2, 0.08, 25}}},
    {"metal", {{1, 1}, {1.59, 0.7, 1}, {2.76, 0.6, 2}, {4.07, 0.4, 4}, {5.9, 0.25, 7}}},
    {"chip", {{1, 1}, {3, 0.28}, {5, 0.13}, {7, 0.06}}},
    {"brass", {{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.3, 0.5}, {5, 0.2, 1}, {6, 0.12, 1}, {7, 0.07, 2}}},
    {"noise", {}},
};

struct Glide {
  double from;
  double to;
};

struct Layer {
  const std::vector<Partial>* timbre;
  std::vector<Glide> notes;
  double seconds;
  // The defaults, whose keys are also the option names that a recipe may use.
  std::map<std::string, double> options = {{"at", 0},    {"gain", 1}, {"attack", 0.001}, {"step", 0},   {"times", 1},
                                           {"every", 0}, {"hold", 0}, {"q", 1.5},        {"vibrato", 0}};

  double operator[](const std::string& option) const { return options.at(option); }
};

double ParseNumber(const std::string& word, const Value& recipe) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // Trailing characters are refused, so "0.3s" fails, and the negated comparison refuses NaN along
  // with negative numbers.
  if (word.empty() || *end != '\0' || !(number >= 0)) recipe.Fail(fmt::format("'{}' is not a number", word));
  return number;
}

double ParseFrequency(const std::string& word, const Value& recipe) {
  const std::optional<int> key = ParseKey(word);
  return key ? KeyFrequency(*key) : ParseNumber(word, recipe);
}

Layer ParseLayer(const std::string& text, const Value& recipe) {
  const std::vector<std::string> words = Words(text);
  if (words.size() < 3 || !TIMBRES.contains(words[0])) recipe.Fail("a layer is a timbre, pitches and seconds: " + text);
  Layer layer{.timbre = &TIMBRES.at(words[0]), .seconds = ParseNumber(words[2], recipe)};
  for (const std::string& note : Split(words[1], '/')) {
    // Without a '>' the front and the back are the same word, which gives a steady pitch.
    const std::vector<std::string> ends = Split(note, '>');
    layer.notes.push_back({ParseFrequency(ends.front(), recipe), ParseFrequency(ends.back(), recipe)});
  }
  for (const std::string& word : std::span(words).subspan(3)) {
    const std::vector<std::string> pair = Split(word, '=');
    if (pair.size() != 2 || !layer.options.contains(pair[0])) recipe.Fail("unknown option " + word);
    layer.options[pair[0]] = ParseNumber(pair[1], recipe);
  }
  return layer;
}

/// Noise through a state-variable band-pass filter, about as loud at every pitch.
class BandNoise {
 public:
  BandNoise(double q, uint32_t seed) : m_q(q), m_noise(seed) {}

  double Next(double frequency) {
    const double g = std::tan(std::numbers::pi * frequency / SAMPLE_RATE);
    const double band = (m_band + g * (m_noise.Next() - m_low)) / (1 + g * (g + 1 / m_q));
    m_low += 2 * g * band;
    m_band = 2 * band - m_band;
    // The power that the filter lets through grows with both pitch and q, about as g * m_q, so the
    // root of that is divided out.
    return 0.7 * band / std::sqrt(g * m_q);
  }

 private:
  double m_q;
  Noise m_noise;
  double m_band = 0;
  double m_low = 0;
};

void AddNote(Wave& wave, const Layer& layer, Glide glide, double startSeconds) {
  const int64_t start = ToSamples(startSeconds);
  const int64_t length = ToSamples(layer.seconds);
  wave.values.resize(std::max(wave.Length(), start + length));
  // The floor keeps time / attack defined when a recipe sets attack=0.
  const double attack = std::max(layer["attack"], 1e-4);
  const double decayStart = attack + layer["hold"];
  const double vibrato = layer["vibrato"];
  const double gain = layer["gain"];
  BandNoise noise(layer["q"], static_cast<uint32_t>(start) + 1);
  double phase = 0;
  for (int64_t i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    const double progress = time / layer.seconds;
    // Vibrato is in semitones: 1 swings the pitch by up to a twelfth of an octave either way.
    const double wobble = std::exp2(vibrato / 12 * std::sin(TAU * VIBRATO_RATE * time));
    // Equal times cover equal intervals: a glide from 400 to 1600 passes 800 halfway.
    const double frequency = glide.from * std::pow(glide.to / glide.from, progress) * wobble;
    // Summing the phase keeps the wave continuous while the pitch moves. It is not wrapped at TAU,
    // where a ratio such as 2.76 would make the sine jump.
    phase += TAU * frequency / SAMPLE_RATE;

    double value = layer.timbre->empty() ? noise.Next(frequency) : 0;
    for (const Partial& partial : *layer.timbre) {
      if (frequency * partial.ratio > HIGHEST_PARTIAL) break;
      value += partial.gain * std::exp(-partial.damping * progress) * std::sin(phase * partial.ratio);
    }
    // A hold that outlasts the note means no decay at all, only the final ramp.
    const double decay = time > decayStart ? std::exp(-DECAY * (time - decayStart) / (layer.seconds - decayStart)) : 1;
    const double edges = std::min({time / attack, (layer.seconds - time) / RELEASE_SECONDS, 1.0});
    wave.values[start + i] += static_cast<float>(value * gain * decay * edges);
  }
}

}  // namespace

Wave RenderEffect(const Value& recipe) {
  Wave wave;
  for (const std::string& text : Split(recipe.Text(), ';')) {
    const Layer layer = ParseLayer(text, recipe);
    for (int round = 0; round < layer["times"]; ++round) {
      for (int i = 0; i < std::ssize(layer.notes); ++i) {
        // With step=0 the notes sound together. With at=0.1, every=0.5 and step=0.06, the second
        // note of the second round starts at 0.66 s.
        AddNote(wave, layer, layer.notes[i], layer["at"] + round * layer["every"] + i * layer["step"]);
      }
    }
  }
  return wave;
}

}  // namespace tunora::content
