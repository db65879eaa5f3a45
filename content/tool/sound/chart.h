#pragma once

#include "content/tool/sound/score.h"
#include "engine/core/named_enum.h"

namespace tunora::content {

inline constexpr int LANE_COUNT = 4;

/// Numbered as in the music table.
NAMED_ENUM(ChartDifficulty, Easy = 1, Normal, Hard, Expert);
/// Named as in a chart's text.
NAMED_ENUM(NoteType, Normal, UpFlick, DownFlick, LeftFlick, RightFlick, Special, LeftSlide, RightSlide);

struct ChartNote {
  int step = 0;
  /// In steps; 0 for a short note. A long note's flick comes at its end.
  int hold = 0;
  int lane = 0;
  NoteType type = NoteType::Normal;
};

/// The notes of one difficulty, which fall on the tune and the drums of a score and follow the tune's rise and fall.
/// Two fingers are always enough, and nothing else is asked of the player during a flick or a slide.
struct Chart {
  static Chart Derive(const Score& score, ChartDifficulty difficulty);

  /// A long note counts at both ends.
  int MaxCombo() const;
  /// The chart source that the play reads.
  std::string Text() const;

  int bpm = 0;
  /// In order of time.
  std::vector<ChartNote> notes;
};

}  // namespace tunora::content
