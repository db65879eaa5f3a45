/*
 * Pushes SDL events into the real queue and steps frames, then checks how the frame loop's paused
 * and quitting states react.
 */
#include "engine/platform/system_events.h"

#include <SDL.h>

#include "engine/core/frame_loop.h"
#include "engine/platform/window.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using SystemEventsTest = EngineTest;

TEST_F(SystemEventsTest, FocusPausesClosingQuitsAndSubscribersSeeEverything) {
  Window::EnsureContext();
  // Frames run before the listener subscribes, so whatever opening the window queued is not
  // counted among the three events sent below.
  StepFrames();
  Object listener;
  int seen = 0;
  SystemEvents::Raw().Add(&listener, [&](const SDL_Event&) { ++seen; });
  const auto send = [](SDL_Event event) {
    SDL_PushEvent(&event);
    StepFrames();
  };

  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(FrameLoop::IsPaused());
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  EXPECT_FALSE(FrameLoop::IsPaused());
  send({.type = SDL_QUIT});
  EXPECT_TRUE(FrameLoop::IsQuitting());
  EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace engine
