/*
 * Both classes keep a cover in step with a button: CommonButton checks itself every update,
 * ButtonCover waits for SetCover.
 */
#include "scenes/widgets/button_helpers.h"

namespace tunora {

DESCRIBE(CommonButton) { FIELDS(m_DisableCover); }

void CommonButton::OnUpdate() {
  if (m_DisableCover) m_DisableCover->SetActive(!Interactable());
}

DESCRIBE(ButtonCover) { REQUIRED_FIELDS(m_Button, m_Cover); }

void ButtonCover::SetCover(bool cover) {
  m_Button->SetEnabled(!cover);
  m_Cover->SetActive(cover);
}

}  // namespace tunora
