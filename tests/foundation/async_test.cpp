/*
 * Exercises the awaitable helpers: answers, signals, semaphores, counted actions and work done off
 * the main thread. A typical test starts a task, steps frames so that waiting tasks can resume,
 * and then compares what the task noted in a local list. An answer is filled through its setters
 * and fails when the last of them goes uncalled, a rule that most of the other helpers are checked
 * against. Errors logged on the way are collected with TakeErrors().
 */
#include "engine/core/component.h"
#include "engine/core/main_thread.h"
#include "engine/core/transform.h"
#include "engine/core/workers.h"
#include "foundation/async/answer.h"
#include "foundation/async/async_semaphore.h"
#include "foundation/async/background_thread.h"
#include "foundation/async/count_wait_function.h"
#include "foundation/async/signal_answer.h"
#include "foundation/utils/orvex_utils.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AsyncHelpers = EngineTest;

// The gate is taken by value, yet its copies share their slots, since the test releases and aborts
// through its own copy. A negative id marks a waiter that an abort let through.
Task Enter(AsyncSemaphore gate, int id, std::vector<int>* seen) {
  co_await gate.Wait();
  seen->push_back(gate.IsAborted() ? -id : id);
}

/// Awaits answers as a page does, and notes what came.
class Asker : public Object {
 public:
  // The list is borrowed, so it has to outlive each task started from this object.
  explicit Asker(std::vector<std::string>* seen) : m_seen(seen) {}

  // As a member of an Object, the task ends with its object: one still waiting when the Asker is
  // destroyed stops running and notes nothing.
  Task Ask(Answer<Shared<std::string>> asked) {
    const auto answer = co_await asked;
    // The first dereference opens the result, the second the shared string, so "gold" is noted as
    // "gold of 4". A failed answer tests false and must not be dereferenced.
    m_seen->push_back(answer ? fmt::format("{} of {}", **answer, answer->size()) : "failure");
  }
  Task AskForNothing(Answer<> asked) { m_seen->push_back(co_await asked ? "answered" : "failure"); }

 private:
  std::vector<std::string>* m_seen;
};

TEST_F(AsyncHelpers, AnAnswerGivesItsFirstValueToEveryTaskThatAwaitsIt) {
  std::vector<std::string> seen;
  Asker asker(&seen);
  const Answer<Shared<std::string>> asked;
  const auto answer = asked.Setter();
  StartGlobalTask(asker.Ask(asked));
  {
    // This setter ends uncalled with the block, but the answer stays open because the one above
    // still exists.
    const auto unused = asked.Setter();
  }
  StepFrames(2);
  EXPECT_TRUE(seen.empty()) << "a setter that went uncalled failed the answer while another was left";
  answer(MakeShared<std::string>("gold"));
  // Only the first call counts, so "lead" is dropped and both tasks see "gold".
  answer(MakeShared<std::string>("lead"));
  StepFrames();
  // No frame is stepped after this, so awaiting an answer that is already there goes on at once,
  // within the start of the task.
  StartGlobalTask(asker.Ask(asked));
  EXPECT_THAT(seen, ElementsAre("gold of 4", "gold of 4"));
}

TEST_F(AsyncHelpers, AnAnswerFailsOnceEverySetterHasGoneUncalled) {
  std::vector<std::string> seen;
  Asker asker(&seen);
  const Answer<Shared<std::string>> asked;
  // The optionals let the test end each setter at a chosen moment. The answer itself doesn't count
  // as a setter, so it can fail while it is still held.
  std::optional<Action<Shared<std::string>>> first = asked.Setter();
  std::optional<Action<Shared<std::string>>> second = asked.Setter();
  StartGlobalTask(asker.Ask(asked));
  first.reset();
  StepFrames();
  EXPECT_TRUE(seen.empty());
  second.reset();
  StepFrames();

  const Answer<> answered;
  // The temporary setter is called before it ends, so its end no longer fails the answer.
  answered.Setter()();
  const Answer<> dropped;
  (void)dropped.Setter();
  StartGlobalTask(asker.AskForNothing(answered));
  StartGlobalTask(asker.AskForNothing(dropped));
  EXPECT_THAT(seen, ElementsAre("failure", "answered", "failure"));
}

