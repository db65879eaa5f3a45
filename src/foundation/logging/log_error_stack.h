#pragma once

#include <string>

/// The error texts that have not yet gone into a crash report. Safe on any thread.
namespace tunora::LogErrorStack {

/// How many are kept: a new one beyond them pushes out the oldest, so that a long run's errors take no more room.
inline constexpr size_t KEPT_ERRORS = 16;

/// An empty text is ignored.
void AddLog(std::string text);
/// Takes those kept, one to a line, oldest first.
std::string PullLog();

}  // namespace tunora::LogErrorStack
