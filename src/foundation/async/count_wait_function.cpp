/*
 * Counts calls down and runs the action on the one that finds 1 left; calls after that go below
 * zero and do nothing.
 */
#include "foundation/async/count_wait_function.h"

#include "foundation/utils/utils.h"

namespace tunora {

CountWaitFunction CountWaitFunction::Create(int count, Action<> action) {
  CountWaitFunction function;
  *function.m_state = {count, std::move(action)};
  return function;
}

void CountWaitFunction::Execute() const {
  if (m_state->count-- == 1) Utils::Call(std::exchange(m_state->action, nullptr));
}

}  // namespace tunora
