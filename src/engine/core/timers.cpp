/*
 * Each timer is a global task that waits on RealSeconds, so it fires when the scheduler polls, and
 * stopping its handle ends it.
 */
#include "engine/core/timers.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::Timers {
namespace {

Task FireOnce(double delay, Action<> action) {
  co_await RealSeconds{delay};
  action();
}

Task FireRepeatedly(double period, Action<> action) {
  // Counts from the due time, not the wake-up: with a period of 1 s, a beat due at 5 that fires at
  // 5.2 is followed by 6. If it fires at 7.5, the next is due at once, and the other missed beats
  // are dropped.
  for (double due = Time::Real() + period;; due = std::max(due + period, Time::Real())) {
    co_await RealSeconds{due - Time::Real()};
    RunGuarded(action);
  }
}

}  // namespace

TaskHandle After(std::chrono::milliseconds delay, Action<> action) {
  return StartGlobalTask(FireOnce(std::chrono::duration<double>(delay).count(), std::move(action)));
}

TaskHandle Every(std::chrono::milliseconds period, Action<> action) {
  return StartGlobalTask(FireRepeatedly(std::chrono::duration<double>(period).count(), std::move(action)));
}

}  // namespace engine::Timers
