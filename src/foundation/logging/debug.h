#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"
#include "engine/format/format.h"

/// The game's way to the log. Every message passes through RedactSecrets. Safe on any thread.
namespace tunora::Debug {

/// All that the engine's log shows of an error; the text itself waits in LogErrorStack for the crash report.
inline constexpr std::string_view ERROR_MESSAGE = "LogError";

/// The text of this thread's latest error, for a test that hears the marker and wants to say what went wrong.
inline thread_local std::string lastErrorText;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

// These take "{0}" placeholders.
void LogFormat(std::string_view format, const auto&... arguments) { Log(Format(format, arguments...)); }
void LogWarningFormat(std::string_view format, const auto&... arguments) { LogWarning(Format(format, arguments...)); }
void LogErrorFormat(std::string_view format, const auto&... arguments) { LogError(Format(format, arguments...)); }

}  // namespace tunora::Debug
