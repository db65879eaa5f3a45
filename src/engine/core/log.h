#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/fwd.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log. Safe on any thread; listeners run on the thread that logs.
namespace Log {

using Listener = Action<LogLevel, const std::string&>;

void Write(LogLevel level, const std::string& message);

/// Returns the id that RemoveListener takes.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Messages from this level up also go to standard error. Warning by default.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs a callback on behalf of the engine: an exception is logged instead of unwinding into the caller.
/// Returns false when it threw.
template <class Function>
bool RunGuarded(Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what());
    return false;
  }
}

}  // namespace engine
