/*
 * Passes clicks on the two arrows to the callbacks given in Setup, and shows or hides the pair
 * through a canvas group.
 */
#include "scenes/paging/arrows.h"

#include "engine/graphics/canvas_group.h"
#include "engine/widgets/button.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(Arrows) {
  FIELDS(m_canvasGroup, m_rightArrowButton, m_leftArrowButton);
  ACTIONS(OnClickRightArrow, OnClickLeftArrow);
}

void Arrows::Setup(Action<> onClickRightArrowCallback, Action<> onClickLeftArrowCallback) {
  m_onClickRightArrowCallback = std::move(onClickRightArrowCallback);
  m_onClickLeftArrowCallback = std::move(onClickLeftArrowCallback);
}

void Arrows::OnClickRightArrow() { Utils::CallCopy(m_onClickRightArrowCallback); }

void Arrows::OnClickLeftArrow() { Utils::CallCopy(m_onClickLeftArrowCallback); }

void Arrows::Show() {
  SetActive(true);
  SetVisible(true);
}

void Arrows::SetVisible(bool isVisible) {
  // Without an assigned group, one on this object serves; if there is none either, visibility
  // stays unchanged.
  const Ref<CanvasGroup> group = m_canvasGroup ? m_canvasGroup : GetComponent<CanvasGroup>();
  if (!group) return;
  group->SetAlpha(isVisible ? 1 : 0);
  // Alpha alone would leave invisible buttons that still take taps and cover what lies behind
  // them.
  group->SetInteractable(isVisible);
  group->SetBlocksRaycasts(isVisible);
}

void Arrows::SetEnableRightArrow(bool active) {
  // Either button may be left unassigned, and the call then does nothing.
  if (m_rightArrowButton) m_rightArrowButton->SetActive(active);
}

void Arrows::SetEnableLeftArrow(bool active) {
  if (m_leftArrowButton) m_leftArrowButton->SetActive(active);
}

}  // namespace tunora
