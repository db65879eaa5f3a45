/*
 * Checks how buttons share one static flag that keeps a second tap from running while a first is
 * being handled. The fixture loads a plain button, one with a delay and one that ignores the flag,
 * and gives each a counting listener. Tests tap by index, 0 to 2 in that order, and read the
 * counters.
 */
#include "scenes/widgets/multi_tap_prevention_button.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class MultiTapPreventionButtonTest : public EngineTest {
 protected:
  MultiTapPreventionButtonTest() {
    for (const auto& [name, count] : {std::pair{"Plain", &m_plain}, {"Delay", &m_delay}, {"Free", &m_free}}) {
      const auto button = m_root->FindDeep(name)->GetComponent<MultiTapPreventionButton>();
      // The lambda copies the pointer to the counter, not the loop's pair, so it stays valid after
      // the loop.
      button->OnClick().Add([count] { ++*count; });
      m_buttons.push_back(button);
    }
    StepFrames(1);
  }
  void Tap(int index) { m_buttons[static_cast<size_t>(index)]->OnSubmit(); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/TapButtons"));
  std::vector<Ref<MultiTapPreventionButton>> m_buttons;
  int m_plain = 0;
  int m_delay = 0;
  int m_free = 0;
};

TEST_F(MultiTapPreventionButtonTest, PlainButtonsHoldTheFlagOnlyWhileTheirListenersRun) {
  Tap(0);
  Tap(0);
  EXPECT_EQ(m_plain, 2) << "two taps in one frame both run";
  // The listener taps its own button, so without the flag this would recurse without end.
  m_buttons[0]->OnClick().Add([this] { Tap(0); });
  Tap(0);
  EXPECT_EQ(m_plain, 3) << "a click raised from inside a listener is ignored";
  EXPECT_FALSE(MultiTapPreventionButton::CommonClickFlg());
}

TEST_F(MultiTapPreventionButtonTest, ADelayButtonKeepsOthersOutForAThirdOfASecondUnlessTheyIgnoreIt) {
  Tap(1);
  Tap(1);
  Tap(0);
  EXPECT_EQ(m_delay, 1);
  EXPECT_EQ(m_plain, 0) << "a plain button waits for the delay button";
  // The flag must outlast a few frames, not just the frame of the tap.
  StepFrames(8);
  Tap(0);
  EXPECT_EQ(m_plain, 0) << "still within the wait";
  // The wait runs on engine time, so the test steps until the flag falls, for at most one second.
  ASSERT_TRUE(StepUntil([] { return !MultiTapPreventionButton::CommonClickFlg(); }, 1));
  Tap(0);
  EXPECT_EQ(m_plain, 1);

  Tap(1);
  Tap(2);
  EXPECT_EQ(m_delay, 2);
  EXPECT_EQ(m_free, 1) << "a button that does not prevent runs anyway";
}

TEST_F(MultiTapPreventionButtonTest, APointerClickRunsItsListenerOnce) {
  m_buttons[0]->OnPointerClick(PointerEvent{});
  EXPECT_EQ(m_plain, 1) << "the submit that a click makes is not taken for a second tap";
  EXPECT_FALSE(MultiTapPreventionButton::CommonClickFlg());
}

TEST_F(MultiTapPreventionButtonTest, DisablingADelayButtonInItsWaitReleasesTheFlags) {
  Tap(1);
  // A disabled button can no longer finish its wait, and a flag left set would block the other
  // buttons.
  m_buttons[1]->SetActive(false);
  EXPECT_FALSE(MultiTapPreventionButton::CommonClickFlg());
  Tap(0);
  EXPECT_EQ(m_plain, 1);
}

}  // namespace
}  // namespace tunora
