#pragma once

#include <atomic>
#include <memory>

#include "engine/core/task.h"

namespace tunora {

/// Limits how many tasks do something at once. Copies share the slots.
///
///   co_await m_gate.Wait();
///   if (m_gate.IsAborted()) co_return;
///   ...  // and Release on every way out
class AsyncSemaphore {
 public:
  explicit AsyncSemaphore(int maxNum) : m_maxNum(maxNum) {}
  static AsyncSemaphore Create(int maxNum) { return AsyncSemaphore(maxNum); }

  /// Ends holding a slot, or without one when the gate is aborted.
  Until Wait() const;
  /// True when the gate is full. When it answers false, the caller has just taken a slot.
  bool IsWaiting() const;
  bool IsAborted() const { return *m_num < 0; }

  void Release() const { --*m_num; }
  /// Frees every slot, and ends an abort.
  void Clear() const { *m_num = 0; }
  void Abort() const { *m_num = -1; }

 private:
  std::shared_ptr<std::atomic<int>> m_num = std::make_shared<std::atomic<int>>(0);
  int m_maxNum;
};

}  // namespace tunora
