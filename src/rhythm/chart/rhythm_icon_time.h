#pragma once

#include <algorithm>
#include <cstdint>

namespace tunora {

namespace PathPointParams {
inline constexpr int NUM_SPAWNPOINTS = 4;
inline constexpr int NUM_PATHPOINTS_TO_TARGET = 32;
inline constexpr int NUM_PATHPOINTS_TO_OUTSIDE = 8;
}  // namespace PathPointParams

namespace RhythmIconTime {

// Seconds for which a note is in view before it is due.
inline constexpr float TimeToTapPointMin2 = 0.6f;
inline constexpr float TimeToTapPointMin = 0.8f;
inline constexpr float TimeToTapPointMax = 5.2f;
/// The units of a chart source in a beat.
inline constexpr int TicksPerBeat = 12;

/// For the speed setting's rate: 0 to 1 are the ordinary speeds, fastest first, and those above them are faster still.
constexpr float GetTimeToTapPoint(float rate) {
  const auto between = [](float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); };
  return rate > 1 ? between(TimeToTapPointMin2, TimeToTapPointMin, rate - 1.1f)
                  : between(TimeToTapPointMin, TimeToTapPointMax, rate);
}

/// A note of exactly one unit is short; any other is held.
constexpr bool IsSixteenNote(int division, int64_t ticks) { return ticks == division / TicksPerBeat; }

}  // namespace RhythmIconTime
}  // namespace tunora
