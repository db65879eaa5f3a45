/*
 * Puts the command bar of a test prefab into its different states and reads the outcome back from
 * the scene: the buttons under its slot, its width, the presses it passes on and where it lies on
 * the screen. GoogleTest builds a new fixture for each test, so a layout or a held press never
 * reaches the next test. Within a test the order of the calls does matter, because the bar keeps
 * its last layout, its size and its hold between them.
 */
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class CampObjectControlMenuTest : public EngineTest {
 protected:
  // The names come in child order, so comparing them with a list checks the order of the buttons
  // as well as which ones are there.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& button : m_root->FindDeep("Slot")->Children()) names.push_back(button->Name());
    return names;
  }
  float Width() const { return m_bar->GetTransform().Size().x; }
  // Each button takes 104 and each gap between two neighbours 8: three buttons give 312 + 16 =
  // 328, four give 416 + 24 = 440.
  static float WidthFor(int n) { return static_cast<float>(n) * 104 + static_cast<float>(n - 1) * 8; }

  // The root has to stay declared before the bar: members are initialised in declaration order,
  // and the bar is looked up through the root.
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampCommandBar"));
  Ref<CampObjectControlMenu> m_bar = m_root->GetComponentInChildren<CampObjectControlMenu>();
};

TEST_F(CampObjectControlMenuTest, EachStepLaysOutItsButtonsInOrderAndSizesTheBarForThem) {
  using C = CampObjectControlMenu;
  // One bar goes through all the rows in turn, so a row also fails when a button of the row before
  // it is left behind.
  const std::pair<int, std::vector<std::string>> layouts[] = {
      {C::COMMAND_FLOOR_OBJECT_STEP_1, {"Move", "Info", "Receipt"}},
      {C::COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP, {"Move", "Info", "Receipt", "Levelup"}},
      {C::COMMAND_FLOOR_OBJECT_STEP_2, {"Cancel", "Rotate", "Set"}},
      {C::COMMAND_FLOOR_OBJECT_STEP_2_SPIN, {"Cancel", "Spin", "Set"}},
      {C::COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP, {"Info", "LevelupCancel"}},
      {C::COMMAND_WALL_OBJECT_STEP_1, {"Move", "Info", "Receipt"}},
      {C::COMMAND_WALL_OBJECT_STEP_2, {"Cancel", "Set"}},
      {C::COMMAND_SHOP_NORMAL_STEP, {"Cancel", "Receipt", "Rotate", "Set"}},
      {C::COMMAND_SHOP_NORMAL_STEP_SPIN, {"Cancel", "Receipt", "Spin", "Set"}},
      {C::COMMAND_SHOP_FLOOR_STEP, {"Cancel", "Receipt", "ImageChange", "Set"}},
      {C::COMMAND_SHOP_WALL_STEP_1, {"Cancel", "Receipt", "ImageChange", "Set"}},
      {C::COMMAND_SHOP_FOUNDATION_STEP, {"Cancel", "Receipt", "Set"}},
      {C::COMMAND_SHOP_BG_STEP, {"Cancel", "Receipt", "Set"}},
      {C::COMMAND_FLOOR_CHANGE_STEP_1, {"Cancel", "ImageChange", "Set"}},
      {C::COMMAND_WALL_CHANGE_STEP_1, {"Cancel", "ImageChange", "Set"}},
      {C::COMMAND_FOUNDATION_CHANGE_STEP_1, {"Cancel", "Set"}},
      {C::COMMAND_BG_CHANGE_STEP_1, {"Cancel", "Set"}},
      {C::COMMAND_SHOP_WALL_STEP_2, {"Cancel", "Receipt", "Set"}},
  };
  for (const auto& [command, buttons] : layouts) {
    m_bar->SetCommandState(command);
    EXPECT_EQ(Shown(), buttons) << command;
    EXPECT_FLOAT_EQ(Width(), WidthFor(static_cast<int>(buttons.size()))) << command;
  }
  // The row before had three buttons, 328 wide, so the bar must really grow to 440 here. The
  // buttons themselves are left unchecked.
  m_bar->SetCommandState(C::COMMAND_TUTORIAL_STEP);
  EXPECT_FLOAT_EQ(Width(), WidthFor(4)) << "the tutorial's bar is four wide, whatever it holds";

  // Starts from a filled bar of known width, so that the loop can tell an emptied slot from one
  // that was empty already, and a kept width of 328 from a new one.
  m_bar->SetCommandState(C::COMMAND_FLOOR_OBJECT_STEP_2);
  // Besides the named constant, two plain numbers are tried: they too must give an empty slot and
  // leave the width alone.
  for (const int none : {static_cast<int>(C::COMMAND_NONE), 19, 99}) {
    m_bar->SetCommandState(none);
    EXPECT_THAT(Shown(), ElementsAre()) << none;
    EXPECT_FLOAT_EQ(Width(), WidthFor(3)) << "a step without buttons leaves the size";
  }
}

