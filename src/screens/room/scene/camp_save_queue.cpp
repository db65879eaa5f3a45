/*
 * Ask, Frame and Saved drive one state machine: an ask restarts the countdown, Frame turns its end
 * into a run, and Saved starts the follow-up run or empties the queue.
 */
#include "screens/room/scene/camp_save_queue.h"

#include <utility>

namespace tunora {

void CampSaveQueue::Ask(Action<> callback) {
  if (m_runs == 0 || m_state == State::SAVE_STATE_EXEC) ++m_runs;
  m_waiting.push_back(std::move(callback));
  m_state = State::SAVE_STATE_EXEC_WAIT;
  m_quietFrames = QUIET_FRAMES;
}

void CampSaveQueue::Frame() {
  if (m_holds > 0 || m_state != State::SAVE_STATE_EXEC_WAIT) return;
  if (m_quietFrames > 0) {
    --m_quietFrames;
    return;
  }
  m_state = State::SAVE_STATE_EXEC;
  if (!m_running && m_runs > 0) Start();
}

void CampSaveQueue::Start() {
  m_running = true;
  if (m_run) m_run();
}

void CampSaveQueue::Saved() {
  m_running = false;
  if (m_runs > 0) --m_runs;
  if (m_runs > 0) {
    if (m_state == State::SAVE_STATE_EXEC) Start();
    return;
  }
  // List and state are reset before the callbacks run, so a callback that calls Ask again begins a
  // new round.
  const std::vector<Action<>> waiting = std::exchange(m_waiting, {});
  m_state = State::SAVE_STATE_NONE;
  for (const Action<>& callback : waiting) {
    if (callback) callback();
  }
}

}  // namespace tunora
