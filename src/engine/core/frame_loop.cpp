/*
 * Runs the game frame by frame. Run measures real time, passes each length to Step and sleeps
 * until the next frame is due; Step then goes through one frame in a fixed order of lifecycle
 * passes, tasks and hooks. The hooks sit in one table keyed by phase, which FrameHook fills and
 * RunPhase reads. Rate, pause, quit and leftover fixed-step time are shared by these functions,
 * and ShutDown puts them back to their starting values.
 */
#include "engine/core/frame_loop.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

constexpr int DEFAULT_RATE = 30;

int s_targetRate = DEFAULT_RATE;
double s_unsteppedTime = 0;
bool s_isPaused = false;
bool s_isQuitting = false;

// Built on first use, so a FrameHook constructed during static initialisation of another source
// file finds the table ready.
std::multimap<FramePhase, Action<>>& Hooks() {
  static std::multimap<FramePhase, Action<>> hooks;
  return hooks;
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, Action<> function) { Hooks().emplace(phase, std::move(function)); }

void FrameLoop::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  Clock::time_point next = last;
  while (!s_isQuitting) {
    const Clock::time_point now = Clock::now();
    // The length runs from the start of the last frame to the start of this one, sleep included.
    // The first is close to zero.
    Step(std::chrono::duration<double>(now - std::exchange(last, now)).count(), Drawing::Draw);
    // A late frame moves the schedule; it is not made up for.
    next = std::max(next + Clock::duration(std::chrono::seconds(1)) / s_targetRate, Clock::now());
    std::this_thread::sleep_until(next);
  }
}

void FrameLoop::Step(double seconds, Drawing drawing) {
  MainThread::WaitForWork();
  Time::Advance(seconds);
  RunPhase(FramePhase::Begin);
  MainThread::RunQueue();
  Lifecycle::RunStarts();
  RunPhase(FramePhase::Input);
  // Time short of a whole step carries over: a delta of 0.05 runs two fixed updates and leaves
  // about 0.01 for the next frame.
  for (s_unsteppedTime += Time::Delta(); s_unsteppedTime >= FIXED_STEP; s_unsteppedTime -= FIXED_STEP) {
    Lifecycle::RunFixedUpdates();
  }
  Lifecycle::RunUpdates();
  Tasks::RunFrame();
  RunPhase(FramePhase::Animation);
  Lifecycle::RunLateUpdates();
  RunPhase(FramePhase::Layout);
  if (drawing == Drawing::Draw) RunPhase(FramePhase::Draw);
  Tasks::RunEndOfFrame();
  Lifecycle::RunDestroys();
  RunPhase(FramePhase::End);
  // Comes last, so the End hooks above still run before the memory of destroyed objects goes.
  Lifecycle::FreeBuried();
}

void FrameLoop::RunPhase(FramePhase phase) {
  // A multimap keeps equal keys in insertion order, so the hooks of one phase run in the order of
  // their registration.
  for (auto [hook, end] = Hooks().equal_range(phase); hook != end; ++hook) RunGuarded(hook->second);
}

int FrameLoop::TargetRate() { return s_targetRate; }

// Run divides by the rate, so it must not fall below 1.
void FrameLoop::SetTargetRate(int framesPerSecond) { s_targetRate = std::max(framesPerSecond, 1); }

void FrameLoop::SetPaused(bool isPaused) {
  // Setting the state that already holds tells the components nothing.
  if (std::exchange(s_isPaused, isPaused) != isPaused) Lifecycle::RunApplicationPause(isPaused);
}

bool FrameLoop::IsPaused() { return s_isPaused; }

void FrameLoop::Quit() { s_isQuitting = true; }

bool FrameLoop::IsQuitting() { return s_isQuitting; }

void FrameLoop::ShutDown() {
  Lifecycle::RunApplicationQuit();
  Workers::WaitUntilIdle();
  Scene::UnloadAll();
  Tasks::StopAll();
  Lifecycle::RunDestroys();
  Lifecycle::FreeBuried();
  RunPhase(FramePhase::ShutDown);
  // Waits again, for work that the hooks and destroys above may have started, before the queue is
  // dropped.
  Workers::WaitUntilIdle();
  MainThread::DropQueue();

  Time::SetScale(1);
  Time::EndFrames();
  s_targetRate = DEFAULT_RATE;
  s_unsteppedTime = 0;
  s_isPaused = s_isQuitting = false;
}

}  // namespace engine
