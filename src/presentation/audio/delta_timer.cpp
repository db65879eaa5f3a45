/*
 * Adds up the time its owner passes in, reports it as a fraction, then calls the finish action and
 * clears itself.
 */
#include "presentation/audio/delta_timer.h"

namespace tunora {

void DeltaTimer::Play(float seconds, Action<float> updateFunc, Action<> finishFunc) {
  // A refused call leaves a timer that is already running untouched.
  if (seconds <= 0 || (!updateFunc && !finishFunc)) return;
  m_currentTime = 0;
  m_limitTime = seconds;
  m_updateAction = std::move(updateFunc);
  m_finishAction = std::move(finishFunc);
}

void DeltaTimer::Play(float seconds, Action<> finishFunc) { Play(seconds, {}, std::move(finishFunc)); }

// Assigning a fresh timer also drops the actions and what they captured; a zero limit makes Update
// return at once.
void DeltaTimer::Cancel() { *this = {}; }

void DeltaTimer::Update(float deltaTime) {
  if (deltaTime <= 0 || m_limitTime <= 0) return;
  m_currentTime += deltaTime;
  const bool isOver = m_currentTime >= m_limitTime;
  // The actions are copied because they may restart or cancel the timer.
  if (const auto update = m_updateAction) update(isOver ? 1 : m_currentTime / m_limitTime);
  if (!isOver) return;
  if (const auto finish = m_finishAction) finish();
  Cancel();
}

}  // namespace tunora
