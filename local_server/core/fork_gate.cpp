#include "local_server/core/fork_gate.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace tunora::local {
namespace {

struct Gate {
  std::mutex mutex;
  std::condition_variable isQuiet;
  int working = 0;
};

Gate& TheGate() {
  // Never destroyed: a server may outlive the static objects of another unit.
  static Gate* gate = new Gate;
  return *gate;
}

}  // namespace

pid_t ForkGate::Fork() {
  Gate& gate = TheGate();
  // Held across the fork, so that no thread is inside the gate's own lock then; a thread that would start working
  // waits only for the fork itself, and it may hold locks of its own meanwhile.
  std::unique_lock lock(gate.mutex);
  gate.isQuiet.wait(lock, [&gate] { return gate.working == 0; });
  return fork();
}

void ForkGate::Enter() {
  Gate& gate = TheGate();
  std::lock_guard lock(gate.mutex);
  ++gate.working;
}

void ForkGate::Leave() {
  Gate& gate = TheGate();
  std::lock_guard lock(gate.mutex);
  if (--gate.working == 0) gate.isQuiet.notify_all();
}

}  // namespace tunora::local
