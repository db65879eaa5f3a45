/*
 * Expands a compact score source into a flat list of notes timed in steps. The tempo and the band
 * are read first, then each name in the form adds a section right after the one before it. A
 * section's chords set its length, and its parts are lines of words that repeat until that length
 * is filled, with chord tones looked up step by step. Notes are gathered part by part and sorted
 * by time only at the end. Faults are reported on the value that caused them.
 */
#include "content/tool/sound/score.h"

#include "content/tool/sound/wave.h"
#include "engine/format/strings.h"

namespace tunora::content {
namespace {

constexpr int OCTAVE = 12;
constexpr int CRASH_KEY = 49;
// A player's index in the band is also its channel in score_synth.cpp, so nine players take 0 to 8
// and stay clear of the drum channel, 9.
constexpr size_t MAX_PLAYERS = 9;

const std::map<char, int> DRUM_KEYS = {{'k', KICK_KEY}, {'s', SNARE_KEY}, {'r', 37}, {'p', 39}, {'h', 42},
                                       {'o', 46},       {'c', CRASH_KEY}, {'y', 51}, {'t', 50}, {'m', 47},
                                       {'l', 43},       {'b', 54},        {'z', 70}};
// Semitones above the root. KeysOf picks numbered tones from the first three entries, so a shape
// needs at least three; a fourth is heard only through "x". The transparent comparison allows a
// lookup by string_view.
const std::map<std::string, std::vector<int>, std::less<>> CHORD_SHAPES = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"M7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
const std::map<std::string, Lesson> LESSONS = {{"", Lesson::Anything},
                                               {"rest", Lesson::Rest},
                                               {"taps", Lesson::Taps},
                                               {"holds", Lesson::Holds},
                                               {"flicks", Lesson::Flicks}};
// Any other key in a section is taken for a player's name, so a new setting has to be listed here
// or ReadSection will look for it in the band.
const std::set<std::string> SECTION_KEYS = {"like", "chords", "fill", "shift", "peak", "special", "lesson"};

struct Token {
  int step;
  int length;
  std::string text;
};

/// Bars parted by "|", each divided evenly among its words. "-" ties to the word before, and "." is a rest.
struct Line {
  // In the bar "C4 - . E4" a word lasts 4 steps: C4 starts at 0 and lasts 8, and E4 starts at 12.
  explicit Line(const Value& value) : source(value) {
    for (const std::string& bar : Split(value.Text(), '|')) {
      const std::vector<std::string> words = Words(bar);
      if (words.empty() || STEPS_PER_BAR % words.size() != 0) value.Fail("a bar has 1, 2, 4, 8 or 16 words: " + bar);
      for (const std::string& word : words) Add(word, STEPS_PER_BAR / static_cast<int>(words.size()));
    }
    // Rests go only after the whole line is read, since a tie may lengthen a rest. They still
    // count in `steps`.
    std::erase_if(tokens, [](const Token& token) { return token.text == "."; });
  }

  void Add(const std::string& word, int length) {
    // A new word starts with no length, and the lines below then lengthen it just as they do for a
    // tie.
    if (word != "-") tokens.push_back({steps, 0, word});
    if (tokens.empty()) source.Fail("a line cannot start with a tie");
    tokens.back().length += length;
    steps += length;
  }

