#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tunora::journey {

/// The warnings of tasks that an object not shown could not host, while it lives.
struct UnstartedTasks {
  UnstartedTasks()
      : listener(Log::AddListener([this](LogLevel, const std::string& message) {
          if (message.find("was not started") != std::string::npos) lines.push_back(message);
        })) {}
  ~UnstartedTasks() { Log::RemoveListener(listener); }
  UnstartedTasks(const UnstartedTasks&) = delete;
  UnstartedTasks& operator=(const UnstartedTasks&) = delete;

  std::vector<std::string> lines;
  int listener;
};

}  // namespace tunora::journey
