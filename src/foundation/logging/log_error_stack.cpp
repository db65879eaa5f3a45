/*
 * Keeps a bounded queue of error texts behind one lock, filled by AddLog and emptied by PullLog.
 */
#include "foundation/logging/log_error_stack.h"

#include "engine/format/strings.h"

namespace tunora::LogErrorStack {
namespace {

std::mutex s_lock;
std::vector<std::string> s_stack;

}  // namespace

void AddLog(std::string text) {
  const std::scoped_lock lock(s_lock);
  if (text.empty()) return;
  if (s_stack.size() == KEPT_ERRORS) s_stack.erase(s_stack.begin());
  s_stack.push_back(std::move(text));
}

std::string PullLog() {
  const std::scoped_lock lock(s_lock);
  // Taking and emptying happen under one lock, so no text is pulled twice.
  return engine::Join(std::exchange(s_stack, {}), "\n");
}

}  // namespace tunora::LogErrorStack
