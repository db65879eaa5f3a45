#pragma once

#include <string>

/// The error texts that have not yet gone into a crash report. Safe on any thread.
namespace tunora::LogErrorStack {

/// An empty text is ignored.
void AddLog(std::string text);
/// Takes all of them, one to a line, oldest first.
std::string PullLog();

}  // namespace tunora::LogErrorStack
