/*
 * Polls for a slot and takes it in the same test; an abort is tested first, since counting up from
 * -1 would end it.
 */
#include "foundation/async/async_semaphore.h"

namespace tunora {

Until AsyncSemaphore::Wait() const {
  return {[gate = *this] { return gate.IsAborted() || !gate.IsWaiting(); }};
}

bool AsyncSemaphore::IsWaiting() const {
  if (*m_num >= m_maxNum) return true;
  ++*m_num;
  return false;
}

}  // namespace tunora
