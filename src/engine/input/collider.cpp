/*
 * Finds the enabled colliders at a world point. OnEnable and OnDisable keep a shared list, which
 * AllAt filters by layer and then by Contains. Contains takes the point into the object's local
 * space and leaves the outline to ShapeContains.
 */
#include "engine/input/collider.h"

namespace engine {
namespace {

std::vector<Ref<Collider>> s_enabled;

}  // namespace

DESCRIBE(Collider) { FIELDS(m_offset); }
DESCRIBE(BoxCollider) { FIELDS(m_size); }
DESCRIBE(CircleCollider) { FIELDS(m_radius); }
DESCRIBE(PolygonCollider) { FIELDS(m_points); }

std::vector<Ref<Collider>> Collider::AllAt(Vec2 worldPoint, uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : s_enabled) {
    // One bit per layer: a mask of 5 takes layers 0 and 2.
    const bool isOnLayer = (layerMask >> collider->Owner().Layer()) & 1;
    if (isOnLayer && collider->Contains(worldPoint)) found.push_back(collider);
  }
  // Stable, so colliders at the same z keep the order of the list.
  std::ranges::stable_sort(found, {}, [](const Ref<Collider>& each) { return each->GetTransform().WorldPosition().z; });
  return found;
}

Ref<Collider> Collider::At(Vec2 worldPoint, uint32_t layerMask) {
  const std::vector<Ref<Collider>> found = AllAt(worldPoint, layerMask);
  return found.empty() ? nullptr : found.front();
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Transform& transform = GetTransform();
  const Vec3 scale = transform.WorldScale();
  // A flattened object has no inverse transform.
  if (scale.x == 0 || scale.y == 0) return false;
  // The point borrows the object's own z, so depth does not affect the test.
  return ShapeContains(Vec2(transform.InverseTransformPoint({worldPoint, transform.WorldPosition().z})) - m_offset);
}

void Collider::OnEnable() { s_enabled.emplace_back(this); }

void Collider::OnDisable() {
  std::erase_if(s_enabled, [this](const Ref<Collider>& collider) { return !collider || collider == this; });
}

bool BoxCollider::ShapeContains(Vec2 point) const {
  return std::abs(point.x) <= m_size.x / 2 && std::abs(point.y) <= m_size.y / 2;
}

bool CircleCollider::ShapeContains(Vec2 point) const { return glm::length(point) <= m_radius; }

// A ray from a point inside crosses the outline an odd number of times.
bool PolygonCollider::ShapeContains(Vec2 point) const {
  bool isInside = false;
  for (size_t i = 0; i < m_points.size(); ++i) {
    const Vec2 from = m_points[i];
    const Vec2 to = m_points[(i + 1) % m_points.size()];
    // Skips edges wholly on one side of the ray, level ones included, so the division below is
    // never by zero.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    // For a point (1, 1), the edge from (2, 0) to (4, 2) crosses at x = 3, to its right, and flips
    // the result.
    if (point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
  }
  return isInside;
}

}  // namespace engine
