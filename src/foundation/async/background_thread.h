#pragma once

#include <memory>

#include "engine/core/fwd.h"

namespace tunora {

/// Runs jobs off the main thread one at a time, in order, and their completions on the main thread.
/// A job that throws is logged and stops it; the jobs behind that one stay queued.
class BackgroundThread {
 public:
  BackgroundThread();

  /// Jobs queued while it was stopped run at the next RegisterAction or Stop.
  void Start();
  /// The jobs already queued still run.
  void Stop();
  bool IsRunning() const;
  void RegisterAction(Action<> work, Action<> completion);

 private:
  class Queue;
  std::shared_ptr<Queue> m_queue;
};

}  // namespace tunora
