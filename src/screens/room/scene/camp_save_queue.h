#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fwd.h"

namespace tunora {

/// The room's save queue. A save goes out after three quiet frames, so that a burst of edits makes one request; a save
/// asked while a run awaits its answer makes one more run after that answer, so that the later change is saved once.
/// The callbacks of the asks run once the queue has run empty.
class CampSaveQueue {
 public:
  enum class State { SAVE_STATE_NONE, SAVE_STATE_EXEC_WAIT, SAVE_STATE_EXEC };
  static constexpr int QUIET_FRAMES = 3;

  /// What sends a save; the queue is told of its end by Saved(). Without it the queue sends nothing.
  void SetRun(Action<> run) { m_run = std::move(run); }
  bool HasRun() const { return static_cast<bool>(m_run); }
  /// `callback` (may be empty) runs once the queue has run empty.
  void Ask(Action<> callback);
  // Holds on the countdown.
  void Hold() { ++m_holds; }
  void Release() { m_holds = std::max(m_holds - 1, 0); }
  /// Once a frame: counts the quiet frames down, then starts a run unless one awaits its answer.
  void Frame();
  /// The run that went out is saved: the next starts, or the callbacks run.
  void Saved();
  State GetState() const { return m_state; }

 private:
  void Start();

  Action<> m_run;
  /// The runs still to make, the one that awaits its answer among them.
  int m_runs = 0;
  std::vector<Action<>> m_waiting;
  State m_state = State::SAVE_STATE_NONE;
  int m_quietFrames = 0;
  int m_holds = 0;
  /// A run awaits its answer.
  bool m_running = false;
};

}  // namespace tunora
