#pragma once

#include <memory>

#include "engine/core/task.h"

namespace tunora {

/// A value that becomes ready later. Copies share it, so a setter is safe to call after the waiting task has ended.
/// A proxy's request is awaited as an Answer (answer.h) instead, which also fails; this is for other callbacks.
///
///   auto presents = AsyncWaitObject<PresentList>::Create();
///   proxy.RequestList(m_page, presents.Setter());
///   m_list->Show(co_await presents);
template <class T = bool>
class AsyncWaitObject {
 public:
  static AsyncWaitObject Create() { return {}; }

  void Complete(T result) const { *m_state = {.isCompleted = true, .result = std::move(result)}; }
  bool IsCompleted() const { return m_state->isCompleted; }
  const T& Result() const { return m_state->result; }

  /// A callback that completes with its argument.
  Action<T> Setter() const {
    return [self = *this](T result) { self.Complete(std::move(result)); };
  }
  /// A callback of any signature that completes with this result: Open(answer.Setter(true), answer.Setter(false)).
  auto Setter(T result) const {
    return [self = *this, result = std::move(result)](const auto&...) { self.Complete(result); };
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(Task::Coroutine task) const {
    Until{[self = *this] { return self.IsCompleted(); }}.await_suspend(task);
  }
  T await_resume() const { return Result(); }

 private:
  struct State {
    bool isCompleted = false;
    T result{};
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace tunora
