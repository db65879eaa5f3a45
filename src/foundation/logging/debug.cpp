/*
 * Redacts messages on their way to the engine's log, except that an error's text goes to
 * lastErrorText and LogErrorStack while the log gets only a fixed marker.
 */
#include "foundation/logging/debug.h"

#include "engine/core/log.h"
#include "foundation/logging/log_error_stack.h"
#include "foundation/logging/redaction.h"

namespace tunora::Debug {

void Log(std::string_view message) { engine::Log::Write(LogLevel::Info, RedactSecrets(message)); }
void LogWarning(std::string_view message) { engine::Log::Write(LogLevel::Warning, RedactSecrets(message)); }

void LogError(std::string_view message) {
  // Redacted before it is stored, so the stack receives the masked text too.
  lastErrorText = RedactSecrets(message);
  LogErrorStack::AddLog(lastErrorText);
  engine::Log::Write(LogLevel::Error, std::string(ERROR_MESSAGE));
}

void LogException(const std::exception& exception) {
  engine::Log::Write(LogLevel::Exception, RedactSecrets(exception.what()));
}

}  // namespace tunora::Debug
