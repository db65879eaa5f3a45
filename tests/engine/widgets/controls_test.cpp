/*
 * Plays fingers, keys and typed text against buttons, toggles, sliders and input fields, and
 * records what their callbacks report. Raw input is queued first and takes effect when frames are
 * stepped, so the helpers step frames before anything is checked. Several tests compare the whole
 * list of reports, which also catches a report too many or in the wrong order.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/input/raw_input.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "tests/support/input_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public InputTest {
 protected:
  Ref<InputField> AddField() {
    const Ref<InputField> field = AddArea({0, 0}, {200, 50})->AddComponent<InputField>();
    // The label is set directly on the field's member, and sits below the field in the hierarchy.
    SetField(*field, "m_label", GameObject::Create("Label", field->GetObject())->AddComponent<Text>());
    return field;
  }
  static void Press(const std::string& key) {
    RawInput::KeyDown(key);
    RawInput::KeyUp(key);
    StepFrames();
  }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
  const Ref<Button> button = AddArea({0, 0}, {100, 100})->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });

  // The button ends at x = 100, so this finger leaves it while still down, and lifting it there
  // must not click.
  DragFinger({50, 50}, {150, 50});
  EXPECT_FALSE(button->IsPressed());
  LiftFinger();
  button->SetInteractable(false);
  Tap({50, 50});
  button->SetInteractable(true);
  // The group sits on the canvas above the button and blocks it although the button itself is
  // usable again.
  const Ref<CanvasGroup> group = m_canvas->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);

  group->SetInteractable(true);
  DragFinger({50, 50}, {80, 50});
  EXPECT_NE(button->TargetGraphic()->Tint(), Color::WHITE);
  LiftFinger();
  // The pressed tint fades out over time, so it is checked only after 0.2 seconds.
  StepSeconds(0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->TargetGraphic()->Tint(), Color::WHITE);
}

TEST_F(ControlsTest, InAGroupTheToggleGoingOffReportsFirst) {
  const Ref<ToggleGroup> group = m_canvas->AddComponent<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 2; ++i) {
    toggles.push_back(AddArea({i * 100, 0}, {100, 100})->AddComponent<Toggle>());
    toggles[i]->SetGroup(group);
    // The index is captured by value because the callbacks run after the loop variable is gone.
    toggles[i]->OnValueChanged().Add([&, i](bool isOn) { changes.push_back(fmt::format("{} {}", i, isOn)); });
  }
  toggles[1]->SetIsOn(true);
  Tap({50, 50});
  // A second tap on the toggle that is on changes nothing and reports nothing: a tap cannot leave
  // the group without a choice, though SetAllTogglesOff can.
  Tap({50, 50});
  EXPECT_THAT(changes, ElementsAre("1 true", "1 false", "0 true"));

  m_canvas->SetActive(false);
  toggles[1]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->IsOn()) << "a closed dialog is filled in before it shows";
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->ActiveToggle());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  const Ref<Slider> slider = AddArea({100, 0}, {200, 40})->AddComponent<Slider>();
  Transform& fill = GameObject::Create("Fill", slider->GetObject())->GetTransform();
  SetField(*slider, "m_fill", &fill);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->OnValueChanged().Add([&](float value) { values.push_back(value); });

  // The slider runs from x = 100 to 300, so 163 is 63 / 200 of 10, or 3.15, rounded to 3. At 700
  // the value stops at 10.
  DragFinger({163, 20}, {700, 20}, 2);
  LiftFinger();
  slider->SetMaxValue(8);
  slider->SetValue(NAN);
  slider->SetValue(2);
  // Lowering the maximum pulls 10 down to 8 and reports it, and NAN becomes 0. The final 2 of 8
  // fills a quarter of 200, which is 50.
  EXPECT_THAT(values, ElementsAre(3, 10, 8, 0, 2));
  EXPECT_FLOAT_EQ(fill.Size().x, 50);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
  const Ref<InputField> field = AddField();
  field->SetCharacterLimit(6);
  Tap({50, 20});
  RawInput::Type("あe\u0301\n\U0001F3BEb\U0001F3BE");
  StepFrames();
  // The limit counts UTF-16 units: 1 for the first letter, 2 for e with its accent, 2 for the
  // emoji and 1 for b make 6. The second emoji is dropped whole, and the line break is never
  // taken.
  EXPECT_EQ(field->GetText(), "あe\u0301\U0001F3BEb");

  // Two steps left put the caret before the emoji. Backspace then removes e together with its
  // accent, and Delete the emoji.
  for (const char* key : {"Left", "Left", "Backspace", "Delete"}) Press(key);
  RawInput::Type("<b>");
  StepFrames();
  EXPECT_EQ(field->GetText(), "あ<b>b");
  EXPECT_EQ(field->Label()->Layout().letters.size(), 5u) << "what is typed is no markup";
}

TEST_F(ControlsTest, EditingEndsByReturnATapElsewhereOrTheBackKey) {
  const Ref<InputField> field = AddField();
  std::vector<std::string> results;
  field->OnEndEdit().Add([&](const std::string& text) { results.push_back(text); });
  // The order matters, as the text carries over: Return leaves "x", the tap elsewhere "xx", and
  // the back key drops the third x but still reports. That key press is used up by the field, so
  // the game does not see it.
  const Action<> endings[] = {[] { Press("Return"); }, [] { Tap({500, 500}); }, [] { Press(Input::BACK_KEY); }};
  for (const Action<>& end : endings) {
    Tap({50, 20});
    RawInput::Type("x");
    end();
    EXPECT_FALSE(Input::TextReceiver());
    EXPECT_FALSE(Input::WasBackPressed());
  }
  EXPECT_THAT(results, ElementsAre("x", "xx", "xx"));
}

}  // namespace
}  // namespace engine
