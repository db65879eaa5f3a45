#pragma once

#include <coroutine>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct RunningTask;

/// A frame-stepped coroutine. It does nothing until it is started (Component::StartTask, StartGlobalTask) or awaited
/// by another task; its first step then runs at once. It ends, without resuming, when it is stopped, when its host is
/// deactivated or destroyed, or when its `this` (or that of any task it is awaiting) is gone. An exception passes up
/// through the awaiting tasks and is logged.
///
///   Task PresentBoxPage::Blink(int times) {
///     for (int i = 0; i < times; ++i) {
///       co_await Fade(0, 1);
///       co_await Seconds{0.5f};
///     }
///   }
class [[nodiscard]] Task {
 public:
  struct Promise {
    Promise() = default;
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) {
      (Watch(parameters), ...);
    }

    Task get_return_object() { return Task(std::coroutine_handle<Promise>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    /// Objects can only be passed by reference, so these are `this` and the Object& parameters.
    template <class Parameter>
    void Watch(Parameter& parameter) {
      if constexpr (std::is_convertible_v<Parameter*, const Object*>) owners.emplace_back(&parameter);
    }

    std::vector<Ref<const Object>> owners;
    RunningTask* running = nullptr;
    std::exception_ptr error;
  };
  using Coroutine = std::coroutine_handle<Promise>;

  Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (m_coroutine) m_coroutine.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Coroutine parent) const;
  void await_resume() const;

 private:
  friend struct RunningTask;
  explicit Task(Coroutine coroutine) : m_coroutine(coroutine) {}

  Coroutine m_coroutine;
};

/// Waits until the condition holds; does not wait at all when it holds already. The base of custom waits.
struct Until {
  std::function<bool()> condition;

  bool await_ready() const { return condition(); }
  void await_suspend(Task::Coroutine task) const;
  void await_resume() const {}
};

Until While(std::function<bool()> condition);

struct NextFrame : std::suspend_always {
  void await_suspend(Task::Coroutine task) const;
};

/// Resumes after this frame has been drawn.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Task::Coroutine task) const;
};

/// Game time, which follows the time scale. Waits at least until the next frame.
struct Seconds {
  double seconds;

  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine task) const;
  void await_resume() const {}
};

struct RealSeconds {
  double seconds;

  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine task) const;
  void await_resume() const {}
};

/// A started task. Dropping the handle does not stop it; awaiting it waits for its end.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : m_task(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  Until operator co_await() const;

 private:
  std::weak_ptr<RunningTask> m_task;
};

/// Starts a task that has no host in a scene; it still ends with its `this`.
TaskHandle StartGlobalTask(Task task);

/// The scheduler, for Component and the frame loop.
namespace Tasks {
TaskHandle Start(Task task, const Object* host);
void StopAllOf(const Object* host);
void StopAll();
void RunFrame();
void RunEndOfFrame();
}  // namespace Tasks

namespace detail {

template <class T>
constexpr bool IS_VIEW = false;
template <>
inline constexpr bool IS_VIEW<std::string_view> = true;
template <class T, size_t N>
constexpr bool IS_VIEW<std::span<T, N>> = true;

template <class T>
constexpr bool SURVIVES_SUSPENSION =
    std::is_reference_v<T> ? std::is_convertible_v<std::remove_reference_t<T>*, const Object*> : !IS_VIEW<T>;

/// A member task's first parameter is its `this`; a lambda's is its captures, which the task would outlive.
template <class T>
constexpr bool IsSafeFirstParameter() {
  using Plain = std::remove_cvref_t<T>;
  if (!std::is_reference_v<T>) return !IS_VIEW<T>;
  if (std::string_view(__PRETTY_FUNCTION__).find("(lambda at") != std::string_view::npos) return std::is_empty_v<Plain>;
  return std::is_class_v<Plain> && !std::ranges::range<Plain>;
}

}  // namespace detail
}  // namespace engine

template <>
struct std::coroutine_traits<engine::Task> {
  using promise_type = engine::Task::Promise;
};

template <class First, class... Others>
struct std::coroutine_traits<engine::Task, First, Others...> {
  static_assert(engine::detail::IsSafeFirstParameter<First>() && (engine::detail::SURVIVES_SUSPENSION<Others> && ...),
                "A task outlives its call: take parameters by value, and write a function, not a capturing lambda.");
  using promise_type = engine::Task::Promise;
};
