/*
 * Follows an answer that two coroutines wait for: a part of the room that takes it in, and an
 * asker that may go on only after that intake. Setter completes the answer, while Teller reports a
 * failure and leaves it open for a retry. CampAnswer joins the answer to the part's task, so the
 * asker's result depends on both.
 */
#include "screens/room/common/camp_answer.h"

#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using CampAnswerTest = EngineTest;

/// Takes an answer in as a part of the room does, a frame after it came, and notes what it saw.
class Part : public Object {
 public:
  explicit Part(std::vector<std::string>* seen) : m_seen(seen) {}

  Task Intake(Answer<int> answer) {
    // Wakes on a value or on a told failure; the await of the answer below then goes on waiting
    // for the retry.
    co_await AnsweredOrTold(answer);
    if (answer.IsTold()) m_seen->push_back("the part lets the view go");
    if (!co_await answer) co_return;
    co_await NextFrame{};
    m_seen->push_back("taken in");
  }

 private:
  std::vector<std::string>* m_seen;
};

/// Awaits a part's answer as an object or a menu does.
class Asker : public Object {
 public:
  explicit Asker(std::vector<std::string>* seen) : m_seen(seen) {}

  Task Ask(CampAnswer<int> asked) {
    co_await asked.AnsweredOrTold();
    if (asked.IsTold()) m_seen->push_back("the asker shows the failure");
    const auto answer = co_await asked;
    m_seen->push_back(answer ? fmt::format("answered {}", *answer) : "failed");
  }

 private:
  std::vector<std::string>* m_seen;
};

TEST_F(CampAnswerTest, TheAskerHearsAFailureAtOnceAndTheAnswerOnlyOnceThePartHasTakenItIn) {
  std::vector<std::string> seen;
  Part part(&seen);
  Asker asker(&seen);
  const Answer<int> asked;
  const auto give = asked.Setter();
  const auto tell = asked.Teller();
  // The part's task is started while the argument is built, so it waits on the answer before the
  // asker does.
  StartGlobalTask(asker.Ask({asked, StartGlobalTask(part.Intake(asked))}));
  StepFrames(2);
  EXPECT_TRUE(seen.empty());
  tell();
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("the part lets the view go", "the asker shows the failure"));
  seen.clear();
  give(7);
  // The intake spends one more frame after the value comes, and the asker's line must follow it.
  StepFrames(3);
  EXPECT_THAT(seen, ElementsAre("taken in", "answered 7")) << "the retry's answer, after the part's intake";
}

TEST_F(CampAnswerTest, AnAnswerFailsWhenThePartGoesFirstOrCouldNotAsk) {
  std::vector<std::string> seen;
  Asker asker(&seen);
  const Answer<int> asked;
  const auto give = asked.Setter();
  auto part = std::make_unique<Part>(&seen);
  StartGlobalTask(asker.Ask({asked, StartGlobalTask(part->Intake(asked))}));
  StepFrames();
  // Destroying the part ends its task. The setter is still held and was not called, so the failure
  // comes from the part's going.
  part.reset();
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("failed")) << "a part gone before the answer";

  seen.clear();
  // With no answer and no task the asker fails within this call, before a frame is stepped.
  StartGlobalTask(asker.Ask({}));
  EXPECT_THAT(seen, ElementsAre("failed")) << "a request that could not be sent";

  seen.clear();
  const Answer<int> plain;
  const auto givePlain = plain.Setter();
  StartGlobalTask(asker.Ask(CampAnswer<int>(plain)));
  StepFrames();
  EXPECT_TRUE(seen.empty()) << "an answer with nothing to take in waits for the answer itself";
  givePlain(3);
  StepFrames();
  EXPECT_THAT(seen, ElementsAre("answered 3"));
}

}  // namespace
}  // namespace tunora
