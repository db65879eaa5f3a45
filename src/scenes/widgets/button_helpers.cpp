#include "scenes/widgets/button_helpers.h"

namespace tunora {

DESCRIBE(CommonButton) { FIELDS(m_DisableCover); }

void CommonButton::OnUpdate() {
  if (m_DisableCover) m_DisableCover->SetActive(!Interactable());
}

}  // namespace tunora
