#pragma once

#include "engine/core/component.h"

namespace engine {

/// Where an object is: a position, rotation and scale in 3D, and a rectangle that hangs from its parent's by anchors.
/// With the defaults (anchors and pivot in the middle, no size) it is a plain 3D transform. y points up.
class Transform final : public Component {
  COMPONENT(Transform, Component);

 public:
  /// Of the pivot, in the parent's space.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  /// Keeps z.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_at.z)); }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// About z, in degrees, anticlockwise.
  float LocalRotation() const { return m_rotation; }
  void SetLocalRotation(float degrees);
  /// About x, y and z, in degrees; applied in the order z, x, y.
  Vec3 LocalEulerAngles() const { return {m_tilt, m_rotation}; }
  void SetLocalEulerAngles(Vec3 degrees);

  /// Of the pivot, from its place between the anchors.
  Vec2 AnchoredPosition() const { return m_at; }
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors; the size itself when they are in one point.
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return GetRect().size; }
  void SetSize(Vec2 size);
  /// Fractions of the parent's rectangle.
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  /// Of the bottom left corner from the lower anchor, and of the top right corner from the upper one.
  Vec2 OffsetMin() const { return Vec2(m_at) - m_sizeDelta * m_pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Makes the rectangle follow all of its parent's.
  void Stretch();
  /// In this object's own space, where the pivot is the origin.
  const Rect& GetRect() const;

  const Mat4& LocalToWorld() const;
  Vec3 WorldPosition() const { return LocalToWorld()[3]; }
  void SetWorldPosition(Vec3 position);
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis that is scaled to nothing (z often is) counts as unscaled.
  Vec3 InverseTransformPoint(Vec3 world) const;

  void OnFieldsChanged() override;

 private:
  friend class GameObject;

  struct WorldPlacement {
    Vec3 position;
    Vec3 scale;
    float rotation;
    Vec2 size;
  };
  WorldPlacement GetWorldPlacement() const;
  void SetWorldPlacement(const WorldPlacement& placement);

  const Transform* ParentTransform() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  Mat4 LocalMatrix(Vec3 scale) const;
  template <class T>
  void Change(T& field, T value);
  void MarkMoved();
  void Recalculate() const;

  Vec3 m_at;
  Vec2 m_sizeDelta;
  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec3 m_scale{1};
  float m_rotation = 0;
  Vec2 m_tilt;

  /// When set, it is set in all descendants too.
  mutable bool m_isStale = true;
  mutable Rect m_rect;
  mutable Mat4 m_localToWorld;
};

}  // namespace engine
