#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/fwd.h"

namespace engine {

/// The queue that brings results back to the frame loop.
namespace MainThread {

bool IsCurrent();
/// Runs the action at the start of the next frame. Safe on any thread.
void Post(Action<> action);

/// For tests: from now on a frame does not begin until all pending work has finished, so time stands still during
/// real I/O, and completions run in the order in which their work began. `stalledCount`, when given, says how many
/// pieces of work the test is holding up on purpose; those are not waited for.
void SetStepped(std::function<int()> stalledCount = {});
bool IsStepped();

/// Called by the frame loop before the clocks move: in stepped time, until the work that earlier frames began has
/// finished, so that it sees the time of the frame in which it began.
void WaitForWork();
/// Called by the frame loop.
void RunQueue();
void DropQueue();

}  // namespace MainThread

/// Work under way off the main thread: a request, a load, a worker job. Make one when the work begins, and call
/// Finish from any thread. Copies stand for the same work; when the last is dropped the work counts as finished.
class PendingWork {
 public:
  PendingWork();

  /// Queues the completion, which may be empty, for the main thread. Only the first call counts.
  void Finish(Action<> completion = {}) const;

 private:
  struct Ticket;
  std::shared_ptr<Ticket> m_ticket;
};

}  // namespace engine
