#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Scrollbar;

/// What happens at the ends: the content gives and springs back, stops dead, or goes on.
NAMED_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Moves its content within a viewport by finger, wheel and scrollbar, and lets it coast. A derived class that
/// overrides a hook or handler calls this one's.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
  COMPONENT(ScrollView, Component);

 public:
  Ref<Transform> Content() const { return m_content; }
  void SetContent(Ref<Transform> content) { m_content = std::move(content); }
  /// Its own transform unless another is given.
  Transform& Viewport() const { return m_viewport ? *m_viewport : GetTransform(); }
  Ref<Scrollbar> HorizontalScrollbar() const { return m_horizontalBar; }
  Ref<Scrollbar> VerticalScrollbar() const { return m_verticalBar; }

  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool scrolls) { m_horizontal = scrolls; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool scrolls) { m_vertical = scrolls; }
  ScrollMovement Movement() const { return m_movement; }
  void SetMovement(ScrollMovement movement) { m_movement = movement; }
  void SetInertia(bool coasts) { m_inertia = coasts; }

  /// 0 shows the content's left or bottom end, 1 its right or top end. Setting one lays the content out first, so it
  /// holds for rows that were added a moment ago.
  Vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);

  /// Of the content, in units a second.
  Vec2 Velocity() const { return m_velocity; }
  void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
  void StopMovement();
  bool IsDragging() const { return m_draggingPointer.has_value(); }
  /// Whether the content moves by itself: it coasts, follows the wheel, or springs back from beyond an end.
  bool IsGliding() const;
  /// Lays the content out and fits the bars to it now. It also happens in every frame.
  void Rebuild();

  /// With the normalised position, in each frame in which the content has moved or changed its size.
  Signal<Vec2>& OnValueChanged() { return m_onValueChanged; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
  Rect ContentBounds() const;
  /// The way back to within the ends, were the content moved by `shift` first.
  Vec2 Overshoot(Vec2 shift = {}) const;
  void MoveContentBy(Vec2 shift);
  void ScrollTo(int axis, float position);
  void Coast(int axis, float seconds);
  void FollowWheel(float seconds);
  void UpdateBars();

  Ref<Transform> m_content;
  Ref<Transform> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
  ScrollMovement m_movement = ScrollMovement::Elastic;
  bool m_inertia = true;
  /// The share of its speed that coasting content keeps after a second.
  float m_deceleration = 0.135f;
  Ref<Scrollbar> m_horizontalBar;
  Ref<Scrollbar> m_verticalBar;
  /// A bar is hidden while all of the content is in view.
  bool m_hidesBars = true;
  Signal<Vec2> m_onValueChanged;

  Vec2 m_velocity;
  /// What the wheel has asked for and the content has not yet covered.
  Vec2 m_wheelShift;
  std::optional<int> m_draggingPointer;
  Vec2 m_dragStartPointer;
  Vec2 m_dragStartContent;
  Vec2 m_lastPosition;
  Rect m_lastBounds;
  bool m_isUpdatingBars = false;
};

}  // namespace engine
