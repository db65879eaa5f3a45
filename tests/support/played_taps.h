#pragma once

#include "server/vo/play_vo.h"

namespace tunora {

/// Of the songs of the sample's tables, the fewest notes.
inline constexpr int SHORTEST_SONG_NOTES = 58;

/// A tap log that a play of a song with that many notes could have sent: first the hits of its combo, then bad taps,
/// each adding its share of the score that the play gained on top of `fromScore`, a bad tap a tenth of a hit's.
inline std::vector<TapLogVO> PlayedTaps(int fromScore, int toScore, int combo, int notes) {
  constexpr int SSS = 1;
  constexpr int BAD = 4;
  constexpr int64_t HIT_WEIGHT = 10;
  constexpr int64_t BAD_WEIGHT = 1;
  const auto weightOf = [combo](int note) { return note < combo ? HIT_WEIGHT : BAD_WEIGHT; };
  int64_t total = 0;
  for (int note = 0; note < notes; ++note) total += weightOf(note);
  std::vector<TapLogVO> taps;
  int64_t weighed = 0;
  for (int note = 0; note < notes; ++note) {
    weighed += weightOf(note);
    const int64_t gained = int64_t{toScore - fromScore} * weighed / total;
    taps.push_back({.time = 1000 * (note + 1),
                    .eval = note < combo ? SSS : BAD,
                    .id = note,
                    .score = fromScore + static_cast<int>(gained),
                    .combo = note < combo ? note + 1 : 0});
  }
  return taps;
}

}  // namespace tunora
