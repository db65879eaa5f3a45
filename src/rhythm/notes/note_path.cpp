#include "rhythm/notes/note_path.h"

namespace tunora {
namespace {

/// How far the path first bends away from its target.
constexpr float GenerateQuadPathPointsY = 1.3f;  // a factor of the height to the target

}  // namespace

NotePath::NotePath(Vec3 start, Vec3 target) {
  for (int step = 0; step <= LAST_STEP; ++step) {
    const float d = static_cast<float>(step) / TARGET_STEP;
    Vec3 way = (target - start) * (d * d);
    way.y *= (1 + GenerateQuadPathPointsY) * d - GenerateQuadPathPointsY;
    m_points[step] = start + way;
  }
}

Vec3 NotePath::At(float step) const {
  if (step >= LAST_STEP) return m_points.back();
  const int whole = static_cast<int>(step);
  return Lerp(m_points.at(whole), m_points.at(whole + 1), step - static_cast<float>(whole));
}

}  // namespace tunora
