#include "scenes/icons/ui_icon.h"

#include "engine/widgets/button.h"

namespace tunora {

DESCRIBE(UIIcon) { ACTIONS(CallOnClick); }

void UIIcon::OnCreate() {
  Super::OnCreate();
  if (!m_onClick) SetOnClick(nullptr);
}

void UIIcon::SetOnClick(Action<> callback) {
  m_onClick = std::move(callback);
  if (const auto button = GetComponent<Button>()) button->SetEnabled(static_cast<bool>(m_onClick));
}

void UIIcon::CallOnClick() {
  // A copy, since the handler may replace itself.
  if (const Action<> handler = m_onClick) handler();
}

}  // namespace tunora
