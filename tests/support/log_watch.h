#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace engine {

/// Collects the errors and exceptions that are logged while it lives, and fails the test if any is left at its end.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// Hands over what has been logged so far, which then no longer fails the test.
  std::vector<std::string> TakeErrors();

 private:
  int m_listener;
  std::mutex m_mutex;
  std::vector<std::string> m_errors;
};

}  // namespace engine
