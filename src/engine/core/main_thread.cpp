#include "engine/core/main_thread.h"

#include <condition_variable>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds STALL_POLL_INTERVAL{2};

struct Queue {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable workFinished;
  /// By the order in which the work began.
  std::map<uint64_t, Action<>> completions;
  uint64_t lastSequence = 0;
  int pendingCount = 0;
  std::atomic<bool> isStepped = false;
  std::function<int()> stalledCount;
  /// Whether the last frame went on past work that the test holds up: such work mostly stays held for many frames.
  bool wasHeldUp = false;
};

/// Never destroyed: threads that other static objects join at exit may still finish their work.
Queue& s_queue = *new Queue;

void WaitForPendingWork() {
  std::unique_lock lock(s_queue.mutex);
  const auto isAllHeldUp = [&lock] {
    if (!s_queue.stalledCount) return false;
    lock.unlock();
    const int stalled = s_queue.stalledCount();
    lock.lock();
    return s_queue.pendingCount <= stalled;
  };
  // Work held up in the last frame is asked about at once, rather than after a poll's wait in every frame of a stall.
  if (s_queue.wasHeldUp && s_queue.pendingCount > 0 && isAllHeldUp()) return;
  s_queue.wasHeldUp = false;
  while (!s_queue.workFinished.wait_for(lock, STALL_POLL_INTERVAL, [] { return s_queue.pendingCount == 0; })) {
    if (isAllHeldUp()) {
      s_queue.wasHeldUp = true;
      return;
    }
  }
}

std::map<uint64_t, Action<>> TakeCompletions() {
  std::lock_guard lock(s_queue.mutex);
  return std::exchange(s_queue.completions, {});
}

}  // namespace

struct PendingWork::Ticket {
  Ticket() {
    std::lock_guard lock(s_queue.mutex);
    sequence = ++s_queue.lastSequence;
    ++s_queue.pendingCount;
  }
  ~Ticket() { Finish({}); }

  void Finish(Action<> completion) {
    std::lock_guard lock(s_queue.mutex);
    if (std::exchange(isFinished, true)) return;
    if (completion) s_queue.completions[sequence] = std::move(completion);
    --s_queue.pendingCount;
    s_queue.workFinished.notify_all();
  }

  uint64_t sequence;
  bool isFinished = false;
};

PendingWork::PendingWork() : m_ticket(std::make_shared<Ticket>()) {}

void PendingWork::Finish(Action<> completion) const { m_ticket->Finish(std::move(completion)); }

bool MainThread::IsCurrent() { return std::this_thread::get_id() == s_queue.mainThread; }

void MainThread::Post(Action<> action) { PendingWork().Finish(std::move(action)); }

void MainThread::SetStepped(std::function<int()> stalledCount) {
  s_queue.isStepped = true;
  s_queue.stalledCount = std::move(stalledCount);
}

bool MainThread::IsStepped() { return s_queue.isStepped; }

void MainThread::WaitForWork() {
  if (s_queue.isStepped) WaitForPendingWork();
}

void MainThread::RunQueue() {
  for (const auto& entry : TakeCompletions()) RunGuarded(entry.second);
}

void MainThread::DropQueue() { TakeCompletions(); }

}  // namespace engine