  Value source;
  std::vector<Token> tokens;
  int steps = 0;
};

struct Chord {
  int root;
  std::vector<int> shape;
};

/// The chord of every step.
std::vector<Chord> ParseChords(const Value& value) {
  const Line line(value);
  std::vector<Chord> chords;
  for (const Token& token : line.tokens) {
    // The root is taken off the front, and what remains names the shape: "Am7" leaves "m7".
    std::string_view rest = token.text;
    const std::optional<int> root = TakePitchClass(rest);
    const auto shape = CHORD_SHAPES.find(rest);
    if (!root || shape == CHORD_SHAPES.end()) value.Fail("unknown chord " + token.text);
    // One entry for each step lets Repeat index the chords by step.
    chords.insert(chords.end(), token.length, {*root, shape->second});
  }
  // Rests were dropped from the tokens but not from the step count, so a difference means that
  // there was one.
  if (std::ssize(chords) != line.steps) value.Fail("chords cannot rest");
  return chords;
}

/// The pitch nearest to the middle of the player's octave (from G below its C), so that chords move by small steps.
int InRegister(int pitchClass, const Player& player) {
  constexpr int BELOW = 5;
  // For octave 4 the result runs from 55 to 66: C gives 60, F sharp 66, and G drops to 55.
  return OCTAVE * (player.octave + 1) + (pitchClass + BELOW + OCTAVE) % OCTAVE - BELOW;
}

/// A note's name, drum letters, "x" for the chord, or its tones by number: 1, 3, 5, 8, 10 and 12, joined by "+".
std::vector<int> KeysOf(const std::string& word, const Chord& chord, const Player& player, const Value& source) {
  static const std::map<std::string, int> TONES = {{"1", 0}, {"3", 1}, {"5", 2}, {"8", 3}, {"10", 4}, {"12", 5}};
  std::vector<int> keys;
  if (player.IsDrums()) {
    for (const char letter : word) {
      if (!DRUM_KEYS.contains(letter)) source.Fail("unknown drum in " + word);
      keys.push_back(DRUM_KEYS.at(letter));
    }
  } else if (word == "x") {
    // Each tone is brought into the register by itself, so the chord may be inverted: F major in
    // octave 4 becomes 65, 57 and 60.
    for (const int interval : chord.shape) keys.push_back(InRegister(chord.root + interval, player));
  } else if (const std::optional<int> key = ParseKey(word)) {
    keys.push_back(*key);
  } else {
    for (const std::string& number : Split(word, '+')) {
      if (!TONES.contains(number)) source.Fail("unknown note " + word);
      const int tone = TONES.at(number);
      // Only the root is brought into the register, and the tones stack above it. "10" is tone 4,
      // the third plus an octave: over C in octave 4 that is 60 + 4 + 12 = 76.
      keys.push_back(InRegister(chord.root, player) + chord.shape[tone % 3] + tone / 3 * OCTAVE);
    }
  }
  return keys;
}

// Good for one Read, as the score builds up in a member. It keeps references to both values, which
// must outlive it.
class ScoreReader {
 public:
  ScoreReader(const Value& source, const Value& patterns) : m_source(source), m_patterns(patterns) {}

  Score Read() {
    m_score.bpm = m_source["bpm"].Int();
    if (m_score.bpm <= 0) m_source["bpm"].Fail("the tempo must be positive");
    // The band comes before the form, because parts find their players in it.
    for (const auto& [name, player] : m_source["band"].Members()) ReadPlayer(name, player);
    for (const Value& name : m_source["form"].Items()) ReadSection(name);
    // Score::Steps and Score::SectionAt rely on there being a last section.
    if (m_score.sections.empty()) m_source["form"].Fail("the form is empty");
    std::ranges::stable_sort(m_score.notes, {}, &ScoreNote::step);
    return m_score;
  }

 private:
  using Keys = std::map<std::string, Value>;

  void ReadPlayer(const std::string& name, const Value& player) {
    player.AllowKeys({"program", "volume", "pan", "octave", "transpose"});
    if (m_score.band.size() == MAX_PLAYERS) player.Fail("the band is too large");
    m_score.band.push_back({name, player.Get("program", 0).Int(), player.Get("volume", 100).Int(),
                            player.Get("pan", 0).Int(), player.Get("octave", 4).Int(),
                            player.Get("transpose", 0).Int()});
  }

  /// A section's own keys over those of the earlier section that it is `like`.
  Keys KeysOfSection(const Value& name) const {
    // Holds sections with their inherited keys already merged in, so a chain of `like` works, but
    // only towards earlier sections.
    std::map<std::string, Keys> sections;
    for (const auto& [sectionName, section] : m_source["sections"].Members()) {
      Keys keys;
      if (const Value* like = section.Find("like")) {
        if (!sections.contains(like->Text())) like->Fail("no earlier section is called " + like->Text());
        keys = sections[like->Text()];
      }
      for (const auto& [key, value] : section.Members()) keys[key] = value;
      if (sectionName == name.Text()) return keys;
      sections[sectionName] = keys;
    }
    name.Fail("no section is called " + name.Text());
  }

