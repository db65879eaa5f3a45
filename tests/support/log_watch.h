#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace engine {

/// Collects the errors and exceptions that are logged while it lives, and the warnings that contain any of
/// `failingWarnings`, and fails the test if any is left at its end.
class LogWatch {
 public:
  explicit LogWatch(std::vector<std::string> failingWarnings = {});
  ~LogWatch();

  /// Hands over what has been logged so far, which then no longer fails the test.
  std::vector<std::string> TakeErrors();

 private:
  int m_listener;
  const std::vector<std::string> m_failingWarnings;
  std::mutex m_mutex;
  std::vector<std::string> m_errors;
};

}  // namespace engine
