#include "engine/core/task.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

/// A started task with the chain of tasks that it is awaiting. Each task's frame owns the next one's.
struct RunningTask {
  enum class Wake { Now, OnCondition, AtEndOfFrame };

  RunningTask(Task task, const Object* taskHost) : root(std::move(task)), host(taskHost) { Push(root->m_coroutine); }

  void Push(Task::Coroutine coroutine) {
    coroutine.promise().running = this;
    chain.push_back(coroutine);
  }

  void WaitFor(std::function<bool()> newCondition) {
    wake = Wake::OnCondition;
    condition = std::move(newCondition);
  }

  bool AreOwnersAlive() const {
    return std::ranges::all_of(chain, [](Task::Coroutine coroutine) {
      return std::ranges::all_of(coroutine.promise().owners, [](const auto& owner) { return bool(owner); });
    });
  }

  /// Resumes when the wait is over, and says whether it did.
  bool Poll(Wake phase) {
    if (isEnded || isExecuting || wake != phase) return false;
    bool isDue = phase == Wake::AtEndOfFrame;
    if (!AreOwnersAlive() || (!isDue && !RunGuarded([&] { isDue = condition(); }))) Stop();
    if (isEnded || !isDue) return false;
    Resume();
    return true;
  }

  void Resume() {
    isExecuting = true;
    wake = Wake::Now;
    while (wake == Wake::Now && !isEnded) {
      if (chain.empty() || !AreOwnersAlive()) {
        isEnded = true;
        break;
      }
      const Task::Coroutine innermost = chain.back();
      innermost.resume();
      if (!innermost.done()) continue;
      chain.pop_back();
      if (chain.empty()) RunGuarded([&] { root->await_resume(); });
    }
    isExecuting = false;
    if (isEnded) Free();
  }

  /// The frames are freed later, by the scheduler: this may be called from inside one of them, or from its condition.
  void Stop() { isEnded = true; }

  void Free() {
    chain.clear();
    condition = nullptr;
    root.reset();
  }

  std::optional<Task> root;
  std::vector<Task::Coroutine> chain;
  const Object* host;  // only compared, never followed
  Wake wake = Wake::Now;
  std::function<bool()> condition;
  bool isExecuting = false;
  bool isEnded = false;
};

namespace {

/// A task that one task unblocks runs in the same frame, whichever was started first. This bounds that ping-pong.
constexpr int MAX_PASSES = 8;

std::vector<std::shared_ptr<RunningTask>> s_tasks;

bool PollAll(RunningTask::Wake phase) {
  bool didResume = false;
  for (const auto& task : std::vector(s_tasks)) didResume |= task->Poll(phase);
  return didResume;
}

void FreeEnded() {
  // Freeing a frame runs destructors, which may start or stop tasks: let go of them only when the list is sound again.
  const auto keptUntilReturn = s_tasks;
  std::erase_if(s_tasks, [](const auto& task) { return task->isEnded && !task->isExecuting; });
}

void WaitForClock(Task::Coroutine task, double (*clock)(), double seconds) {
  // Without the margin, 30 steps of 1/30 s could fall short of one second.
  constexpr double MARGIN = 1e-6;
  task.promise().running->WaitFor([clock, frame = Time::FrameCount(), due = clock() + seconds - MARGIN] {
    return Time::FrameCount() > frame && clock() >= due;
  });
}

}  // namespace

void Task::await_suspend(Coroutine parent) const { parent.promise().running->Push(m_coroutine); }

void Task::await_resume() const {
  if (m_coroutine.promise().error) std::rethrow_exception(m_coroutine.promise().error);
}

void Until::await_suspend(Task::Coroutine task) const { task.promise().running->WaitFor(condition); }

Until While(std::function<bool()> condition) {
  return {[condition = std::move(condition)] { return !condition(); }};
}

void NextFrame::await_suspend(Task::Coroutine task) const { WaitForClock(task, &Time::Real, 0); }

void EndOfFrame::await_suspend(Task::Coroutine task) const {
  task.promise().running->wake = RunningTask::Wake::AtEndOfFrame;
}

void Seconds::await_suspend(Task::Coroutine task) const { WaitForClock(task, &Time::Game, seconds); }

void RealSeconds::await_suspend(Task::Coroutine task) const { WaitForClock(task, &Time::Real, seconds); }

bool TaskHandle::IsRunning() const {
  const auto task = m_task.lock();
  return task && !task->isEnded && task->AreOwnersAlive();
}

void TaskHandle::Stop() const {
  if (const auto task = m_task.lock()) task->Stop();
}

Until TaskHandle::operator co_await() const {
  return {[handle = *this] { return !handle.IsRunning(); }};
}

TaskHandle StartGlobalTask(Task task) { return Tasks::Start(std::move(task), nullptr); }

TaskHandle Tasks::Start(Task task, const Object* host) {
  const auto running = std::make_shared<RunningTask>(std::move(task), host);
  s_tasks.push_back(running);
  running->Resume();
  return TaskHandle(running);
}

void Tasks::StopAllOf(const Object* host) {
  for (const auto& task : s_tasks) {
    if (task->host == host) task->Stop();
  }
}

void Tasks::StopAll() {
  for (const auto& task : s_tasks) task->Stop();
  FreeEnded();
}

void Tasks::RunFrame() {
  for (int pass = 0; pass < MAX_PASSES && PollAll(RunningTask::Wake::OnCondition); ++pass) {
  }
  FreeEnded();
}

void Tasks::RunEndOfFrame() {
  PollAll(RunningTask::Wake::AtEndOfFrame);
  FreeEnded();
}

}  // namespace engine
