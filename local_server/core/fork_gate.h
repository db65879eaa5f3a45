#pragma once

#include <sys/types.h>

#include <thread>

namespace tunora::local {

/// Lets the process that hosts a server fork a child while the server serves. The child has only the thread that
/// forked, so a lock that another thread held at that moment stays held in it for ever: the allocator of the
/// sanitizers, for one, has locks that it does not take around a fork. So each thread of a server counts as working,
/// and holds a fork back, from its creation until it has been joined, except while it waits on the system without
/// allocating; a fork waits until none works, and a thread that would start working waits until the fork is made.
class ForkGate {
 public:
  /// A fork, as the system's, made while every thread of the servers of this process waits.
  static pid_t Fork();

  /// The calling thread works from here on (again).
  static void Enter();
  static void Leave();

  /// For the life of this, the thread waits: it must not allocate, free or take a lock of the runtime.
  class Waiting {
   public:
    Waiting() { Leave(); }
    ~Waiting() { Enter(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
  };

  /// For the life of this, a thread that otherwise waits works, as a thread of the library's does in our calls.
  class Working {
   public:
    Working() { Enter(); }
    ~Working() { Leave(); }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
  };
};

/// A thread of a server, which counts as working from its creation, before the runtime has started it, until it has
/// been joined and the runtime has ended it.
class ServerThread {
 public:
  ServerThread() = default;
  /// The function may take a std::stop_token, as that of a std::jthread does.
  template <class Function>
  explicit ServerThread(Function&& function) {
    ForkGate::Enter();
    try {
      m_thread = std::jthread(std::forward<Function>(function));
    } catch (...) {
      ForkGate::Leave();
      throw;
    }
  }
  ServerThread(ServerThread&& other) noexcept = default;
  ServerThread& operator=(ServerThread&& other) noexcept {
    Join();
    m_thread = std::move(other.m_thread);
    return *this;
  }
  ~ServerThread() { Join(); }

  void RequestStop() { m_thread.request_stop(); }
  void Join() {
    if (!m_thread.joinable()) return;
    m_thread.join();
    ForkGate::Leave();
  }

 private:
  std::jthread m_thread;
};

}  // namespace tunora::local
