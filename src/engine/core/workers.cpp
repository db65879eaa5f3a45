/*
 * Queues jobs on two pools, one of up to four threads and one of a single thread, which keeps its
 * jobs in order. Add queues a job and may start a thread, Serve takes jobs from the front, and
 * Execute runs the work outside the lock and passes the outcome to PendingWork.
 */
#include "engine/core/workers.h"

#include <condition_variable>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine::Workers {
namespace {

constexpr size_t PARALLEL_THREADS = 4;

class Pool {
 public:
  explicit Pool(size_t threadCount) : m_threadCount(threadCount) {}

  void Add(Action<> work, Action<> done) {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(work), std::move(done), PendingWork()});
    ++m_unfinished;
    // Threads start only on demand: with one thread and two unfinished jobs, min(4, 2) = 2 starts
    // a second.
    if (m_threads.size() < std::min(m_threadCount, m_unfinished)) {
      m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    // Workers and WaitUntilIdle share this condition, so waking just one could wake the wrong one.
    m_changed.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_unfinished == 0; });
  }

 private:
  struct Job {
    Action<> work;
    Action<> done;
    PendingWork pending;
  };

  static void Execute(Job job) {
    const bool didSucceed = RunGuarded(job.work);
    // What the job captured may be the last owner of something, which must then die on the main thread.
    job.pending.Finish([work = std::move(job.work), done = std::move(job.done), didSucceed] {
      if (didSucceed && done) done();
    });
  }

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // After a stop request this still returns true while jobs are queued, so they run before the
    // thread ends.
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
      Job job = std::move(m_jobs.front());
      m_jobs.pop_front();
      lock.unlock();
      Execute(std::move(job));
      lock.lock();
      --m_unfinished;
      m_changed.notify_all();
    }
  }

  const size_t m_threadCount;
  std::mutex m_mutex;
  std::condition_variable_any m_changed;
  std::deque<Job> m_jobs;
  size_t m_unfinished = 0;
  // Last, so that the threads are joined before the queue and the mutex go.
  std::vector<std::jthread> m_threads;
};

Pool s_parallel(PARALLEL_THREADS);
Pool s_serial(1);

}  // namespace

// When the main thread is stepped, these jobs join the in-order queue and run one at a time.
void Run(Action<> work, Action<> done) {
  (MainThread::IsStepped() ? s_serial : s_parallel).Add(std::move(work), std::move(done));
}

void RunInOrder(Action<> work, Action<> done) { s_serial.Add(std::move(work), std::move(done)); }

void WaitUntilIdle() {
  s_parallel.WaitUntilIdle();
  s_serial.WaitUntilIdle();
}

}  // namespace engine::Workers