TEST_F(AsyncHelpers, AnAnswerThatComesAfterItsTasksObjectHasGoneReachesNothing) {
  std::vector<std::string> seen;
  auto asker = std::make_unique<Asker>(&seen);
  const Answer<Shared<std::string>> asked;
  const auto answer = asked.Setter();
  const TaskHandle task = StartGlobalTask(asker->Ask(asked));
  StepFrames();
  // The task is still waiting here. Were it not stopped along with its object, the answer given
  // below would resume it on a destroyed Asker.
  asker.reset();
  StepFrames();
  EXPECT_FALSE(task.IsRunning());
  answer(MakeShared<std::string>("gold"));
  StepFrames(2);
  EXPECT_TRUE(seen.empty());
}

TEST_F(AsyncHelpers, AValueThatNoTaskTakesIsLetGoOfAsItsLastHolderGoes) {
  std::vector<std::string> seen;
  std::vector<std::string> letGo;
  Asker asker(&seen);
  const auto ask = [&letGo] {
    Answer<Shared<std::string>> asked;
    // This handler receives a value that was given but that no task took, which lets the giver
    // dispose of it.
    asked.OnUntaken([&letGo](Shared<std::string>& value) { letGo.push_back(*value); });
    return asked;
  };
  {
    const auto asked = ask();
    const auto give = asked.Setter();
    StartGlobalTask(asker.Ask(asked));
    give(MakeShared<std::string>("taken"));
    StepFrames();
  }
  {
    const auto asked = ask();
    const auto give = asked.Setter();
    const TaskHandle task = StartGlobalTask(asker.Ask(asked));
    give(MakeShared<std::string>("stopped"));
    // The value has been given, but the task would take it only on resuming. Stopping it first
    // leaves the value untaken, so it goes to the handler once the answer and its setter end with
    // this block.
    task.Stop();  // before it resumes
    StepFrames();
  }
  {
    // Only the setter leaves the lambda: the task is stopped and the local answer is gone, so the
    // setter is the last holder. The late value is let go when it ends, which is why the lists are
    // compared after the block.
    const auto give = [&] {
      const auto asked = ask();
      StartGlobalTask(asker.Ask(asked)).Stop();
      return asked.Setter();
    }();
    StepFrames();
    give(MakeShared<std::string>("late"));
  }
  EXPECT_THAT(seen, ElementsAre("taken of 5"));
  EXPECT_THAT(letGo, ElementsAre("stopped", "late"));
}

Task NoteFirst(Answer<size_t> first, std::vector<std::string>* seen) {
  const auto index = co_await first;
  seen->push_back(index ? std::to_string(*index) : "failure");
}

TEST_F(AsyncHelpers, AnEmissionAnswersWithTheSignalThatCameFirstOnceAndFailsWhenTheSignalsGoFirst) {
  std::vector<std::string> seen;
  Signal<> ok;
  Signal<> no;
  int oksSeen = 0;
  ok.Add([&] { ++oksSeen; });
  // The result is the position in this list, 0 for ok and 1 for no. The first emission is from no,
  // so "1" is noted and the two after it change nothing.
  StartGlobalTask(NoteFirst(FirstEmit({&ok, &no}), &seen));
  StepFrames(2);
  EXPECT_TRUE(seen.empty());
  no.Emit();
  ok.Emit();
  no.Emit();
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("1"));
  EXPECT_EQ(oksSeen, 1) << "the handlers of others stay";

  // A new call is needed for each question, as the first answer was used up by its first signal.
  StartGlobalTask(NoteFirst(FirstEmit({&ok, &no}), &seen));
  ok.Emit();
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("1", "0")) << "the second question hears its own tap";

  Asker asker(&seen);
  auto button = std::make_unique<Signal<>>();
  const Answer<> tapped = NextEmit(*button);
  const Answer<> untapped = NextEmit(no);
  button->Emit();
  // Asked after the emission, this answer hears only later ones. The signal is destroyed before
  // any comes, so it fails, while tapped keeps the emission it already had.
  const Answer<> gone = NextEmit(*button);
  button.reset();
  StartGlobalTask(asker.AskForNothing(tapped));
  StartGlobalTask(asker.AskForNothing(gone));
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("1", "0", "answered", "failure"));
  // Its signal is still alive and hasn't emitted since, so this answer is neither given nor
  // failed.
  EXPECT_FALSE(untapped.IsDone());
}

