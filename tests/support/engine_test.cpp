/*
 * Advances the engine in fixed frames of a thirtieth of a second, so half a second is 15 frames
 * whatever the real time.
 */
#include "tests/support/engine_test.h"

#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"

namespace engine {

EngineTest::EngineTest() {
  MainThread::SetStepped();
  Random::Seed(1);
}

EngineTest::~EngineTest() { FrameLoop::ShutDown(); }

void EngineTest::StepFrames(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step(FRAME);
}

void EngineTest::StepSeconds(double seconds) { StepFrames(RoundToInt(seconds / FRAME)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is also checked after the last frame: 30 seconds allow 900 frames and 901
  // checks.
  for (int framesLeft = RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    StepFrames();
  }
  return true;
}

}  // namespace engine
