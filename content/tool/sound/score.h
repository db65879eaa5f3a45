#pragma once

#include <string>
#include <vector>

#include "content/tool/value.h"

namespace tunora::content {

/// Scores count time in steps, which are sixteenth notes.
inline constexpr int STEPS_PER_BEAT = 4;
inline constexpr int STEPS_PER_BAR = 16;

/// General MIDI percussion.
inline constexpr int KICK_KEY = 36;
inline constexpr int SNARE_KEY = 38;

/// A member of the band.
struct Player {
  std::string name;
  int program = 0;
  int volume = 100;
  /// From -63 (left) to 63.
  int pan = 0;
  /// The octave in which chord tones are played.
  int octave = 4;
  int transpose = 0;

  bool IsDrums() const { return name == "drums"; }
  bool IsTune() const { return name == "tune"; }
};

struct ScoreNote {
  int step;
  int length;
  int key;
  /// Index into Score::band.
  int player;
};

/// What the easy chart of a teaching song asks for in a section.
enum class Lesson { Anything, Rest, Taps, Holds, Flicks };

struct ScoreSection {
  std::string name;
  int start = 0;
  int end = 0;
  /// The high points of the song get more notes at once.
  bool isPeak = false;
  bool hasSpecial = false;
  Lesson lesson = Lesson::Anything;
};

/// A piece of music with its patterns written out. The format is in docs/sound.md.
struct Score {
  /// `patterns` is the map of named patterns that scores share. Faults are SourceErrors.
  static Score Parse(const Value& source, const Value& patterns);

  int Steps() const { return sections.back().end; }
  double Seconds(int steps) const { return steps * 60.0 / (bpm * STEPS_PER_BEAT); }
  const ScoreSection& SectionAt(int step) const;
  /// One section as a piece of its own.
  Score Excerpt(const ScoreSection& section) const;

  int bpm = 120;
  std::vector<Player> band;
  std::vector<ScoreSection> sections;
  /// In order of time.
  std::vector<ScoreNote> notes;
};

}  // namespace tunora::content
