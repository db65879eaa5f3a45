/*
 * Listens to the log from construction to destruction, keeps the failing messages under a mutex,
 * and reports those that no one took as test failures.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/logging/debug.h"

namespace engine {

LogWatch::LogWatch(std::vector<std::string> failingWarnings) : m_failingWarnings(std::move(failingWarnings)) {
  m_listener = Log::AddListener([this](LogLevel level, const std::string& message) {
    std::lock_guard lock(m_mutex);
    const bool isFailing = level >= LogLevel::Error ||
                           (level == LogLevel::Warning && std::ranges::any_of(m_failingWarnings, [&](const auto& part) {
                              return message.find(part) != std::string::npos;
                            }));
    if (!isFailing) return;
    // The fixed message says nothing of the cause, so the text kept beside it is recorded instead.
    m_errors.push_back(message == tunora::Debug::ERROR_MESSAGE ? tunora::Debug::lastErrorText : message);
  });
}

LogWatch::~LogWatch() {
  // The listener captures this object, so it has to go before the members do.
  Log::RemoveListener(m_listener);
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogWatch::TakeErrors() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_errors, {});
}

}  // namespace engine
