/*
 * Steps the engine frame by frame and records the text a counting number shows, so both the values
 * and the moment of the callback can be checked. The type of the goal selects the count: an int
 * runs the short one and an int64_t the long one, which end differently. Each count begins at the
 * value given to Setup, and a new one replaces the one still running.
 */
#include "screens/result/common/count_number.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Format = CountNumber::FormatType;

/// A count of 0.2 s takes ten of the engine's fixed steps, and so ten frames.
constexpr float TEN_STEPS = 0.2f;

class CountNumberTest : public EngineTest {
 protected:
  std::string Shown() const { return m_root->FindDeep("Number")->GetComponent<Text>()->GetText(); }

  /// What each of the next frames shows, and after which of them the count called back (0 for none).
  template <class Goal>
  std::pair<std::vector<std::string>, int> Count(Goal goal, float duration, int frames) {
    int calledAfter = 0;
    int frame = 0;
    // The callback reads frame by reference, so it stores the frame being stepped when it fires. A
    // callback made inside CountUp itself would also store 0.
    m_number->CountUp(goal, duration, [&] { calledAfter = frame; });
    // Taken before any frame has passed, so the list holds one entry more than the frames asked
    // for.
    std::vector<std::string> shown{Shown()};
    for (frame = 1; frame <= frames; ++frame) {
      StepFrames();
      shown.push_back(Shown());
    }
    return {shown, calledAfter};
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CountNumber"));
  Ref<CountNumber> m_number = m_root->GetComponentInChildren<CountNumber>();
};

TEST_F(CountNumberTest, TheShortCountStepsEvenlyToItsGoalAndTheLongOneStopsOnceItWouldPassIt) {
  m_number->Setup(0, Format::None);
  const auto [shortSteps, shortEnd] = Count(1000, TEN_STEPS, 12);
  // The goal is visible at once, then the first frame starts the climb by 1000 / 10 = 100. Frame
  // 10 reaches 1000 and frame 11 calls back.
  EXPECT_THAT(shortSteps, ElementsAreArray({"1000", "100", "200", "300", "400", "500", "600", "700", "800", "900",
                                            "1000", "1000", "1000"}));
  EXPECT_EQ(shortEnd, 11) << "all ten steps are run, then the goal is shown once more";

  m_number->Setup(int64_t{0}, Format::None);
  const auto [longSteps, longEnd] = Count(int64_t{3}, TEN_STEPS, 5);
  // A tenth of 3 is less than one, yet the number moves by one each frame. It stands at 3 after
  // three frames and calls back on the fourth instead of using all ten steps.
  EXPECT_THAT(longSteps, ElementsAre("3", "1", "2", "3", "3", "3"));
  EXPECT_EQ(longEnd, 4);
}

TEST_F(CountNumberTest, WithoutADurationTheGoalShowsAtOnceAndANewCountDropsTheOldOne) {
  m_number->Setup(0, Format::Comma);
  bool isDone = false;
  m_number->CountUp(1234567, 0, [&] { isDone = true; });
  // No frame has been stepped, so a zero duration must show the goal and call back before CountUp
  // returns.
  EXPECT_TRUE(isDone);
  EXPECT_EQ(Shown(), "1,234,567");

  int oldEnds = 0;
  m_number->CountUp(500, TEN_STEPS, [&] { ++oldEnds; });
  // Three of ten steps leave the first count in the middle. The 20 frames after the replacement
  // would be enough for it to finish, so zero calls proves that it was dropped.
  StepFrames(3);
  m_number->CountUp(999, 0);
  StepFrames(20);
  EXPECT_EQ(oldEnds, 0);
  EXPECT_EQ(Shown(), "999");

  // Each count starts again from the value given to Setup, and a negative length is one step.
  const auto [steps, end] = Count(1000, -1, 2);
  EXPECT_THAT(steps, ElementsAre("1,000", "1,000", "1,000"));
  EXPECT_EQ(end, 2);
}

TEST_F(CountNumberTest, ZeroStaysZeroAndTheUnitFollowsTheNumber) {
  m_number->Setup(0, Format::Comma);
  m_number->SetUnit("pt");
  const auto [steps, end] = Count(0, TEN_STEPS, 11);
  // Twelve entries are the one before the first frame and eleven after it. A goal equal to the
  // start still takes all ten steps before the callback.
  EXPECT_THAT(steps, ElementsAreArray(std::vector<std::string>(12, "0 pt")));
  EXPECT_EQ(end, 11);
}

TEST_F(CountNumberTest, AWordStandsApartFromTheNumberAndASignDoesNot) {
  m_number->Setup(0, Format::Comma);
  // A unit made of letters gets a space before it, a percent sign follows directly, and an empty
  // unit leaves no trailing space.
  for (const auto& [unit, shown] : {std::pair{"lemons", "1,115 lemons"}, {"%", "1,115%"}, {"", "1,115"}}) {
    m_number->SetUnit(unit);
    m_number->CountUp(1115, 0, {});
    EXPECT_EQ(Shown(), shown);
  }
}

}  // namespace
}  // namespace tunora
