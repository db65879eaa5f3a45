#pragma once

#include <optional>

#include "foundation/async/answer.h"

namespace tunora {

/// Waits until the answer has come or failed, or the player has been told that its request failed, which a retry may
/// still overturn: the room shows a failure at once (the loading view goes, a piece in hand is put down) while the
/// root offers to send the request again.
template <class T>
Until AnsweredOrTold(const Answer<T>& answer) {
  return Until{[answer] { return answer.IsDone() || answer.IsTold(); }};
}

/// A request that one of the room's parts sends for a menu or an object, for the asking task to await: the server's
/// answer, given once the part's own task has taken it in (the records, the notifications, the loading view).
/// Awaited, it gives the answer's outcome; a part that has gone before it took the answer in gives a failure, and so
/// does one made empty, as for a request that could not be sent. A failure told while a retry may still answer is
/// seen by `co_await AnsweredOrTold()`.
template <class T = void>
class [[nodiscard]] CampAnswer {
 public:
  CampAnswer() = default;
  /// `intake` is the part's task that awaits `answer` and takes it in.
  CampAnswer(Answer<T> answer, TaskHandle intake) : m_answer(std::move(answer)), m_intake(std::move(intake)) {}
  /// An answer that the part has nothing to take in.
  explicit CampAnswer(Answer<T> answer) : m_answer(std::move(answer)), m_intake(std::nullopt) {}

  bool IsTold() const { return m_answer.IsTold(); }
  /// Waits until the part has taken the answer in, or the player has been told that the request failed.
  Until AnsweredOrTold() const {
    return Until{[answer = m_answer, intake = m_intake] { return IsIn(answer, intake) || answer.IsTold(); }};
  }

  bool await_ready() const { return IsIn(m_answer, m_intake); }
  void await_suspend(Task::Coroutine task) const {
    Until{[answer = m_answer, intake = m_intake] { return IsIn(answer, intake); }}.await_suspend(task);
  }
  auto await_resume() const { return m_answer.await_resume(); }

 private:
  static bool IsIn(const Answer<T>& answer, const std::optional<TaskHandle>& intake) {
    return intake ? !intake->IsRunning() : answer.IsDone();
  }

  Answer<T> m_answer;
  std::optional<TaskHandle> m_intake = TaskHandle();
};

}  // namespace tunora
