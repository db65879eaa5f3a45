#pragma once

#include <array>

#include "engine/core/math.h"
#include "rhythm/chart/rhythm_icon_time.h"

namespace tunora {

/// The way from a spawn point to a lane's target and a little beyond. A note hangs back, and then speeds up.
class NotePath {
 public:
  static constexpr int TARGET_STEP = PathPointParams::NUM_PATHPOINTS_TO_TARGET;
  static constexpr int LAST_STEP = TARGET_STEP + PathPointParams::NUM_PATHPOINTS_TO_OUTSIDE - 1;

  NotePath() = default;
  NotePath(Vec3 start, Vec3 target);

  Vec3 operator[](int step) const { return m_points.at(step); }
  /// Between the steps too. It stops at the last one.
  Vec3 At(float step) const;

 private:
  std::array<Vec3, LAST_STEP + 1> m_points{};
};

using NotePaths = std::array<NotePath, PathPointParams::NUM_SPAWNPOINTS>;

}  // namespace tunora
