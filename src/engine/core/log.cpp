/*
 * Write prints a message when its level is high enough, then passes it to the listeners; a mutex
 * guards their map.
 */
#include "engine/core/log.h"

namespace engine::Log {
namespace {

std::mutex s_mutex;
std::map<int, Listener> s_listeners;
int s_lastListenerId = 0;
std::atomic<LogLevel> s_consoleLevel = LogLevel::Warning;

constexpr std::array LEVEL_NAMES{"info", "warning", "error", "exception"};

// Returns a copy so that listeners run without the lock and may themselves add or remove
// listeners.
std::map<int, Listener> Listeners() {
  std::lock_guard lock(s_mutex);
  return s_listeners;
}

}  // namespace

void Write(LogLevel level, const std::string& message) {
  if (level >= s_consoleLevel) std::fprintf(stderr, "%s: %s\n", LEVEL_NAMES[static_cast<int>(level)], message.c_str());

  // A listener that logs must not hear itself.
  thread_local bool isNotifying = false;
  // A nested message, including RunGuarded's report of a listener that threw, has reached the
  // console by now and stops here.
  if (std::exchange(isNotifying, true)) return;
  for (const auto& entry : Listeners()) RunGuarded([&] { entry.second(level, message); });
  isNotifying = false;
}

int AddListener(Listener listener) {
  std::lock_guard lock(s_mutex);
  s_listeners[++s_lastListenerId] = std::move(listener);
  return s_lastListenerId;
}

void RemoveListener(int id) {
  std::lock_guard lock(s_mutex);
  s_listeners.erase(id);
}

void SetConsoleLevel(LogLevel level) { s_consoleLevel = level; }

}  // namespace engine::Log
