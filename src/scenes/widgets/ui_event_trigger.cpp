/*
 * Passes each pointer event on to the callback stored for it and drops the event data, since the
 * callbacks take no arguments.
 */
#include "scenes/widgets/ui_event_trigger.h"

#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(UIEventTrigger) {}

void UIEventTrigger::OnPointerDown(const PointerEvent&) { Utils::CallCopy(m_down); }

void UIEventTrigger::OnPointerUp(const PointerEvent&) { Utils::CallCopy(m_up); }

void UIEventTrigger::OnPointerClick(const PointerEvent&) { Utils::CallCopy(m_click); }

void UIEventTrigger::OnPointerEnter(const PointerEvent&) { Utils::CallCopy(m_enter); }

void UIEventTrigger::OnPointerExit(const PointerEvent&) { Utils::CallCopy(m_exit); }

}  // namespace tunora
