/*
 * Scrolls in normalized positions, where 1 is the top of the list and 0 its end, and keeps the
 * optional scrollbar in step.
 */
#include "screens/story/menu/scroll_set_postion.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace tunora {

DESCRIBE(ScrollSetPostion) {
  REQUIRED_FIELDS(m_ScrollRect, m_Content);
  FIELDS(m_ScrollBar, m_LayoutGroup);
}

void ScrollSetPostion::SetPos(const Ref<Transform>& row) {
  m_ScrollRect->Rebuild();
  SetPosition(1);
  if (row) SetCenterItem(row);
}

void ScrollSetPostion::SetCenterItem(const Ref<Transform>& row) {
  const float height = m_Content->GetTransform().Size().y;
  if (height <= 0) return;
  // With height 1000, a row at y -300 of height 100 and top padding 20, this gives -200, then
  // -220, and so position 0.78. Values above 0 count as the top.
  float bottom = row->AnchoredPosition().y + row->Size().y;
  if (m_LayoutGroup) bottom -= m_LayoutGroup->Padding().top;
  SetPosition(std::clamp(std::min(bottom, 0.f) / height + 1, 0.f, 1.f));
}

void ScrollSetPostion::SetPosition(float position) {
  m_ScrollRect->SetVerticalNormalizedPosition(position);
  if (m_ScrollBar) m_ScrollBar->SetValue(position);
}

}  // namespace tunora
