/*
 * Fixes a number's digits from the units up while the next digit rolls in front of them.
 */
#include "scenes/indicators/num_counter_anim.h"

#include "engine/core/time.h"

namespace tunora {
namespace {

constexpr float STEPS_PER_SECOND = 150;

}  // namespace

NumCounterAnim::NumCounterAnim(int id, int target, int digitCount) : m_index(id) {
  // 42 with three places is stored as 2, 4, 0.
  for (int place = 0; place < digitCount; ++place, target /= 10) m_targetValue.push_back(target % 10);
}

int NumCounterAnim::NumUpdate() {
  if (m_nowDigit == m_targetValue.size()) return FINISHED;
  m_showValue += engine::Time::Delta() * STEPS_PER_SECOND;
  if (static_cast<int>(m_showValue) >= m_targetValue[m_nowDigit]) {
    ++m_nowDigit;
    m_showValue = 0;
  }
  int number = static_cast<int>(m_showValue);
  // For 42, with the 2 fixed and the next digit at 3, this gives 3 * 10 + 2 = 32.
  for (size_t place = m_nowDigit; place-- > 0;) number = number * 10 + m_targetValue[place];
  return number;
}

}  // namespace tunora
