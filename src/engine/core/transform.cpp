/*
 * Places an object relative to its parent's rect through anchors, pivot, size, scale and rotation.
 * Setters only store fields and mark the subtree stale; the rect and the world matrix are worked
 * out when GetRect or LocalToWorld next asks, parents first. World-space setters convert their
 * values to the parent's space and then use the local ones.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Used for divisors, so that an axis scaled to 0 is divided by 1 and yields no infinity or NaN.
Vec3 ZerosAsOnes(Vec3 scale) { return glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

}  // namespace

DESCRIBE(Transform) {
  FIELD("at", m_at);
  FIELD("size", m_sizeDelta);
  FIELD("anchor_min", m_anchorMin);
  FIELD("anchor_max", m_anchorMax);
  FIELD("pivot", m_pivot);
  FIELD("scale", m_scale);
  FIELD("rotation", m_rotation);
  FIELD("tilt", m_tilt);
}

template <class T>
void Transform::Change(T& field, T value) {
  // The exchange returns the old value, so setting an equal one leaves the cached results of the
  // subtree valid.
  if (std::exchange(field, value) != value) MarkMoved();
}

Vec3 Transform::LocalPosition() const { return m_at + Vec3(AnchorPoint(), 0); }

void Transform::SetLocalPosition(Vec3 position) { Change(m_at, position - Vec3(AnchorPoint(), 0)); }

void Transform::SetLocalScale(Vec3 scale) { Change(m_scale, scale); }

void Transform::SetLocalRotation(float degrees) { Change(m_rotation, degrees); }

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  Change(m_tilt, Vec2(degrees));
  Change(m_rotation, degrees.z);
}

void Transform::SetAnchoredPosition(Vec2 position) { Change(m_at, Vec3(position, m_at.z)); }

void Transform::SetSizeDelta(Vec2 sizeDelta) { Change(m_sizeDelta, sizeDelta); }

void Transform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().size * (m_anchorMax - m_anchorMin)); }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Change(m_anchorMin, min);
  Change(m_anchorMax, max);
}

void Transform::SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Needs the size delta set just above. Offsets of 10 and -10 give a delta of -20, and with pivot
  // 0.5 a position of 10 - 10 = 0.
  SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Transform::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

const Rect& Transform::GetRect() const {
  Recalculate();
  return m_rect;
}

const Mat4& Transform::LocalToWorld() const {
  Recalculate();
  return m_localToWorld;
}

void Transform::SetWorldPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Vec3 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldScale() * m_scale : m_scale;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform();
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  // At scale 1 the upper 3x3 part is a pure rotation, whose transpose is its inverse. The steps of
  // LocalMatrix are undone in reverse: position, rotation, then scale.
  const Vec3 unrotated = glm::transpose(glm::mat3(LocalMatrix(Vec3(1)))) * (inParent - LocalPosition());
  return unrotated / ZerosAsOnes(m_scale);
}

void Transform::OnFieldsChanged() {
  Super::OnFieldsChanged();
  // Fields may have been written without going through Change, so the cached results are dropped
  // here.
  MarkMoved();
}

Transform::WorldPlacement Transform::GetWorldPlacement() const {
  float rotation = 0;
  // Sums the rotations about z only; tilt is not part of a placement.
  for (const Transform* node = this; node; node = node->ParentTransform()) rotation += node->m_rotation;
  return {WorldPosition(), WorldScale(), rotation, Size()};
}

void Transform::SetWorldPlacement(const WorldPlacement& placement) {
  const Transform* parent = ParentTransform();
  // World scale is a product down the chain, so it is divided by the parent's: 3 under a parent at
  // 2 becomes 1.5.
  SetLocalScale(parent ? placement.scale / ZerosAsOnes(parent->WorldScale()) : placement.scale);
  SetLocalRotation(placement.rotation - (parent ? parent->GetWorldPlacement().rotation : 0));
  SetSize(placement.size);
  SetWorldPosition(placement.position);
}

const Transform* Transform::ParentTransform() const {
  const GameObject* parent = Owner().m_parent;
  return parent ? parent->m_transform : nullptr;
}

Rect Transform::ParentRect() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->GetRect() : Rect();
}

// The pivot picks a point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the way
// across the parent's rect.
Vec2 Transform::AnchorPoint() const { return ParentRect().PointAt(glm::mix(m_anchorMin, m_anchorMax, m_pivot)); }

Mat4 Transform::LocalMatrix(Vec3 scale) const {
  Mat4 matrix(1);
  // Each later step multiplies on the right, so a point is scaled first, then turned about z, x
  // and y, and moved last.
  matrix[3] = Vec4(LocalPosition(), 1);
  if (m_tilt.y != 0) matrix = glm::rotate(matrix, glm::radians(m_tilt.y), Vec3(0, 1, 0));
  if (m_tilt.x != 0) matrix = glm::rotate(matrix, glm::radians(m_tilt.x), Vec3(1, 0, 0));
  if (m_rotation != 0) matrix = glm::rotate(matrix, glm::radians(m_rotation), Vec3(0, 0, 1));
  return glm::scale(matrix, scale);
}

void Transform::MarkMoved() {
  // Below a stale node everything is stale already, since Recalculate refreshes the parent before
  // it clears a child's flag. The walk can therefore stop here.
  if (std::exchange(m_isStale, true)) return;
  for (const auto& child : Owner().m_children) child->m_transform->MarkMoved();
}

void Transform::Recalculate() const {
  if (!m_isStale) return;
  const Vec2 size = ParentRect().size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  // The pivot is the origin of the rect's own space: a width of 100 with pivot 0.25 runs from -25
  // to 75.
  m_rect = {-size * m_pivot, size};
  const Transform* parent = ParentTransform();
  m_localToWorld = parent ? parent->LocalToWorld() * LocalMatrix(m_scale) : LocalMatrix(m_scale);
  m_isStale = false;
}

}  // namespace engine
