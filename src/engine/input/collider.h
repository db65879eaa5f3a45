#pragma once

#include "engine/core/component.h"

namespace engine {

/// A flat shape in the world that can be asked for by point. It follows its object's transform.
class Collider : public Component {
  COMPONENT(Collider, Component);

 public:
  static constexpr uint32_t ALL_LAYERS = ~0u;

  /// The enabled colliders at a world point, nearest (lowest) z first.
  static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint, uint32_t layerMask = ALL_LAYERS);
  /// The first of them, or none.
  static Ref<Collider> At(Vec2 worldPoint, uint32_t layerMask = ALL_LAYERS);

  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }
  bool Contains(Vec2 worldPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The point is measured from the offset.
  virtual bool ShapeContains(Vec2 point) const = 0;

 private:
  Vec2 m_offset;
};

class BoxCollider : public Collider {
  COMPONENT(BoxCollider, Collider);

 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }

 private:
  bool ShapeContains(Vec2 point) const override;

  Vec2 m_size{1};
};

class CircleCollider : public Collider {
  COMPONENT(CircleCollider, Collider);

 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }

 private:
  bool ShapeContains(Vec2 point) const override;

  float m_radius = 0.5f;
};

/// One closed outline, which need not be convex.
class PolygonCollider : public Collider {
  COMPONENT(PolygonCollider, Collider);

 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }

 private:
  bool ShapeContains(Vec2 point) const override;

  std::vector<Vec2> m_points;
};

}  // namespace engine
