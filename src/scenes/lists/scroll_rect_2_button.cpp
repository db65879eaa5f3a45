/*
 * Adds page counting and tap detection to the scroll view's own drag handling. The page index is
 * worked out anew from the content's position on a drag, on a change of the vertical scrollbar and
 * on both ways of placing the content. A page height takes precedence over a page width.
 */
#include "scenes/lists/scroll_rect_2_button.h"

#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollbar.h"

namespace tunora {

DESCRIBE(ScrollRect2Button) { FIELDS(DRAG_DIST, m_PageHeight, m_PageWidth); }

void ScrollRect2Button::OnStart() {
  Super::OnStart();
  if (const auto bar = VerticalScrollbar()) bar->OnValueChanged().Add(this, [this](float) { UpdatePageIndex(); });
}

int ScrollRect2Button::PageMaxIndex() const {
  const Vec2 size = Content()->Size();
  // Whole pages only: a content 1000 high with pages of 300 gives 3.
  if (m_PageHeight > 0) return static_cast<int>(size.y / m_PageHeight);
  return m_PageWidth > 0 ? static_cast<int>(size.x / m_PageWidth) : 0;
}

void ScrollRect2Button::ResetPosition() {
  Vec2 position = Content()->AnchoredPosition();
  (m_PageHeight <= 0 && (m_PageWidth > 0 || Horizontal()) ? position.x : position.y) = 0;
  Content()->SetAnchoredPosition(position);
  StopMovement();
  UpdatePageIndex();
}

void ScrollRect2Button::BeforePosition(float x, float y, float z) {
  Content()->SetLocalPosition(Vec3(x, y, z));
  StopMovement();
  UpdatePageIndex();
}

void ScrollRect2Button::UpdatePageIndex() {
  // From the content's anchors, so that the start is 0 wherever the viewport has its pivot.
  const Vec2 position = Content()->AnchoredPosition();
  if (m_PageHeight > 0) {
    // A page begun counts as reached: with pages of 300, y = 300 gives 1 and y = 310 gives 2. With
    // neither size set, the index stays as SetPageIndex left it.
    m_PageIndex = static_cast<int>(std::ceil(position.y / m_PageHeight));
  } else if (m_PageWidth > 0) {
    m_PageIndex = static_cast<int>(std::ceil(position.x / m_PageWidth));
  }
}

void ScrollRect2Button::OnBeginDrag(const PointerEvent& event) {
  Super::OnBeginDrag(event);
  m_IsDrag = true;
  m_DragStartPos = event.position;
}

void ScrollRect2Button::OnDrag(const PointerEvent& event) {
  Super::OnDrag(event);
  UpdatePageIndex();
}

void ScrollRect2Button::OnEndDrag(const PointerEvent& event) {
  Super::OnEndDrag(event);
  m_IsDrag = false;
  const Vec2 way = event.position - m_DragStartPos;
  // Measures from start to end, not along the path: a way of (6, 7) is about 9.2 and passes for a
  // tap at the default of 10, while (6, 8) is exactly 10 and doesn't.
  if (std::hypot(way.x, way.y) >= DRAG_DIST || !event.pressedObject) return;
  if (event.pressedObject->GetComponent<Button>()) EventSystem::Send(event.pressedObject, PointerEventKind::Submit);
}

}  // namespace tunora
