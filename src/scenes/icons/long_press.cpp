/*
 * Adds up frame times while a press is held and reports the press once, when it reaches one
 * second. Begin and End bracket a press; Update has to run each frame, as it also times how long
 * clicks stay blocked.
 */
#include "scenes/icons/long_press.h"

namespace tunora {

void LongPress::Begin() { m_isPressing = true; }

void LongPress::End() {
  m_isPressing = false;
  m_pressingSec = 0;
}

bool LongPress::Update(float seconds, bool isWanted) {
  // While a long press is not wanted, the time so far stands still but is not cleared.
  if (m_isPressing && isWanted) m_pressingSec += seconds;
  const bool becameLong = m_pressingSec >= LONG_PRESS_SECONDS;
  if (becameLong) {
    // Ending the press here keeps a finger that stays down from being reported again before the
    // next Begin.
    End();
    m_isDisableClick = true;
    m_disableClickSec = 0;
  }
  if (m_isDisableClick) {
    m_disableClickSec += seconds;
    m_isDisableClick = m_disableClickSec < DISABLE_CLICK_SECONDS;
  }
  return becameLong;
}

}  // namespace tunora
