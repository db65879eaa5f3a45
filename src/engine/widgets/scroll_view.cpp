/*
 * Moves the content by changing its anchored position, from drags, the wheel, the bars or its own
 * speed. Handlers for the wheel only store a wanted shift, while OnDrag moves the content at once;
 * OnLateUpdate then works off the wheel and coasts, or measures the finger's speed during a drag.
 * ContentBounds and Overshoot, both in the viewport's space, decide where the ends are. Each late
 * update finishes by fitting the bars and reporting a change of bounds.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/graphics/raycast.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scrollbar.h"

namespace engine {
namespace {

constexpr float WHEEL_STEP = 90;
constexpr float REST_SPEED = 1;
constexpr float REST_DISTANCE = 0.01f;
constexpr float RUBBER_STIFFNESS = 0.55f;
// Rates of approach, per second.
constexpr float SPRING_RATE = 20;
constexpr float WHEEL_RATE = 22;
constexpr float SPEED_SMOOTHING = 14;

/// How far the content follows a finger that is `pull` beyond the end: less and less, and never a whole view.
float RubberStretch(float pull, float viewSize) {
  if (viewSize <= 0) return 0;
  // In a view of 200, a pull of 100 gives 200 - 200 / 1.275, about 43.
  return std::copysign(viewSize - viewSize / (std::abs(pull) * RUBBER_STIFFNESS / viewSize + 1), pull);
}

}  // namespace

DESCRIBE(ScrollView) {
  FIELDS(m_content, m_viewport, m_horizontal, m_vertical, m_movement, m_inertia, m_deceleration, m_horizontalBar,
         m_verticalBar, m_hidesBars);
  FIELD("on_scroll", m_onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position(0, 1);
  if (!m_content) return position;
  const Rect view = Viewport().GetRect();
  const Rect bounds = ContentBounds();
  for (const int axis : {0, 1}) {
    const float hidden = bounds.size[axis] - view.size[axis];
    // Content from -300 to 200 in a view from 0 to 200 hides 300, all of it below, which gives 300
    // / 300 = 1. An axis with nothing hidden keeps its default, left or top.
    if (hidden > REST_DISTANCE) position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }

void ScrollView::SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

bool ScrollView::IsGliding() const {
  if (!m_content || m_draggingPointer) return false;
  if (m_wheelShift != Vec2()) return true;
  const Vec2 overshoot = m_movement == ScrollMovement::Elastic ? Overshoot() : Vec2();
  return std::ranges::any_of(std::array{0, 1}, [&](int axis) {
    return Scrolls(axis) && (m_velocity[axis] != 0 || std::abs(overshoot[axis]) > REST_DISTANCE);
  });
}

void ScrollView::StopMovement() { m_velocity = m_wheelShift = {}; }

void ScrollView::Rebuild() {
  if (!m_content) return;
  Layout::Rebuild(m_content->Owner());
  UpdateBars();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!m_content || m_draggingPointer) return;
  m_draggingPointer = event.pointerId;
  // The pointer's place before this event's movement, so that this movement counts towards the
  // drag too.
  m_dragStartPointer = ScreenToLocal(Viewport(), event.position - event.delta);
  m_dragStartContent = m_lastPosition = m_content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_content || m_draggingPointer != event.pointerId) return;
  // Measured from the start of the drag, not from the last event, so the rubber's resistance is
  // not applied to its own result.
  const Vec2 wanted = m_dragStartContent + ScreenToLocal(Viewport(), event.position) - m_dragStartPointer;
  Vec2 shift = wanted - m_content->AnchoredPosition();
  const Vec2 overshoot = Overshoot(shift);
  // This takes the content exactly to the end; the elastic case then lets it back out by the
  // damped part of the pull.
  shift += overshoot;
  if (m_movement == ScrollMovement::Elastic) {
    for (const int axis : {0, 1}) shift[axis] -= RubberStretch(overshoot[axis], Viewport().Size()[axis]);
  }
  MoveContentBy(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (m_draggingPointer == event.pointerId) m_draggingPointer.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!m_content || m_draggingPointer) return;
  m_velocity = {};
  m_wheelShift += (m_vertical ? Vec2(0, -WHEEL_STEP) : Vec2(WHEEL_STEP, 0)) * event.notches;
}

void ScrollView::OnCreate() {
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar> bar = axis == 0 ? m_horizontalBar : m_verticalBar;
    if (!bar) continue;
    bar->OnValueChanged().Add(this, [this, axis](float value) {
      // UpdateBars sets the bars' values too. Without the flag that would come back here, and
      // ScrollTo would stop the coasting.
      if (!m_isUpdatingBars) ScrollTo(axis, value);
    });
  }
}

void ScrollView::OnDisable() {
  m_draggingPointer.reset();
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!m_content || seconds <= 0) return;

  if (!m_draggingPointer) {
    FollowWheel(seconds);
    for (const int axis : {0, 1}) Coast(axis, seconds);
  } else if (m_inertia) {
    const Vec2 speed = (m_content->AnchoredPosition() - m_lastPosition) / seconds;
    // At 60 frames a second each frame's speed weighs about 0.23, which evens out jerks of the
    // finger. The clamp keeps a long frame from overshooting the measured speed.
    m_velocity = Lerp(m_velocity, speed, Clamp01(seconds * SPEED_SMOOTHING));
  }
  m_lastPosition = m_content->AnchoredPosition();

  UpdateBars();
  const Rect bounds = ContentBounds();
  if (std::exchange(m_lastBounds, bounds) != bounds) m_onValueChanged.Emit(NormalizedPosition());
}

// In the viewport's space, and by local placements only, so that it holds while a dialog is scaled to nothing. Content
// that is smaller than the view counts as filling it, and so rests at the side of its pivot.
Rect ScrollView::ContentBounds() const {
  Rect bounds = m_content->GetRect();
  for (Ref<GameObject> object = m_content->GetObject(); object && object != &Viewport().Owner();
       object = object->Parent()) {
    const Vec2 scale = object->GetTransform().LocalScale();
    bounds = {bounds.min * scale + Vec2(object->GetTransform().LocalPosition()), bounds.size * scale};
  }
  // Content 60 high in a view of 100 with its pivot at the top grows by 40 downwards. The bounds
  // are thus never smaller than the view.
  const Vec2 spare = glm::max(Viewport().Size() - bounds.size, 0.f);
  return {bounds.min - spare * m_content->Pivot(), bounds.size + spare};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  if (m_movement == ScrollMovement::Unrestricted) return {};
  const Rect view = Viewport().GetRect();
  const Rect bounds = ContentBounds();
  // Negative for a gap at the left or bottom, positive for one at the right or top. As the bounds
  // fill at least the view, one axis cannot have both. Content ending at 50 in a view ending at
  // 100 yields 50.
  return glm::min(view.min - bounds.min - shift, 0.f) + glm::max(view.Max() - bounds.Max() - shift, 0.f);
}

void ScrollView::MoveContentBy(Vec2 shift) {
  m_content->SetAnchoredPosition(m_content->AnchoredPosition() + shift * Vec2(m_horizontal, m_vertical));
}

void ScrollView::ScrollTo(int axis, float position) {
  if (!m_content || !std::isfinite(position)) return;
  Layout::Rebuild(m_content->Owner());
  const Rect view = Viewport().GetRect();
  const Rect bounds = ContentBounds();
  Vec2 at = m_content->AnchoredPosition();
  // NormalizedPosition solved for the content's place. The position is not clamped here, so values
  // outside 0 to 1 lead beyond an end.
  at[axis] += view.min[axis] - position * (bounds.size[axis] - view.size[axis]) - bounds.min[axis];
  m_content->SetAnchoredPosition(at);
  m_velocity[axis] = m_wheelShift[axis] = 0;
}

void ScrollView::Coast(int axis, float seconds) {
  float& speed = m_velocity[axis];
  if (!Scrolls(axis)) {
    speed = 0;
    return;
  }
  Vec2 shift;
  const float overshoot = Overshoot()[axis];
  if (m_movement == ScrollMovement::Elastic && std::abs(overshoot) > REST_DISTANCE) {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float decay = std::exp(-SPRING_RATE * seconds);
    const float pull = (speed - SPRING_RATE * overshoot) * seconds;
    // The content stands at -overshoot from its end, and (pull - overshoot) * decay is what
    // remains of that after the frame. From rest at an overshoot of 50, a frame of 0.05 seconds
    // moves it by 50 - 100 * 0.368, about 13.
    shift[axis] = overshoot + (pull - overshoot) * decay;
    speed = (speed - SPRING_RATE * pull) * decay;
  } else {
    // The power makes the loss independent of the frame rate: two half frames slow it as much as
    // one whole.
    speed = m_inertia ? speed * std::pow(m_deceleration, seconds) : 0;
    if (std::abs(speed) < REST_SPEED) speed = 0;
    shift[axis] = speed * seconds;
    const float excess = Overshoot(shift)[axis];
    if (m_movement == ScrollMovement::Clamped && excess != 0) {
      shift[axis] += excess;
      speed = 0;
    }
  }
  MoveContentBy(shift);
}

void ScrollView::FollowWheel(float seconds) {
  if (m_wheelShift == Vec2()) return;
  // Cuts the pending shift at the ends, so the wheel does not stretch elastic content.
  m_wheelShift += Overshoot(m_wheelShift);
  // The last unit is taken whole; an exponential approach alone would linger, and IsGliding would
  // stay true.
  const Vec2 shift = m_wheelShift * (glm::length(m_wheelShift) < 1 ? 1 : 1 - std::exp(-WHEEL_RATE * seconds));
  m_wheelShift -= shift;
  MoveContentBy(shift);
}

void ScrollView::UpdateBars() {
  const Vec2 view = Viewport().Size();
  const Vec2 content = ContentBounds().size;
  // Beyond an end the handle shrinks: a view of 100 over content of 400, overshot by 20, shows 80
  // / 400 = 0.2 instead of 0.25.
  const Vec2 shown = view - glm::abs(Overshoot());
  const Vec2 position = NormalizedPosition();
  m_isUpdatingBars = true;
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar> bar = axis == 0 ? m_horizontalBar : m_verticalBar;
    if (!bar) continue;
    if (m_hidesBars) bar->SetActive(content[axis] > view[axis] + 1);
    bar->SetSize(shown[axis] / content[axis]);
    RunGuarded([&] { bar->SetValue(position[axis]); });
  }
  m_isUpdatingBars = false;
}

}  // namespace engine
