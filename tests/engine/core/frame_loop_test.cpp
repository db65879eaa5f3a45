#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class FrameLoopTest : public EngineTest {};

// What starts in the next world, before its first frame, must not move by the length of this world's last frame.
TEST_F(FrameLoopTest, ShuttingDownLeavesNoFrameLengthForTheNextWorld) {
  StepFrames(3);
  ASSERT_FLOAT_EQ(Time::Delta(), static_cast<float>(FRAME));
  FrameLoop::ShutDown();
  EXPECT_EQ(Time::Delta(), 0.f);
  EXPECT_EQ(Time::RealDelta(), 0.f);
  EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace engine
