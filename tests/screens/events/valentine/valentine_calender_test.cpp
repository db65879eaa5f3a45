/*
 * Drives the calendar both by picture and by time. The picture is read back as the animator state
 * of the one sheet under the canvas, and the timing is read from the root object's active flag.
 * The same show is tried through Setup with a callback and through Show as a task, since both have
 * to end alike.
 */
#include "screens/events/valentine/valentine_calender.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class ValentineCalenderTest : public EngineTest {
 protected:
  Ref<GameObject> Canvas() const { return m_root->Find("Canvas"); }
  /// The state that the shown sheet plays, or "" without a sheet.
  std::string Shown() const {
    const auto sheets = Canvas()->Children();
    if (sheets.empty()) return "";
    return sheets.front()->Find(ValentineCalender::ANIMATION_PATH)->GetComponent<Animator>()->StateName();
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/ValentineCalender"));
  Ref<ValentineCalender> m_calender = m_root->GetComponent<ValentineCalender>();
};

TEST_F(ValentineCalenderTest, TheLastPictureStandsForNoDaysLeftAndCountsBeyondThePicturesShowNone) {
  const struct {
    int days;
    std::string shown;
  } cases[] = {{0, "DAYS_0"}, {1, "DAYS_1"}, {14, "DAYS_14"}, {15, ""}, {40, ""}};
  for (const auto& count : cases) {
    m_calender->UpdateCalender(count.days);
    // The canvas is read one step after the update, and the same calendar takes all the counts in
    // turn, so a sheet left from the count before would be seen as a second child.
    StepFrames();
    EXPECT_EQ(Shown(), count.shown) << count.days;
    EXPECT_LE(Canvas()->Children().size(), 1u) << "a second sheet after " << count.days;
  }
}

TEST_F(ValentineCalenderTest, ItHidesAndCallsBackOrEndsAfterFiveSecondsEvenWithoutAPicture) {
  // Three days has a picture and 99 lies beyond the last one, so the second round shows that the
  // timer doesn't depend on a sheet.
  for (const int days : {3, 99}) {
    m_root->SetActive(true);
    int calls = 0;
    m_calender->Setup(days, [&] { ++calls; });
    // The two waits add up to 0.2 s past the limit, so the end is caught between 0.2 s before and
    // 0.2 s after it without relying on one exact frame.
    StepSeconds(ValentineCalender::SHOW_SECONDS - 0.2);
    EXPECT_TRUE(m_root->IsActiveSelf()) << days;
    EXPECT_EQ(calls, 0) << days;
    StepSeconds(0.4);
    EXPECT_FALSE(m_root->IsActiveSelf()) << days;
    EXPECT_EQ(calls, 1) << days;

    // The Setup round left the root hidden, so it must be active again before Show is measured.
    m_root->SetActive(true);
    const TaskHandle shown = StartGlobalTask(m_calender->Show(days));
    StepSeconds(ValentineCalender::SHOW_SECONDS - 0.2);
    EXPECT_TRUE(shown.IsRunning()) << days;
    StepSeconds(0.4);
    EXPECT_FALSE(shown.IsRunning()) << days;
    EXPECT_FALSE(m_root->IsActiveSelf()) << days;
  }
}

}  // namespace
}  // namespace tunora
