/*
 * Turns a pointer's drag into steps along one axis and then into a glide that dies away. OnDrag
 * reports each step and adds it up, OnEndDrag makes the first inertia from the total, and each
 * UpdateDragMove reports the inertia and shrinks it until EndMove. In Mode::NOT these handlers do
 * nothing.
 */
#include "scenes/input/drag_move_base_view.h"

#include "engine/graphics/raycast.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(DragMoveBaseView) { FIELDS(Attenuation, FirstInertiaCoef, OmittedInertia); }

void DragMoveBaseView::SetDragMode(Mode mode, Action<float> dragMove, Action<float> dragEnd, Action<float> inertiaMove,
                                   Action<> moveEnd, Action<const PointerEvent&> eventData) {
  m_mode = mode;
  m_dragMove = std::move(dragMove);
  m_dragEnd = std::move(dragEnd);
  m_inertiaMove = std::move(inertiaMove);
  m_moveEnd = std::move(moveEnd);
  m_eventData = std::move(eventData);
}

void DragMoveBaseView::OnPointerDown(const PointerEvent& event) {
  if (m_mode == Mode::NOT) return;
  Utils::CallCopy(m_eventData, event);
  // A press during a glide stops it and reports its end.
  if (m_inertia != 0) EndMove();
}

void DragMoveBaseView::OnBeginDrag(const PointerEvent& event) {
  if (m_mode == Mode::NOT) return;
  Utils::CallCopy(m_eventData, event);
  m_flick = 0;
  m_inertia = 0;
}

void DragMoveBaseView::OnDrag(const PointerEvent& event) {
  if (m_mode == Mode::NOT) return;
  Utils::CallCopy(m_eventData, event);
  // In the view's own units, so that what it moves keeps up with the finger on a screen of any size.
  const Vec2 delta = ScreenToLocalDelta(GetTransform(), event.position, event.delta);
  const float step = m_mode == Mode::ModeX ? delta.x : delta.y;
  Utils::CallCopy(m_dragMove, step);
  m_flick += step;
}

void DragMoveBaseView::OnEndDrag(const PointerEvent& event) {
  if (m_mode == Mode::NOT) return;
  // The total counts direction, so 30 forward and 10 back leave 20. A total of 0 starts no glide.
  m_inertia = m_flick * FirstInertiaCoef;
  Utils::CallCopy(m_eventData, event);
  Utils::CallCopy(m_dragEnd, std::exchange(m_flick, 0));
}

void DragMoveBaseView::UpdateDragMove() {
  if (m_mode == Mode::NOT || m_inertia == 0) return;
  Utils::CallCopy(m_inertiaMove, m_inertia);
  // Shrunk after it is reported: with Attenuation 0.5 and OmittedInertia 1, an inertia of 8
  // reports 8, 4 and 2, then ends.
  m_inertia *= Attenuation;
  if (std::abs(m_inertia) <= OmittedInertia) EndMove();
}

void DragMoveBaseView::EndMove() {
  m_inertia = 0;
  Utils::CallCopy(m_moveEnd);
}

}  // namespace tunora
