#include "engine/graphics/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// At a sharp corner the band reaches out at most this many half-widths.
constexpr float LONGEST_MITRE = 2;
constexpr float SHORTEST_SEGMENT = 1e-5f;

Vec2 LeftOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

/// From a point of the line to the left edge of a band of half-width 1.
Vec2 Mitre(const std::vector<Vec2>& points, size_t i) {
  if (i == 0) return LeftOf(points[0], points[1]);
  const Vec2 before = LeftOf(points[i - 1], points[i]);
  if (i + 1 == points.size()) return before;
  const Vec2 mean = (before + LeftOf(points[i], points[i + 1])) / 2.f;
  return glm::length(mean) * LONGEST_MITRE < 1 ? before : mean / glm::dot(mean, mean);
}

}  // namespace

DESCRIBE(LineRenderer) {
  FIELD("points", m_points);
  FIELD("world_space", m_worldSpace);
  FIELD("start_width", m_startWidth);
  FIELD("end_width", m_endWidth);
  FIELD("start_color", m_startColor);
  FIELD("end_color", m_endColor);
}

void LineRenderer::SetWidths(float start, float end) {
  m_startWidth = start;
  m_endWidth = end;
}

void LineRenderer::SetColors(const engine::Color& start, const engine::Color& end) {
  m_startColor = start;
  m_endColor = end;
}

void LineRenderer::Draw(Painter& painter) const {
  const std::vector<Vec2> points = DistinctWorldPoints();
  if (points.size() < 2) return;
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i)
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));

  // Each cross-section has a vertex on the line too, which keeps the texture's middle straight where the band tapers.
  Mesh mesh;
  for (uint32_t i = 0; i < points.size(); ++i) {
    const float t = distances[i] / distances.back();
    const Vec2 toEdge = Mitre(points, i) * Lerp(m_startWidth, m_endWidth, t) / 2.f;
    for (float side : {-1.f, 0.f, 1.f}) {
      mesh.vertices.push_back(
          {points[i] + toEdge * side, {t, (side + 1) / 2}, m_color * Lerp(m_startColor, m_endColor, t)});
    }
    if (i == 0) continue;
    for (uint32_t corner : {3 * i - 3, 3 * i - 2}) {
      mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + 4, corner, corner + 4, corner + 3});
    }
  }
  painter.PlaceInWorld();
  painter.Draw(mesh, nullptr, m_material);
}

std::vector<Vec2> LineRenderer::DistinctWorldPoints() const {
  std::vector<Vec2> points;
  for (const Vec3& given : m_points) {
    const Vec2 point = m_worldSpace ? given : GetTransform().TransformPoint(given);
    if (points.empty() || glm::distance(points.back(), point) > SHORTEST_SEGMENT) points.push_back(point);
  }
  return points;
}

}  // namespace engine
