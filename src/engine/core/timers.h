#pragma once

#include <chrono>

#include "engine/core/task.h"

/// Real-time timers that fire on the main thread, in the first frame at or after their time. Bind the action to its
/// owner; the handle's Stop cancels the timer.
namespace engine::Timers {

TaskHandle After(std::chrono::milliseconds delay, Action<> action);
/// Fires at most once a frame, and does not drift.
TaskHandle Every(std::chrono::milliseconds period, Action<> action);

}  // namespace engine::Timers
