#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/task.h"

namespace tunora {

/// Why an answer failed. How the call failed on the way (its status) is the transport's, for the proxy that asked.
enum class Failed {
  /// Its setter went uncalled with no reason given: what would have answered went first, or the game started over and
  /// forgot its request. Nobody has told the player.
  LetGo,
  /// The root told the player that the request failed and offered to send it again, which the player declined.
  Declined,
  /// The request failed and no retry was offered: the root told the player (a call that is never sent again, one
  /// that the server does not know or turned down for good, an interrupt), or the proxy took the failure as its own.
  NoRetry,
};

/// What a task gets from awaiting an Answer: the value, or none when the answer failed, with why. `*outcome` is the
/// value, and `outcome->` reaches into it, through the Shared of a record as well. That of an Answer<> stands for
/// whether it came.
template <class T>
class Outcome {
 public:
  /// A failure.
  explicit Outcome(Failed why = Failed::LetGo) : m_why(why) {}
  explicit Outcome(T value) : m_value(std::move(value)) {}

  explicit(!std::is_same_v<T, std::monostate>) operator bool() const { return m_value.has_value(); }
  /// Throws when the answer failed.
  const T& operator*() const { return m_value.value(); }
  decltype(auto) operator->() const {
    if constexpr (requires(const T& value) { value.operator->(); }) {
      return **this;
    } else {
      return &**this;
    }
  }
  /// Why the answer failed; of no meaning when it came.
  Failed Why() const { return m_why; }
  /// Hands this failure on to the answer that a task gives through the one that it awaited: the task's setter of it
  /// goes, and once its last copy has gone that answer fails for the same reason, not as let go.
  ///
  ///   if (!info) co_return info.HandOn(give);
  template <class Setter>
  void HandOn(Setter& setter) const;

 private:
  std::optional<T> m_value;
  Failed m_why = Failed::LetGo;
};

/// Stands where the code that ends a request lets go of the callbacks that it was handed, and says why: a setter of an
/// answer that goes uncalled with them fails its answer for that reason. Once the request has been answered
/// (`Answered`), every setter should have been called, and one that goes uncalled while its answer is still held is
/// logged as an error: a mistake of the callback that dropped it. A setter that goes where none stands fails its answer
/// as let go. The transport stands one where it ends a call, and other code that ends a request runs its callback as
/// Answering. Main thread only.
class SettersGo {
 public:
  /// After a failure of the request, named by `request`.
  SettersGo(Failed why, std::string_view request) : SettersGo(std::optional(why), request) {}
  /// After the request has been answered.
  static SettersGo Answered(std::string_view request) { return SettersGo(std::nullopt, request); }
  SettersGo(const SettersGo&) = delete;
  SettersGo& operator=(const SettersGo&) = delete;
  ~SettersGo();

  /// The innermost that stands on this thread, if any.
  static const SettersGo* Current();
  /// Why a setter that goes uncalled now fails its answer.
  Failed Why() const { return m_why.value_or(Failed::LetGo); }
  bool IsAnswered() const { return !m_why; }
  /// Logs, as an error, that an answer's setter went uncalled although its request was answered.
  void ReportDropped() const;

 private:
  SettersGo(std::optional<Failed> why, std::string_view request);