  void ReadSection(const Value& name) {
    Keys keys = KeysOfSection(name);
    // Reading a missing key through [] leaves an empty entry in the map, which the loop over the
    // parts has to skip.
    if (keys["chords"].IsNull()) name.Fail("the section has no chords");
    if (!LESSONS.contains(keys["lesson"].Text())) keys["lesson"].Fail("unknown lesson");
    m_chords = ParseChords(keys["chords"]);
    m_shift = keys["shift"].IsNull() ? 0 : keys["shift"].Int();
    const int start = m_score.sections.empty() ? 0 : m_score.Steps();
    // The section must be in place before its parts are added, because they take their start from
    // the last section.
    m_score.sections.push_back({name.Text(), start, start + static_cast<int>(m_chords.size()), keys["peak"].IsTruthy(),
                                keys["special"].IsTruthy(), LESSONS.at(keys["lesson"].Text())});
    const Value fill = keys["fill"];
    for (const auto& [key, part] : keys) {
      if (SECTION_KEYS.contains(key) || part.IsNull()) continue;
      const auto player = std::ranges::find(m_score.band, key, &Player::name);
      if (player == m_score.band.end()) part.Fail(key + " is not in the band");
      // A part may name another key of the section, to play the same line as that player. This is
      // followed once, not through a chain.
      const auto doubled = keys.find(part.Text());
      AddPart(static_cast<int>(player - m_score.band.begin()), doubled == keys.end() ? part : doubled->second, fill);
    }
  }

  void AddPart(int player, const Value& part, const Value& fill) {
    const int steps = static_cast<int>(m_chords.size());
    const bool isDrums = m_score.band[player].IsDrums();
    // The fill replaces the last bar of the drums: in a section of 64 steps it starts at 48.
    const int fillStart = isDrums && !fill.IsNull() ? steps - STEPS_PER_BAR : steps;
    Repeat(player, part, 0, fillStart);
    if (fillStart < steps) Repeat(player, fill, fillStart, steps);
    const ScoreSection& section = m_score.sections.back();
    if (isDrums && section.isPeak) m_score.notes.push_back({section.start, STEPS_PER_BEAT, CRASH_KEY, player});
  }

  void Repeat(int playerIndex, const Value& part, int from, int to) {
    // A part is either the name of a shared pattern or the line itself.
    const Value* named = m_patterns.Find(part.Text());
    const Line line(named ? *named : part);
    const Player& player = m_score.band[playerIndex];
    // A drum's key selects an instrument, not a pitch, so it is not shifted.
    const int shift = player.IsDrums() ? 0 : m_shift + player.transpose;
    // A line of 3 bars in a section of 4 starts again at step 48 and is cut off after one bar.
    for (int round = from; round < to; round += line.steps) {
      for (const Token& token : line.tokens) {
        const int step = round + token.step;
        if (step >= to) break;
        // The chord is the one at the note's start, so a note tied over a change keeps its first
        // chord.
        for (const int key : KeysOf(token.text, m_chords[step], player, line.source)) {
          const int length = std::min(token.length, to - step);
          m_score.notes.push_back({m_score.sections.back().start + step, length, key + shift, playerIndex});
        }
      }
    }
  }

  const Value& m_source;
  const Value& m_patterns;
  Score m_score;
  // Of the section being read.
  std::vector<Chord> m_chords;
  int m_shift = 0;
};

}  // namespace

Score Score::Parse(const Value& source, const Value& patterns) { return ScoreReader(source, patterns).Read(); }

const ScoreSection& Score::SectionAt(int step) const {
  // Finds the first section that ends after the step, so a step on a boundary belongs to the later
  // section. Steps past the end get the last one.
  const auto found = std::ranges::upper_bound(sections, step, {}, &ScoreSection::end);
  return found == sections.end() ? sections.back() : *found;
}

Score Score::Excerpt(const ScoreSection& section) const {
  // The peak, special and lesson marks are left at their defaults.
  Score excerpt{.bpm = bpm, .band = band, .sections = {{.name = section.name, .end = section.end - section.start}}};
  for (ScoreNote note : notes) {
    // Notes need no trimming at the end, since Repeat has already cut them to their section.
    if (note.step < section.start || note.step >= section.end) continue;
    note.step -= section.start;
    excerpt.notes.push_back(note);
  }
  return excerpt;
}

}  // namespace tunora::content
