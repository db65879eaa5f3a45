/*
 * Runs short scripts with a selector command and checks what is placed, when the script pauses and
 * what ends up in _SELECTION. A test registers its template in host.assets before Run, since the
 * command loads it by path while the script runs. The template lands under the second base object,
 * a click on one of its buttons stores the choice, and after further frames the selector is gone.
 */
#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/graphics/particle_system.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "screens/story/script/command_selection.h"
#include "screens/story/script/vazararov_selector.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SelectorTest : public ScriptTest {
 protected:
  SelectorTest() {
    host.root = GameObject::Create("vazararov_system");
    // The inner Create runs first, so the canvas hangs under the root and this object under the
    // canvas. Its child count shows whether a template was placed.
    second = GameObject::Create("VazararovBaseObjectSecond", GameObject::Create("Canvas2DSecond", host.root));
    GameObject::Create("VazararovBaseObject", host.root)->AddComponent<CommandSelection>();
    StepFrames();
  }
  ~SelectorTest() override { host.root->Destroy(); }

  /// The default selector's template: a button of 200 by 60 with a label.
  static Shared<Prefab> DefaultTemplate() {
    auto root = GameObject::Assemble("vazararov_default_selector");
    GameObject& button = root->AddAssembledChild(GameObject::Assemble("Button"));
    button.GetTransform().SetSizeDelta({200, 60});
    GameObject& label = button.AddAssembledChild(GameObject::Assemble("Text"));
    label.AddComponent<Text>();
    const Ref<VazararovSelectorDefault> selector = root->AddComponent<VazararovSelectorDefault>();
    selector->buttonClone = button.AddComponent<Button>();
    selector->amountRowX = 2;
    selector->padding = 10;
    selector->posTopLeft = {-100, 50, 0};
    return MakeShared<Prefab>(std::move(root));
  }

  /// A template of the script's own with two buttons.
  static Shared<Prefab> CustomTemplate() {
    auto root = GameObject::Assemble("custom");
    // Any layer but Character would do here; the check after placement then proves that the layer
    // was changed.
    root->AddComponent<engine::ParticleSystem>()->SetSortingLayerName("Default");
    const Ref<VazararovSelector> selector = root->AddComponent<VazararovSelector>();
    for (const char* name : {"Yes", "No"}) {
      // The order in selectButtons decides the number: Yes at index 0 stores 1 in _SELECTION.
      selector->selectButtons.push_back(root->AddAssembledChild(GameObject::Assemble(name)).AddComponent<Button>());
    }
    return MakeShared<Prefab>(std::move(root));
  }

  Ref<GameObject> second;
};

TEST_F(SelectorTest, TheDefaultSelectorLaysOutItsButtonsAndPausesUntilAChoice) {
  host.assets["in_game/story/vazararov/system/selector/vazararov_default_selector.prefab"] = DefaultTemplate();
  const auto state = Run("label: start\nselector num=3\nlog after\n");
  EXPECT_THAT(host.locks, ElementsAre(true, false));

  ASSERT_EQ(second->ChildCount(), 1);
  const Ref<VazararovSelectorDefault> selector = VazararovSelectorDefault::I;
  ASSERT_TRUE(selector);
  ASSERT_EQ(selector->selectButtons.size(), 3u);
  // One step is the button's size plus the padding: 200 + 10 = 210 across and 60 + 10 = 70 down.
  // With two buttons to a row, index 2 wraps to x -100 and y 50 - 70 = -20.
  const Vec3 expected[] = {{-100, 50, 0}, {110, 50, 0}, {-100, -20, 0}};
  for (int i = 0; i < 3; ++i) {
    const Ref<Button>& button = selector->selectButtons[i];
    EXPECT_EQ(button->Owner().Name(), "BUTTON[" + std::to_string(i) + "]");
    EXPECT_EQ(button->GetTransform().LocalPosition(), expected[i]);
    EXPECT_EQ(button->Owner().Find("Text")->GetComponent<Text>()->GetText(), "select=" + std::to_string(i + 1));
  }
  StepFrames();
  EXPECT_FALSE(selector->buttonClone->Owner().IsActiveSelf());
  EXPECT_EQ(host.pauses.back(), true);
  EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 0);

  // Choices count from 1, so index 1 stores 2, and 0 is left to mean that nothing was chosen.
  selector->selectButtons[1]->OnClick().Emit();
  EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 2);
  StepFrames();
  EXPECT_FALSE(VazararovSelectorDefault::I);
  EXPECT_EQ(host.pauses.back(), false);
  EXPECT_EQ(second->ChildCount(), 0);
}

TEST_F(SelectorTest, AScriptsOwnTemplateChoosesByItsButtons) {
  host.assets["story/choice_two.prefab"] = CustomTemplate();
  Run("label: start\nselector prefab=\"story/choice_two\"\n");
  ASSERT_EQ(second->ChildCount(), 1);
  // The placed object is named after the asset's path, not after the template's root, which is
  // called custom.
  EXPECT_EQ(second->Child(0).Name(), "choice_two");
  EXPECT_EQ(second->Child(0).GetComponent<engine::ParticleSystem>()->SortingLayerName(), "Character")
      << "its particles draw on the characters' layer";
  StepFrames();
  ASSERT_TRUE(VazararovSelector::I);
  EXPECT_EQ(VazararovSelector::CheckButtonId(nullptr), -1);
  VazararovSelector::I->selectButtons[0]->OnClick().Emit();
  EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 1);
  StepFrames();
  EXPECT_FALSE(VazararovSelector::I);
}

TEST_F(SelectorTest, WithoutAnySelectorTheScriptGoesOnAtZero) {
  // Starts from a leftover 2 so that the 0 at the end proves a reset. TakeErrors then drops what
  // was logged before this run.
  Vm().InternalSetValue("_SELECTION", 2);
  TakeErrors();
  // Neither the named prefab nor the default one is registered. The command falls back from the
  // first to the second, logs the default's path, and still releases its lock so that the script
  // runs on.
  const auto state = Run("label: start\nselector num=2, prefab=missing\nlog after\n");
  EXPECT_THAT(calls, ElementsAre("after"));
  EXPECT_THAT(host.locks, ElementsAre(true, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[VazararovSelectorDefault] can't find : "
                                                  "vazararov/system/selector/vazararov_default_selector")));
  EXPECT_EQ(second->ChildCount(), 0);
  EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 0);
}

TEST_F(SelectorTest, ATemplateWithoutASelectorIsPlacedButWaitsForNothing) {
  host.assets["story/plain.prefab"] = MakeShared<Prefab>(GameObject::Assemble("plain"));
  Run("label: start\nselector prefab=story/plain\nlog after\n");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Please attach<VazararovSelector> to the Prefab(plain)")));
  EXPECT_EQ(second->ChildCount(), 1);
  EXPECT_THAT(calls, ElementsAre("after"));
}

}  // namespace
}  // namespace tunora
