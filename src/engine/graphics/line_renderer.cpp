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

/// Adds five vertices across the band, and joins them to the five before. The band fades out over its last pixel, which
/// smooths its edges; the vertex in the middle keeps the texture straight where it tapers.
void AddCrossSection(Mesh& mesh, const Vertex& middle, Vec2 left, float halfWidth, float halfFade) {
  constexpr uint32_t ACROSS = 5;
  const auto add = [&](float side, float distance, float opacity) {
    mesh.vertices.push_back({middle.position + left * side * distance, middle.uv + Vec2(0, side / 2),
                             middle.color.WithAlpha(middle.color.a * opacity)});
  };
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  add(-1, halfWidth + halfFade, 0);
  add(-1, halfWidth - halfFade, 1);
  add(0, 0, 1);
  add(1, halfWidth - halfFade, 1);
  add(1, halfWidth + halfFade, 0);
  if (first == 0) return;
  for (uint32_t i = first; i + 1 < first + ACROSS; ++i) {
    mesh.indices.insert(mesh.indices.end(), {i - ACROSS, i + 1 - ACROSS, i + 1, i - ACROSS, i + 1, i});
  }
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

  painter.PlaceInWorld();
  const float halfPixel = 0.5f / painter.ToPixels().Scale();
  Mesh mesh;
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = distances[i] / distances.back();
    const float halfWidth = Lerp(m_startWidth, m_endWidth, t) / 2;
    const Vertex middle{points[i], {t, 0.5f}, m_color * Lerp(m_startColor, m_endColor, t)};
    AddCrossSection(mesh, middle, Mitre(points, i), halfWidth, std::min(halfPixel, halfWidth));
  }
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
