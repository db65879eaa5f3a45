/*
 * Runs queued jobs on a worker borrowed from the pool. RegisterAction adds a job and wakes the
 * queue; the drain runs its work there, then posts its completion to the main thread. One lock
 * guards the job list and the draining flag, while isRunning is atomic because it is also read and
 * set outside that lock.
 */
#include "foundation/async/background_thread.h"

#include "foundation/async/answer.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/orvex_utils.h"

namespace tunora {

/// Borrows a worker of the pool for as long as it has jobs, so an idle queue holds none.
class BackgroundThread::Queue : public std::enable_shared_from_this<Queue> {
 public:
  struct Job {
    Action<> work;
    Action<> completion;
  };

  void Add(Job job) {
    const std::scoped_lock lock(m_lock);
    m_jobs.push_back(std::move(job));
  }

  void Wake() {
    const std::scoped_lock lock(m_lock);
    // While a drain is under way the exchange gives true and no second worker starts, which keeps
    // the jobs one at a time and in order.
    if (!isRunning || std::exchange(m_isDraining, true)) return;
    // The drain shares ownership of the queue, so jobs still run after the BackgroundThread itself
    // has gone.
    OrvexUtils::PerformOnBgThread([self = shared_from_this()] { self->Drain(); });
  }

  std::atomic<bool> isRunning = false;

 private:
  std::optional<Job> TakeJob() {
    const std::scoped_lock lock(m_lock);
    // Cleared under the lock that Add and Wake take, so a job added just after the queue was found
    // empty starts a new drain.
    m_isDraining = !m_jobs.empty();
    if (!m_isDraining) return std::nullopt;
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
  }

  void Drain() {
    try {
      while (std::optional<Job> job = TakeJob()) {
        job->work();
        OrvexUtils::PerformOnMainThread(std::move(job->completion));
      }
    } catch (const std::exception& error) {
      Debug::LogError(error.what());
      const std::scoped_lock lock(m_lock);
      isRunning = false;
      m_isDraining = false;
    }
  }

  std::mutex m_lock;
  std::deque<Job> m_jobs;
  bool m_isDraining = false;
};

BackgroundThread::BackgroundThread() : m_queue(std::make_shared<Queue>()) {}

void BackgroundThread::Start() { m_queue->isRunning = true; }

void BackgroundThread::Stop() {
  // Comes before the flag is cleared, since Wake does nothing once isRunning is false.
  m_queue->Wake();
  m_queue->isRunning = false;
}

bool BackgroundThread::IsRunning() const { return m_queue->isRunning; }

void BackgroundThread::RegisterAction(Action<> work, Action<> completion) {
  m_queue->Add({std::move(work), Answering("a job of a background thread", std::move(completion))});
  m_queue->Wake();
}

}  // namespace tunora