TEST_F(AsyncHelpers, ASemaphoreAdmitsOneWaiterForEachFreeSlotAndAllOnAbort) {
  const AsyncSemaphore gate(2);
  std::vector<int> seen;
  for (int id = 1; id <= 4; ++id) StartGlobalTask(Enter(gate, id, &seen));
  // Each task runs up to its first real wait as it is started, so the two free slots are taken
  // without a frame.
  EXPECT_THAT(seen, ElementsAre(1, 2));
  gate.Release();
  // Several frames pass to show that one release admits one waiter and no more; Enter() gives no
  // slot back itself.
  StepFrames(3);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
  gate.Abort();
  StepFrames();
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, -4));
}

TEST_F(AsyncHelpers, ACountRunsItsActionOnceAtTheLastCompletion) {
  int runs = 0;
  const Action<> arrive = CountWaitFunction::Create(3, [&] { ++runs; });
  for (const int expected : {0, 0, 1, 1}) {
    // Calling a fresh copy each time shows that copies share one count. The third call runs the
    // action and the fourth, past the count, does nothing.
    Action<>{arrive}();
    EXPECT_EQ(runs, expected);
  }
}

TEST_F(AsyncHelpers, BackgroundWorkCompletesOnTheMainThreadAndAFailureIsLoggedInstead) {
  std::vector<bool> onMain;
  // The result of the work is handed to the completion, which adds where it runs itself: false
  // from the worker, then true from the main thread.
  OrvexUtils::PerformOnBgThread(MainThread::IsCurrent,
                                [&](bool workWasOnMain) { onMain = {workWasOnMain, MainThread::IsCurrent()}; });
  // When the work throws, its completion must not run, so FAIL() is there to catch a call.
  OrvexUtils::PerformOnBgThread([] { throw std::runtime_error("disk full"); }, [] { FAIL(); });
  StepFrames();
  EXPECT_THAT(onMain, ElementsAre(false, true));
  EXPECT_THAT(TakeErrors(), ElementsAre("disk full"));
}

TEST_F(AsyncHelpers, AwaitedBackgroundWorkAnswersOnceItHasRunAndFailsWhenItThrows) {
  std::vector<std::string> seen;
  Asker asker(&seen);
  bool hasRun = false;
  StartGlobalTask(asker.AskForNothing(OrvexUtils::RequestOnBgThread([&] { hasRun = true; })));
  StepFrames();
  EXPECT_TRUE(hasRun);
  StartGlobalTask(asker.AskForNothing(OrvexUtils::RequestOnBgThread([] { throw std::runtime_error("disk full"); })));
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("answered", "failure"));
  EXPECT_THAT(TakeErrors(), ElementsAre("disk full"));
}

TEST_F(AsyncHelpers, AWaitForTheOrderedWorkAnswersOnlyOnceTheWorkAskedForBeforeHasRun) {
  std::mutex lock;
  std::vector<std::string> order;
  Workers::RunInOrder([&] {
    // The delay keeps the work unfinished while the wait is asked for, so an answer that came
    // early would put "answered" first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::lock_guard guard(lock);
    order.push_back("work");
  });
  const Answer<> done = OrvexUtils::RequestRunInOrderDone();
  ASSERT_TRUE(StepUntil([&] { return done.IsDone(); }));
  EXPECT_TRUE(done.await_resume());
  // The list is also written from a worker, so both sides take the lock.
  const std::lock_guard guard(lock);
  order.push_back("answered");
  EXPECT_THAT(order, ElementsAre("work", "answered"));
}

