/*
 * Turns a written line into chirped syllables by adding up sine waves. RenderVoice cuts the line
 * at its punctuation, AddPhrase gives each vowel a pitch and a length, and AddSyllable plays a
 * cycle from VowelCycle along a gliding pitch. They all append to one Wave and draw from one Noise
 * seeded by the line and the speaker's key, so an extra draw anywhere changes everything after it.
 */
#include "content/tool/sound/voice_synth.h"

#include <numbers>

namespace tunora::content {
namespace {

constexpr double PI = std::numbers::pi;
constexpr int CYCLE_SIZE = 1024;
constexpr std::string_view PHRASE_ENDS = ",.!?";
constexpr std::string_view BREATHY_CONSONANTS = "cfhkpst";

/// The first two resonances of each vowel, in Hz.
const std::map<char, std::array<double, 2>> VOWELS = {
    {'a', {800, 1250}}, {'e', {520, 1900}}, {'i', {330, 2400}}, {'o', {500, 880}}, {'u', {350, 1000}}};

struct Syllable {
  char vowel;
  bool isBreathy;
  double seconds;
  double fromKey;
  double toKey;
};

/// One cycle of the vowel at that pitch, peaking at 1.
std::vector<float> VowelCycle(char vowel, double frequency, double brightness) {
  constexpr double HIGHEST = 3500;
  constexpr double BANDWIDTH = 170;
  // The extra value repeats the start of the cycle, so that interpolating from index 1023 can read
  // index 1024.
  Wave cycle{.values = std::vector<float>(CYCLE_SIZE + 1)};
  for (int harmonic = 1; harmonic * frequency < HIGHEST; ++harmonic) {
    // Keeps the fundamental audible even when no resonance is near it.
    double gain = harmonic == 1 ? 0.7 : 0;
    for (const double resonance : VOWELS.at(vowel)) {
      // Adds 1 at the resonance itself and 0.5 at 170 Hz to either side.
      gain += 1 / (1 + std::pow((harmonic * frequency - resonance * brightness) / BANDWIDTH, 2));
    }
    for (int i = 0; i <= CYCLE_SIZE; ++i) {
      cycle.values[i] += static_cast<float>(gain / std::sqrt(harmonic) * std::sin(2 * PI * harmonic * i / CYCLE_SIZE));
    }
  }
  cycle.ScalePeakTo(1);
  return cycle.values;
}

void AddSyllable(Wave& wave, const Syllable& syllable, const Speaker& speaker, Noise& noise) {
  constexpr double BREATH_SECONDS = 0.02;
  const std::vector<float> cycle = VowelCycle(syllable.vowel, KeyFrequency(syllable.fromKey), speaker.brightness);
  const int64_t length = ToSamples(syllable.seconds);
  double phase = 0;
  for (int64_t i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    const double progress = time / syllable.seconds;
    // Starts 1.5 semitones low and closes most of the gap within the first 20 to 40 ms.
    const double scoop = -1.5 * std::exp(-time * 60);
    const double key = std::lerp(syllable.fromKey, syllable.toKey, progress) + scoop + 0.15 * std::sin(time * 38);
    // The phase is accumulated, not computed from the time, so that a changing pitch causes no
    // jumps in the wave.
    phase = std::fmod(phase + KeyFrequency(key) / SAMPLE_RATE * CYCLE_SIZE, CYCLE_SIZE);
    const int index = static_cast<int>(phase);
    const double tone = std::lerp(cycle[index], cycle[index + 1], phase - index);
    // Zero at both ends, which avoids clicks between syllables, and widest about a third of the
    // way through.
    const double opening = std::pow(std::sin(PI * std::pow(progress, 0.65)), 2);
    const bool isBreath = syllable.isBreathy && time < BREATH_SECONDS;
    const double breath = isBreath ? 0.06 * noise.Next() * std::sin(PI * time / BREATH_SECONDS) : 0;
    wave.values.push_back(static_cast<float>(tone * opening + breath));
  }
}

void AddPause(Wave& wave, double seconds) { wave.values.resize(wave.values.size() + ToSamples(seconds)); }

void AddPhrase(Wave& wave, std::string_view phrase, char ending, const Speaker& speaker, Noise& noise) {
  const double lift = ending == '!' ? 2.5 : ending == '.' ? -0.5 : 0;
  const double lastBend = ending == '?' ? 5 : ending == '!' ? 2 : ending == '.' ? -3 : 0.5;
  const size_t lastVowel = phrase.find_last_of("aeiou");
  for (size_t i = 0; i < phrase.size(); ++i) {
    // The space that follows a comma is skipped, because the phrase before it has already ended in
    // a pause.
    if (phrase[i] == ' ' && i > 0) AddPause(wave, 0.3 / speaker.pace);
    if (!VOWELS.contains(phrase[i])) continue;
    const bool isLast = i == lastVowel;
    // Rounding moves the voice in whole semitones: a lilt of 2 gives steps from -2 to 2.
    const double key = speaker.key + lift + std::round(speaker.lilt * noise.Next());
    const Syllable syllable{.vowel = phrase[i],
                            .isBreathy = i > 0 && BREATHY_CONSONANTS.find(phrase[i - 1]) != std::string_view::npos,
                            .seconds = (isLast ? 2 : 1 + 0.15 * noise.Next()) / speaker.pace,
                            .fromKey = key,
                            .toKey = key + (isLast ? lastBend : -0.5)};
    AddSyllable(wave, syllable, speaker, noise);
  }
  AddPause(wave, 0.8 / speaker.pace);
}

}  // namespace

Wave RenderVoice(const Speaker& speaker, const std::string& line) {
  Wave wave;
  Noise noise(std::accumulate(line.begin(), line.end(), static_cast<uint32_t>(speaker.key)) * 2654435761u);
  for (size_t start = 0; start < line.size();) {
    const size_t end = std::min(line.find_first_of(PHRASE_ENDS, start), line.size());
    // Without closing punctuation `end` is the line's size, where a std::string yields '\0'; the
    // phrase then ends as it would at a comma.
    AddPhrase(wave, std::string_view(line).substr(start, end - start), line[end], speaker, noise);
    start = end + 1;
  }
  wave.ScalePeakTo(0.6f);
  return wave;
}

}  // namespace tunora::content
