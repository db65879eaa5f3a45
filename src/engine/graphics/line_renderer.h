#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

/// A band through a list of points, tapering evenly along its length. The material's texture runs along it in u.
/// Widths are world units, whatever the object's scale.
class LineRenderer : public Renderer {
  COMPONENT(LineRenderer, Renderer);

 public:
  const std::vector<Vec3>& Positions() const { return m_points; }
  void SetPositions(std::vector<Vec3> points) { m_points = std::move(points); }
  /// Whether the points are in the world rather than in the object's space.
  void SetUseWorldSpace(bool world) { m_worldSpace = world; }
  float StartWidth() const { return m_startWidth; }
  float EndWidth() const { return m_endWidth; }
  void SetWidths(float start, float end);
  /// These multiply the colour.
  void SetColors(const engine::Color& start, const engine::Color& end);

  void Draw(Painter& painter) const override;

 private:
  std::vector<Vec2> DistinctWorldPoints() const;

  std::vector<Vec3> m_points;
  bool m_worldSpace = false;
  float m_startWidth = 1;
  float m_endWidth = 1;
  engine::Color m_startColor{1, 1, 1, 1};
  engine::Color m_endColor{1, 1, 1, 1};
};

}  // namespace engine