// States 6 and 5 start a hold when they are passed on, state 2 does not. A press during a hold is
// dropped and not kept for later: after the two frames, the list holds just the 2 pressed then.
TEST_F(CampObjectControlMenuTest, CancelAndRotateHoldFurtherPressesForTwoFramesAndALayoutEndsTheHold) {
  std::vector<int> asked;
  m_bar->Initialize({}, [&asked](int state) { asked.push_back(state); });
  m_bar->SetState(6);
  // Pressed in the same frame as the first, so the callback hears of one 6.
  m_bar->SetState(6);
  EXPECT_THAT(asked, ElementsAre(6));
  StepFrames(1);
  m_bar->SetState(2);
  EXPECT_THAT(asked, ElementsAre(6)) << "held a frame later";
  StepFrames(1);
  m_bar->SetState(2);
  EXPECT_THAT(asked, ElementsAre(6, 2));

  // No frame has passed since the last 2, so this press gets through only because that one started
  // no hold.
  m_bar->SetState(2);
  EXPECT_THAT(asked, ElementsAre(6, 2, 2)) << "a move asks for no hold";
  m_bar->SetState(5);
  // The 5 has just started a hold and no frame is stepped, so the 2 that follows can reach the
  // callback only if the new layout clears the hold.
  m_bar->SetCommandState(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1);
  m_bar->SetState(2);
  EXPECT_THAT(asked, ElementsAre(6, 2, 2, 5, 2));
}

TEST_F(CampObjectControlMenuTest, TheNameAndEffectLinesHideWhenTheyHaveNothingToSay) {
  m_bar->SetObjectData(RecordOf({.name = "Oak Desk"}));
  const auto name = m_root->FindDeep("Name")->Find("Label");
  const auto effect = m_root->FindDeep("Effect");
  EXPECT_TRUE(name->IsActiveSelf());
  EXPECT_EQ(name->GetComponent<Text>()->GetText(), "Oak Desk");
  EXPECT_FALSE(effect->IsActiveSelf()) << "an object without levels has no effect to show";
  // The same bar showed a name a moment ago, so the empty one has to switch the label off again.
  m_bar->SetObjectData(RecordOf({.name = ""}));
  EXPECT_FALSE(name->IsActiveSelf());
}

// The bar hangs at the point under the object in hand. At the foot of the screen it is kept on the screen, lapping the
// foot of the object at most: where it would hide the middle of what shows of the object, it stands over its top.
TEST_F(CampObjectControlMenuTest, HangsUnderTheObjectOrStandsOverItsTopWhereTheFootOfTheScreenLeavesNoRoom) {
  // Gives the bar its three-button layout before its rectangle is measured.
  m_bar->SetCommandState(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2);
  const float middle = static_cast<float>(Screen::Width()) / 2;
  const float height = static_cast<float>(Screen::Height());
  // Takes the height of the point to hang from, then the lower and upper edge of the object, with
  // heights counted from the foot of the screen. The rectangle is read without a frame between, so
  // the bar must be placed within the call.
  const auto follow = [&](float below, float bottom, float top) {
    m_bar->FollowObject(middle, below, nullptr, bottom, top);
    return ScreenRectOf(m_bar->GetTransform());
  };

  const Rect underneath = follow(height / 2, height * 0.6f, height * 0.8f);
  EXPECT_NEAR(underneath.Center().y, height / 2, 0.5) << "room below: at the point";
  EXPECT_NEAR(underneath.Center().x, middle, 0.5);

  // The point at 10 is too low for the bar, which is pushed up until its lower edge is at 0. The
  // object reaches from 100 to four fifths of the height, so its middle stays clear.
  const Rect lapping = follow(10, 100, height * 0.8f);
  EXPECT_NEAR(lapping.min.y, 0, 0.5) << "lifted onto the screen over the object's foot only";

  // Now the object fills the lowest third, with its middle at a sixth of the height, where a
  // lifted bar would cover it. The two bounds accept a gap of 0 up to 20 above the object's top.
  const Rect over = follow(10, 0, height / 3);
  EXPECT_GE(over.min.y, height / 3) << "lifted, it would hide the object: over its top";
  EXPECT_LT(over.min.y, height / 3 + 20) << "and just over it";

  // Just the strip from 0 to 20 of this object is on the screen, so the middle that counts is that
  // of the strip, at 10, and not that of the whole object, at -140. The bar's lower edge comes to
  // 20 + 8 = 28.
  const Rect belowTheFoot = follow(-200, -300, 20);
  EXPECT_NEAR(belowTheFoot.min.y, 20 + 8, 0.5) << "over the top of an object that hardly shows, and on the screen";
}

}  // namespace
}  // namespace tunora
