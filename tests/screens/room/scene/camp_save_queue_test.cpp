/*
 * Checks how a queue gathers edits into few save runs. Ask adds an edit with its callback, Frame
 * counts the quiet frames down to a run, and Saved answers the run; Hold and Release stop and
 * resume the countdown.
 */
#include "screens/room/scene/camp_save_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace tunora {
namespace {

using State = CampSaveQueue::State;

/// A queue whose runs are counted, and answered when the test says so.
class CampSaveQueueTest : public ::testing::Test {
 protected:
  CampSaveQueueTest() {
    // The run only counts and never answers, so the queue stays waiting until a test calls Saved.
    queue.SetRun([this] { ++runs; });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) queue.Frame();
  }
  Action<> Mark(const std::string& name) {
    // Appending to one string records both which callbacks ran and in what order.
    return [this, name] { done += name; };
  }

  CampSaveQueue queue;
  int runs = 0;
  std::string done;
};

TEST_F(CampSaveQueueTest, ABurstOfEditsIsOneRunAfterThreeQuietFramesAndEveryCallbackRunsOnceItIsSaved) {
  queue.Ask(Mark("a"));
  queue.Frame();
  queue.Ask(Mark("b"));
  // An edit may come without a callback; it still restarts the quiet frames.
  queue.Ask({});
  Frames(CampSaveQueue::QUIET_FRAMES);
  EXPECT_EQ(runs, 0) << "each edit starts the quiet frames again";
  queue.Frame();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.GetState(), State::SAVE_STATE_EXEC);
  Frames(5);
  EXPECT_EQ(runs, 1) << "one run for the burst";
  EXPECT_EQ(done, "");

  queue.Saved();
  EXPECT_EQ(done, "ab");
  EXPECT_EQ(queue.GetState(), State::SAVE_STATE_NONE);
  Frames(5);
  EXPECT_EQ(runs, 1);
}

TEST_F(CampSaveQueueTest, AnEditWhileARunAwaitsItsAnswerIsSavedOnceAfterItAndTheCallbacksWaitForBoth) {
  queue.Ask(Mark("a"));
  Frames(CampSaveQueue::QUIET_FRAMES + 1);
  ASSERT_EQ(runs, 1);

  queue.Ask(Mark("b"));
  queue.Ask(Mark("c"));
  // The quiet frames of "b" and "c" run out during the wait, so the answer itself starts the next
  // run, without another Frame.
  Frames(CampSaveQueue::QUIET_FRAMES + 1);
  EXPECT_EQ(runs, 1) << "no run while another awaits its answer";

  queue.Saved();
  EXPECT_EQ(runs, 2) << "the answer starts the next run";
  EXPECT_EQ(done, "");
  queue.Saved();
  EXPECT_EQ(done, "abc");
  EXPECT_EQ(runs, 2);
}

TEST_F(CampSaveQueueTest, AnEditDuringTheQuietFramesOfARunWaitsForTheAnswerAndThenForItsOwnQuietFrames) {
  queue.Ask(Mark("a"));
  Frames(CampSaveQueue::QUIET_FRAMES + 1);
  queue.Ask(Mark("b"));
  queue.Saved();
  EXPECT_EQ(runs, 1) << "the next run waits for the quiet frames of the edit";
  Frames(CampSaveQueue::QUIET_FRAMES + 1);
  EXPECT_EQ(runs, 2);
  queue.Saved();
  EXPECT_EQ(done, "ab");
}

TEST_F(CampSaveQueueTest, HoldsStopTheCountdownUntilTheLastIsLetGo) {
  queue.Hold();
  queue.Hold();
  queue.Ask(Mark("a"));
  Frames(10);
  // One of two holds is still left, so these frames must not lead to a run.
  queue.Release();
  Frames(10);
  EXPECT_EQ(runs, 0);
  queue.Release();
  queue.Release();
  Frames(CampSaveQueue::QUIET_FRAMES + 1);
  EXPECT_EQ(runs, 1) << "the quiet frames count once no hold is left, and a surplus release is no harm";
}

}  // namespace
}  // namespace tunora
