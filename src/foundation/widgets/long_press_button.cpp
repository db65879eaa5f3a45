/*
 * Counts down while the button is held and emits each time the wait runs out. The flag set there
 * keeps the closing click silent, until the next press clears it.
 */
#include "foundation/widgets/long_press_button.h"

#include "engine/core/time.h"

namespace tunora {

DESCRIBE(LongPressButton) {
  FIELD("on_press", m_event);
  FIELDS(m_longPressTime, m_invokeInterval);
}

void LongPressButton::PressDown() {
  m_isPressing = true;
  m_isInvokedEvent = false;
  m_waitTime = m_longPressTime;
}

void LongPressButton::Click() {
  if (!m_isInvokedEvent) m_event.Emit();
}

void LongPressButton::OnUpdate() {
  if (!m_isPressing || !m_repeats) return;
  m_waitTime -= Time::Delta();
  if (m_waitTime > 0) return;
  m_isInvokedEvent = true;
  m_waitTime = m_invokeInterval;
  m_event.Emit();
}

}  // namespace tunora
