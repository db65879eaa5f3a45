#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>

#include "local_server/core/fork_gate.h"

namespace tunora::local {
namespace {

using namespace std::chrono_literals;

// A thread of a server may be inside the allocator at any moment of its work, and only its waits are safe to fork in.
TEST(ForkGateTest, AForkWaitsWhileAThreadOfAServerWorksAndIsMadeOnceItWaits) {
  std::atomic<bool> isWorkDone = false;
  std::mutex mutex;
  std::condition_variable wake;
  bool isEnding = false;
  ServerThread thread([&] {
    while (!isWorkDone) std::this_thread::yield();
    std::unique_lock lock(mutex);
    while (!isEnding) {
      const ForkGate::Waiting waiting;
      wake.wait(lock);
    }
  });

  std::atomic<bool> isForked = false;
  std::jthread forker([&] {
    const pid_t child = ForkGate::Fork();
    if (child == 0) _exit(EXIT_SUCCESS);
    isForked = true;
    waitpid(child, nullptr, 0);
  });
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(isForked) << "forked while the thread was at work";

  isWorkDone = true;
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!isForked && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(isForked) << "no fork while the thread waits";

  {
    std::lock_guard lock(mutex);
    isEnding = true;
  }
  wake.notify_all();
}

}  // namespace
}  // namespace tunora::local
