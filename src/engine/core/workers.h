#pragma once

#include "engine/core/fwd.h"

/// The worker pool. Safe on any thread.
namespace engine::Workers {

/// Runs `work` on a worker, then `done` on the main thread. When `work` throws, that is logged and `done` is skipped.
void Run(Action<> work, Action<> done = {});

/// As Run, but these jobs run one at a time, first in, first out.
void RunInOrder(Action<> work, Action<> done = {});

/// Blocks until no job is queued or running.
void WaitUntilIdle();

}  // namespace engine::Workers
