/*
 * Raises the click signal on submit while the button is usable.
 */
#include "engine/widgets/button.h"

namespace engine {

DESCRIBE(Button) { FIELD("on_click", m_onClick); }

void Button::OnSubmit() {
  if (IsUsable()) m_onClick.Emit();
}

}  // namespace engine