  std::optional<Failed> m_why;
  std::string_view m_request;
  const SettersGo* m_outer;
};

template <class T>
template <class Setter>
void Outcome<T>::HandOn(Setter& setter) const {
  const SettersGo going(m_why, "an answer given through a failed one");
  setter = nullptr;
}

/// A callback that answers its request when the code that ends the request runs it, as a worker's completion is run:
/// it runs once and is then let go of as answered, as the transport lets go of a call's callbacks, so that a setter
/// that it held and left uncalled is reported as dropped; later calls do nothing.
template <class... Args>
Action<Args...> Answering(std::string request, Action<Args...> callback) {
  if (!callback) return nullptr;
  return [request = std::make_shared<const std::string>(std::move(request)),
          held = std::make_shared<Action<Args...>>(std::move(callback))](Args... args) {
    Action<Args...> answer = std::exchange(*held, nullptr);
    if (!answer) return;
    answer(std::forward<Args>(args)...);
    const SettersGo going = SettersGo::Answered(*request);
    answer = nullptr;
  };
}

/// What a task awaits when it must go no further because a wait of it failed: the root has told the player (a request
/// that the player declined to send again or that failed with no retry to offer) and leads away, or the scene that the
/// task belongs to is being left, which cut its load, fade or tap short. The task never resumes, and ends with its
/// object as the root or the change of scene leads away; a task that awaits it goes no further either.
///
///   if (!co_await RootProxy()->LoadFull()) co_await UntilLedAway{};
struct UntilLedAway : Until {
  UntilLedAway() : Until{[] { return false; }} {}
};

/// The answer to a request, for a task to await. A proxy hands Setter() to the callback that its transport calls
/// (BaseProxy::RequestJson) and returns the answer, which fails once every copy of the setter has gone uncalled: the
/// request failed and no retry was taken (the root has told the player), or it was let go; the outcome says which
/// (see SettersGo). Once the awaiting task has ended, as it does with its object, the answer reaches nothing.
///
///   Task PresentBoxManager::Open(Shared<PresentBoxDTO> present) {
///     const LoadingViewHold loading = HoldLoadingView();
///     const auto result = co_await GetProxy<PresentBoxProxy>().RequestOpen(login, present->PresentType(), ...);
///     if (!result) co_return;
///     ... result->HasErrorMessage() ? result->ErrorMessage() : ...
///   }
///
/// Awaiting an Answer<> (of a callback without arguments) gives whether it came, as an outcome that says why not.
template <class T = void>
class [[nodiscard]] Answer {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, std::remove_cvref_t<T>>;

  /// The callback that answers, on the main thread. The first answer counts.
  auto Setter() const {
    std::shared_ptr<Pending> pending = m_state->pending.lock();
    if (!pending) m_state->pending = pending = std::make_shared<Pending>(m_state);
    if constexpr (std::is_void_v<T>) {
      return Action<>([pending] { pending->Give({}); });
    } else {
      return Action<T>([pending](T value) { pending->Give(Value(std::forward<T>(value))); });
    }
  }

  bool IsDone() const { return m_state->IsDone(); }

  /// What is done, on the main thread, with a value that came but that no task took: a task stopped before it resumed,
  /// as those of a scene that is let go are, or one that had ended before its answer came. It runs as the answer goes,
  /// before the value does.
  void OnUntaken(Action<Value&> letGo) const { m_state->untaken = std::move(letGo); }

  /// The callback that the transport runs each time the root has told the player that the request failed (a proxy's
  /// abort), on the main thread: from then on IsTold holds, while a retry that the root offers may still answer.
  /// Unlike the setter, it does not keep the answer from failing.
  Action<> Teller() const {
    return [state = std::weak_ptr<State>(m_state)] {
      if (const std::shared_ptr<State> held = state.lock()) held->isTold = true;
    };
  }
  /// Whether the player has been told that the request failed: a retry may still answer it, and if none is taken the
  /// answer fails, for the reason that its outcome gives.
  bool IsTold() const { return m_state->isTold; }

  bool await_ready() const { return IsDone(); }
  void await_suspend(Task::Coroutine task) const {
    Until{[state = m_state] { return state->IsDone(); }}.await_suspend(task);
  }
  Outcome<Value> await_resume() const {
    m_state->isTaken = true;
    return m_state->value ? Outcome<Value>(*m_state->value) : Outcome<Value>(m_state->why.load());
  }

 private:
  struct Pending;

  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
      if (value && !isTaken && untaken) untaken(*value);
    }

    bool IsDone() const { return value || isFailed; }

    std::optional<Value> value;
    bool isTaken = false;
    Action<Value&> untaken;
    /// Set where the last setter goes, which may be off the main thread, `why` first.
    std::atomic<Failed> why = Failed::LetGo;
    std::atomic<bool> isFailed = false;
    bool isTold = false;
    std::weak_ptr<Pending> pending;
  };

  /// Shared by the copies of the setter.
  struct Pending {
    explicit Pending(std::shared_ptr<State> owner) : state(std::move(owner)) {}
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() {
      const SettersGo* going = SettersGo::Current();
      // One that nothing awaits any more, as when its task has ended with a callback's owner, changes nothing.
      if (going && going->IsAnswered() && !state->value && state.use_count() > 1) going->ReportDropped();
      state->why = going ? going->Why() : Failed::LetGo;
      state->isFailed = true;
    }

    void Give(Value value) const {
      if (!state->IsDone()) state->value.emplace(std::move(value));
    }

    std::shared_ptr<State> state;
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace tunora
