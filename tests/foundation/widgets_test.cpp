/*
 * Drives the back-key checker and the long-press button through simulated raw input on a canvas,
 * stepping frames or seconds between an input and what is expected of it. The fixture builds
 * panels under one shared canvas, and a panel added later lies over the earlier ones, which the
 * covering tests rely on. Back buttons append their names to one list, so a test reads from it
 * both who took the key and in what order.
 */
#include "engine/core/transform.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/event_system.h"
#include "engine/input/raw_input.h"
#include "engine/widgets/button.h"
#include "foundation/widgets/android_back_key_checker.h"
#include "foundation/widgets/long_press_button.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class SmallWidgets : public EngineTest {
 protected:
  // The screen point of a panel anchored at {0, 0}, where the finger goes down in the long-press
  // tests.
  static constexpr Vec2 MIDDLE{640, 360};

  SmallWidgets() { m_canvas->AddComponent<Canvas>(); }

  Ref<GameObject> AddPanel(const std::string& name, Vec2 at, Vec2 size) {
    const Ref<GameObject> panel = GameObject::Create(name, m_canvas);
    panel->AddComponent<Image>();
    panel->GetTransform().SetAnchoredPosition(at);
    panel->GetTransform().SetSize(size);
    return panel;
  }

  Ref<GameObject> AddBackButton(const std::string& name, const std::string& tag, Vec2 at) {
    const Ref<GameObject> button = AddPanel(name, at, {100, 60});
    button->SetTag(tag);
    // The name is captured by value, because the parameter is a reference and the handler runs
    // long after this call has returned.
    button->AddComponent<Button>()->OnClick().Add([this, name] { m_tapped.push_back(name); });
    return button;
  }

  // Returns whether either tag took the key. The primary tag is asked first, and when it takes the
  // key the || skips the second check, so one press taps at most one of the two.
  static bool PressBack() {
    RawInput::Back();
    StepFrames();
    const bool isTaken = AndroidBackKeyChecker::Check("PrimaryBackKey") || AndroidBackKeyChecker::Check("BackKey");
    StepFrames();
    return isTaken;
  }

  Ref<GameObject> m_canvas = GameObject::Create("Canvas");
  std::vector<std::string> m_tapped;
};

TEST_F(SmallWidgets, TheBackKeyClosesTheTopDialogAndNotThePageUnderIt) {
  AddBackButton("Page", "BackKey", {-500, 300});
  const auto cover = AddPanel("Cover", {0, 0}, {1280, 720});
  const auto close = AddBackButton("Dialog", "BackKey", {0, -100});
  StepFrames();
  EXPECT_FALSE(AndroidBackKeyChecker::Check("BackKey"));
  EXPECT_TRUE(PressBack());
  close->SetActive(false);
  // The dialog's button is gone, but the cover still lies over the page's button, so nobody takes
  // the key.
  EXPECT_FALSE(PressBack());
  cover->SetActive(false);
  EXPECT_TRUE(PressBack());
  EXPECT_THAT(m_tapped, ElementsAre("Dialog", "Page"));
}

TEST_F(SmallWidgets, ACoveredPrimaryButtonLetsTheKeyFallThroughAndLockedInputTakesNone) {
  AddBackButton("Page", "BackKey", {-500, 300});
  AddBackButton("Primary", "PrimaryBackKey", {0, 0});
  PressBack();
  // The patch hides only the middle 20x20 of the 100x60 primary button, yet that is enough for the
  // key to pass to the page.
  AddPanel("Patch", {0, 0}, {20, 20});
  PressBack();
  EventSystem::SetEnabled(false);
  PressBack();
  // The switch is static, so it is put back before the test ends.
  EventSystem::SetEnabled(true);
  EXPECT_THAT(m_tapped, ElementsAre("Primary", "Page"));
}

TEST_F(SmallWidgets, ATapCountsOnceAndAHoldRepeatsUntilItEnds) {
  const auto button = AddPanel("Plus", {0, 0}, {100, 60});
  int count = 0;
  button->AddComponent<LongPressButton>()->Event().Add([&] { ++count; });
  // Leaves the finger down when it returns, so each hold needs a release. The count restarts at 0
  // here and not in release, which lets a test see what the release itself adds.
  const auto holdFor = [&](double seconds) {
    count = 0;
    RawInput::FingerDown(0, MIDDLE);
    StepSeconds(seconds);
  };
  const auto release = [] {
    RawInput::FingerUp(0);
    StepSeconds(1.5);
  };
  StepFrames();

  holdFor(0.9);
  EXPECT_EQ(count, 0);
  release();
  EXPECT_EQ(count, 1);

  // By 1.55 seconds three repeats have come, while 0.9 seconds gave none. The release then adds no
  // tap to them.
  holdFor(1.55);
  EXPECT_EQ(count, 3);
  release();
  EXPECT_EQ(count, 3);

  holdFor(0.5);
  // Switching the button off in mid-hold drops the press: neither the release nor the two seconds
  // after it is switched on again may count.
  button->SetActive(false);
  release();
  button->SetActive(true);
  StepSeconds(2);
  EXPECT_EQ(count, 0);
}

TEST_F(SmallWidgets, ARepeatIsToldFromATapAndAButtonThatMayNotRepeatOnlyTaps) {
  const auto button = AddPanel("Plus", {0, 0}, {100, 60})->AddComponent<LongPressButton>();
  std::vector<bool> repeats;
  // IsRepeating is read inside the handler, while the event is being raised.
  button->Event().Add([&] { repeats.push_back(button->IsRepeating()); });
  StepFrames();

  RawInput::FingerDown(0, MIDDLE);
  // Long enough for exactly one repeat, the true in the expected list; the short tap after it
  // gives the false.
  StepSeconds(1.1);
  RawInput::FingerUp(0);
  StepFrames();
  RawInput::FingerDown(0, MIDDLE);
  StepFrames();
  RawInput::FingerUp(0);
  StepFrames();
  EXPECT_EQ(repeats, (std::vector<bool>{true, false}));

  repeats.clear();
  button->SetRepeats(false);
  RawInput::FingerDown(0, MIDDLE);
  StepSeconds(2);
  RawInput::FingerUp(0);
  StepFrames();
  EXPECT_EQ(repeats, (std::vector<bool>{false})) << "a long hold is one tap";
}

}  // namespace
}  // namespace tunora