TEST_F(AsyncHelpers, NothingRunsForADestroyedOwnerOrACancelledDelay) {
  const Ref<GameObject> owner = GameObject::Create("Owner");
  std::vector<std::string> ran;
  OrvexUtils::PerformOnBgThread([] {}, Bind(owner, [&] { ran.push_back("completion"); }));
  OrvexUtils::DelayAction(&owner->GetTransform(), 0.5f, [&] { ran.push_back("owned"); });
  OrvexUtils::DelayAction(0.5f, [&] { ran.push_back("cancelled"); }).Stop();
  OrvexUtils::DelayAction(0.5f, [&] { ran.push_back("free"); });
  // The owner goes before any frame is stepped, so both the bound completion and the delay tied to
  // its transform must be dropped. The time stepped then reaches 0.4 s, short of the 0.5 s delay,
  // and next 0.6 s, past it.
  owner->DestroyImmediate();
  StepSeconds(0.4);
  EXPECT_TRUE(ran.empty());
  StepSeconds(0.2);
  EXPECT_THAT(ran, ElementsAre("free"));
}

TEST_F(AsyncHelpers, ACompletionOfWorkThatDropsItsSetterIsReportedAsTheFaultItIs) {
  BackgroundThread thread;
  thread.Start();
  const struct {
    const char* name;
    std::function<void(Action<>)> complete;
  } paths[] = {
      {"a worker's", [](Action<> done) { OrvexUtils::PerformOnBgThread([] {}, std::move(done)); }},
      {"a background thread's", [&thread](Action<> done) { thread.RegisterAction([] {}, std::move(done)); }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const Answer<> answered;
    const Answer<> dropped;
    // Its answer is a temporary that has already ended, so dropping this setter is not reported.
    // That leaves exactly one error for each path, from the dropped setter below.
    path.complete([give = Answer<>().Setter()] {});  // of an answer that nothing awaits: nothing to tell
    path.complete([give = answered.Setter()] { give(); });
    path.complete([give = dropped.Setter()] {});
    ASSERT_TRUE(StepUntil([&] { return answered.IsDone() && dropped.IsDone(); }));
    EXPECT_TRUE(answered.await_resume());
    EXPECT_FALSE(dropped.await_resume());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was dropped")));
  }

  const Answer<> thrown;
  // The completion is discarded unrun, and its setter with it. The answer fails as let go, and the
  // only error logged is that of the work, with no report of a dropped setter.
  OrvexUtils::PerformOnBgThread([] { throw std::runtime_error("disk full"); }, [give = thrown.Setter()] { give(); });
  ASSERT_TRUE(StepUntil([&] { return thrown.IsDone(); }));
  EXPECT_EQ(thrown.await_resume().Why(), Failed::LetGo) << "its completion never ran";
  EXPECT_THAT(TakeErrors(), ElementsAre("disk full"));
}

TEST_F(AsyncHelpers, ABackgroundThreadKeepsOrderAndStopsAtAFailure) {
  BackgroundThread thread;
  std::vector<int> completed;
  const auto record = [&](int id) { return [&completed, id] { completed.push_back(id); }; };
  thread.RegisterAction([] {}, record(1));
  thread.RegisterAction([] {}, record(2));
  // The failing job ends the thread: its completion is skipped and the job registered after it
  // stays queued.
  thread.RegisterAction([] { throw std::runtime_error("bad job"); }, record(3));
  thread.Start();
  thread.RegisterAction([] {}, record(4));
  StepFrames();
  EXPECT_THAT(completed, ElementsAre(1, 2));
  EXPECT_THAT(TakeErrors(), ElementsAre("bad job"));
  EXPECT_FALSE(thread.IsRunning());

  thread.Start();
  // Stopping right after the start still lets the queued job 4 run and complete.
  thread.Stop();
  StepFrames();
  EXPECT_THAT(completed, ElementsAre(1, 2, 4));
}

}  // namespace
}  // namespace tunora
