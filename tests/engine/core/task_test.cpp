/*
 * Runs tasks on components and counts their progress in one shared counter, so that each expected
 * number tells which steps ran and in which frame. Tasks end with their host or with the object
 * whose method they are, and an awaiting task ends with the one it awaits. The last tests cover
 * timers and work on other threads, which stepped time waits for.
 */
#include "engine/core/main_thread.h"
#include "engine/core/timers.h"
#include "engine/core/workers.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Lives outside the component, since a task may still count after its object is destroyed. The
// fixture sets it back to 0 for each test.
int s_steps = 0;

class Stepper : public Component {
  COMPONENT(Stepper, Component);

 public:
  Task CountFrames() {
    while (true) {
      ++s_steps;
      co_await NextFrame{};
    }
  }
  Task CountAfter(double seconds) {
    co_await Seconds{seconds};
    ++s_steps;
  }
  // Adds 100 rather than 1, so that the total shows whether the awaiting task went on as well as
  // the inner one.
  Task Await(Task task) {
    co_await task;
    s_steps += 100;
  }
  // The first count comes after the owner is gone and must happen; the second, after the
  // suspension, must not.
  Task DestroyOwnObject() {
    Owner().DestroyImmediate();
    ++s_steps;
    co_await NextFrame{};
    ++s_steps;
  }
  Task Fail() {
    co_await NextFrame{};
    throw std::runtime_error("failed");
  }
  Task CountWhen(int steps) {
    co_await Until{[steps] { return s_steps == steps; }};
    ++s_steps;
  }
};

DESCRIBE(Stepper) {}

class TaskTest : public EngineTest {
 protected:
  TaskTest() { s_steps = 0; }

  Ref<Stepper> m_host = GameObject::Create("host")->AddComponent<Stepper>();
  Ref<Stepper> m_other = GameObject::Create("other")->AddComponent<Stepper>();
};

TEST_F(TaskTest, TheFirstStepRunsAtOnceAndDeactivatingTheHostEndsTheTask) {
  const TaskHandle task = m_host->StartTask(m_host->CountFrames());
  // Starting counts 1 before any frame, and two frames make it 3. Switching the host off and on
  // again does not revive the task.
  EXPECT_EQ(s_steps, 1);
  StepFrames(2);
  m_host->SetActive(false);
  m_host->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(s_steps, 3);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, ANestedTaskHandsBackInTheFrameInWhichItEnds) {
  m_host->StartTask(m_host->Await(m_host->CountAfter(1)));
  // Twenty-nine frames fall just short of the second. The thirtieth ends the inner task and
  // resumes the outer one at once: 1 + 100.
  StepFrames(29);
  EXPECT_EQ(s_steps, 0);
  StepFrames();
  EXPECT_EQ(s_steps, 101);
}

TEST_F(TaskTest, ATaskHostedElsewhereEndsWithItsThisAndSoDoesOneAwaitingIt) {
  m_host->StartTask(m_other->CountFrames());
  m_host->StartTask(m_host->Await(m_other->CountFrames()));
  m_other->SetActive(false);
  StepFrames();
  m_other->Owner().DestroyImmediate();
  StepFrames(2);
  // Both counters count once at the start and once in the frame with m_other inactive, which makes
  // 4: they are hosted by m_host, so only the destruction ends them. A total above 100 would mean
  // that the awaiting task had gone on.
  EXPECT_EQ(s_steps, 4);
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerRunsToItsNextSuspension) {
  m_host->StartTask(m_host->DestroyOwnObject());
  StepFrames(2);
  EXPECT_EQ(s_steps, 1);
}

TEST_F(TaskTest, AnExceptionEndsTheAwaitingTasksAndIsLoggedOnce) {
  m_host->StartTask(m_host->Await(m_host->Fail()));
  StepFrames(2);
  EXPECT_EQ(s_steps, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("failed"));
}

TEST_F(TaskTest, AConditionThatALaterTaskMakesTrueIsSeenInTheSameFrame) {
  // Started first, so it finds the counter at 0 before the second task raises it to 1. The
  // condition must therefore be looked at again within that frame for the total to reach 2.
  m_host->StartTask(m_host->CountWhen(1));
  m_host->StartTask(m_host->CountAfter(0));
  StepFrames();
  EXPECT_EQ(s_steps, 2);
}

TEST_F(TaskTest, TimersFireOnTimeUntilStopped) {
  const TaskHandle timer = Timers::Every(std::chrono::milliseconds(250), [] { ++s_steps; });
  Timers::After(std::chrono::milliseconds(100), [] { FAIL(); }).Stop();
  StepSeconds(2);
  timer.Stop();
  StepSeconds(1);
  // Two seconds hold eight intervals of 250 ms, and the second after the stop adds none.
  EXPECT_EQ(s_steps, 8);
}

TEST_F(TaskTest, SteppedTimeWaitsForPendingWorkAndCompletesItInOrder) {
  std::vector<std::string> completed;
  // The pending work is made in the capture, on this thread, so it takes its place ahead of the
  // two below even though it finishes last.
  std::jthread slow([work = PendingWork(), &completed] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    work.Finish([&completed] { completed.push_back("slow"); });
  });
  // Work that throws has its error logged, and its completion is not called.
  Workers::Run([] { throw std::runtime_error("broken"); }, [&] { completed.push_back("broken"); });
  Workers::Run([] { EXPECT_FALSE(MainThread::IsCurrent()); }, [&] { completed.push_back("quick"); });
  StepFrames();
  EXPECT_THAT(completed, ElementsAre("slow", "quick"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, SteppedTimeGoesOnPastWorkHeldUpOnPurposeAtOnceButStillWaitsForTheRest) {
  const PendingWork held;
  // Tells the wait that one piece of pending work, the one above, is held up on purpose.
  MainThread::SetStepped([] { return 1; });
  const auto started = std::chrono::steady_clock::now();
  // Two thousand frames of a stall: a poll's wait in each would take four seconds.
  for (int frame = 0; frame < 2000; ++frame) MainThread::WaitForWork();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

  std::atomic<bool> isFinished = false;
  std::jthread slow([work = PendingWork(), &isFinished] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Set before Finish, so that the flag is certain to be seen once the wait is over.
    isFinished = true;
    work.Finish();
  });
  MainThread::WaitForWork();
  EXPECT_TRUE(isFinished) << "work that is not held up is waited for";
  MainThread::SetStepped();
  held.Finish();
}

}  // namespace
}  // namespace engine
