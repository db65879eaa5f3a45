/*
 * Checks the room's menus, cards, popups and tap guards, from bare text helpers up to whole
 * prefabs with live components. The text tests run tables of input and expected wording through
 * static functions. The others use fixtures that load a test prefab for each test, find the
 * component in it, feed it records and step frames where time matters. Records come from the
 * Record helpers, and ShownCodes reads back which cards a list shows, so the warehouse and shop
 * tests share one way of building input and reading the result. Within a test the steps build on
 * each other, so their order matters.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "scenes/widgets/multi_tap_prevention_button.h"
#include "screens/room/common/camp_set_alart.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/menus/camp_object_content.h"
#include "screens/room/menus/camp_object_levelup_menu.h"
#include "screens/room/menus/camp_object_sell_popup.h"
#include "screens/room/menus/camp_shop_menu.h"
#include "screens/room/menus/camp_shop_purchase_check.h"
#include "screens/room/menus/camp_warehouse_menu.h"
#include "screens/room/visit/camp_friend_list.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "tests/screens/room/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

// The commas are counted from the right, so 1000005 must keep its zeros as "1,000,005". Zero is an
// ordinary value; only the negative input in the table gives the word "error".
TEST(CampMainMenu, GroupsNumbersByThreeKeepingTheInnerZerosAndCallsNegativesAnError) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1000005, "1,000,005"}, {-1, "error"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CampMainMenu::GetValueText(value), text) << value;
}

// 3725 seconds is 1 * 3600 + 2 * 60 + 5, hence "1h 02m 05s". The largest unit is not padded, and
// an exact hour drops its empty minutes and seconds. Zero and negative times give an empty text,
// without the "to go".
TEST(CampObjectLevelupMenu, WritesTheBuildTimeWithTwoDigitsAfterTheLargestUnit) {
  const std::pair<int, const char*> cases[] = {
      {3725, "1h 02m 05s to go"}, {125, "2m 05s to go"}, {45, "45s to go"}, {3600, "1h to go"}, {0, ""}, {-3, ""},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(CampObjectLevelupMenu::RemainingTimeText(seconds), text) << seconds;
}

TEST(CampFriendNode, TellsTheLastLoginByItsAgeAndAFriendshipUnderADayAsTodaysEvenOverMidnight) {
  using LocalizationManager::GetText;
  // Half past one at night puts midnight close behind: three hours back is already 22:30 on 9 May.
  // That separates counting elapsed hours from counting calendar days. The time is fixed and
  // passed in, so the result does not hang on the day the test runs.
  const DateTime now = DateTime::Local(2026, 5, 10, 1, 30);
  struct Case {
    DateTime time;
    std::string login;
    std::string friendship;
  };
  // From 24 hours on, both texts count calendar days. 9 May 1:00 is 24.5 hours back and one date
  // earlier, so it is one day. 6 May 23:00 is only 74.5 hours back but four dates earlier: the
  // login turns to the "after three days" text while the friendship still gives the number.
  const Case cases[] = {
      {now.AddMinutes(-9), GetText("common/online"), GetText("common/today")},
      {now.AddMinutes(-59), GetText("common/minutes", 59), GetText("common/today")},
      // Three hours back is the day before, which makes no day of friendship.
      {now.AddHours(-3), GetText("common/hours", 3), GetText("common/today")},
      {now.AddHours(-23), GetText("common/hours", 23), GetText("common/today")},
      {DateTime::Local(2026, 5, 9, 1, 0), GetText("common/days", 1), GetText("common/days", 1)},
      // 30 hours, two calendar days on.
      {DateTime::Local(2026, 5, 8, 19, 30), GetText("common/days", 2), GetText("common/days", 2)},
      {DateTime::Local(2026, 5, 6, 23, 0), GetText("common/after_three_days"), GetText("common/days", 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CampFriendNode::LoginTime(c.time, now), c.login) << c.time.ToString();
    EXPECT_EQ(CampFriendNode::FriendTime(c.time, now), c.friendship) << c.time.ToString();
  }
  // 84 hours have passed, more than in the last row of the table, yet the dates are only three
  // apart. The login therefore still names its three days: the date count decides, not the hours.
  EXPECT_EQ(CampFriendNode::LoginTime(DateTime::Local(2026, 5, 6, 10, 0), DateTime::Local(2026, 5, 9, 22, 0)),
            GetText("common/days", 3))
      << "three days and twelve hours";
  // 24.5 hours that cross one midnight make one day, the least that is no longer called today.
  EXPECT_EQ(CampFriendNode::FriendTime(DateTime::Local(2026, 5, 8, 23, 0), DateTime::Local(2026, 5, 9, 23, 30)),
            GetText("common/days", 1));
}

class CampSetAlartTest : public EngineTest {
 protected:
  // Members are initialised in the order they are declared, and the lookup below reads m_root, so
  // the root has to stay first. The other fixtures here depend on the same order.
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampSetAlart"));
  Ref<CampSetAlart> m_alert = m_root->GetComponentInChildren<CampSetAlart>();
};

TEST_F(CampSetAlartTest, ChoosesTheTextByTypeAndWallAndLeavesOtherTypesEmpty) {
  struct Case {
    int type;
    bool isWall;
    const char* key;
  };
  // Types 0 and 1 have a separate text for walls. Type 2 uses one key for both, so its two rows
  // expect the same text.
  const Case cases[] = {
      {0, false, "camp_set_alert/out_door"},         {0, true, "camp_set_alert/out_door_wall"},
      {1, false, "camp_set_alert/in_door"},          {1, true, "camp_set_alert/in_door_wall"},
      {2, false, "camp_set_alert/out_of_hold_size"}, {2, true, "camp_set_alert/out_of_hold_size"},
  };
  for (const auto& c : cases) {
    m_alert->SetupObject(c.type, c.isWall);
    EXPECT_EQ(m_alert->AlartText(), LocalizationManager::GetText(c.key)) << c.type << c.isWall;
  }
  // The loop leaves the text of type 2 behind, so an unknown type has to clear the text and not
  // merely skip setting it.
  m_alert->SetupObject(7, false);
  EXPECT_EQ(m_alert->AlartText(), "");
  m_alert->SetupWall(true);
  EXPECT_EQ(m_alert->AlartText(), LocalizationManager::GetText("camp_set_alert/out_wall_door"));
}

class CampObjectControlMenuTest : public EngineTest {
 protected:
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // The names keep the order in which the bar returns its buttons, so comparing them with a
    // layout checks the order as well as the choice.
    for (const auto& button : m_bar->VisibleCommands()) names.push_back(button->Name());
    return names;
  }
  float Width() const { return m_bar->GetTransform().Size().x; }
  // Buttons are 104 wide with gaps of 8 between them, and there is one gap fewer than buttons:
  // three make 3 * 104 + 2 * 8 = 328, four make 440. It needs at least one button, as zero would
  // give -8.
  static float WidthFor(int n) { return static_cast<float>(n) * 104 + static_cast<float>(n - 1) * 8; }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampCommandBar"));
  Ref<CampObjectControlMenu> m_bar = m_root->GetComponentInChildren<CampObjectControlMenu>();
};

TEST_F(CampObjectControlMenuTest, EachStepLaysOutItsButtonsInOrderAndSizesTheBarForThem) {
  using C = CampObjectControlMenu;
  // Each row pairs a step with the names it must show, in order. The width is worked out from the
  // length of the same list, so a new step needs only a new row.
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
  m_bar->SetCommandState(C::COMMAND_TUTORIAL_STEP);
  EXPECT_FLOAT_EQ(Width(), WidthFor(4)) << "the tutorial's bar is four wide, whatever it holds";

  // Three buttons are laid out first because the tutorial left the bar four wide. The steps
  // without buttons must then empty the bar and keep it at 328. The values 19 and 99 have to
  // behave like COMMAND_NONE.
  m_bar->SetCommandState(C::COMMAND_FLOOR_OBJECT_STEP_2);
  for (const int none : {static_cast<int>(C::COMMAND_NONE), 19, 99}) {
    m_bar->SetCommandState(none);
    EXPECT_THAT(Shown(), ElementsAre()) << none;
    EXPECT_FLOAT_EQ(Width(), WidthFor(3)) << "a step without buttons leaves the size";
  }
}

TEST_F(CampObjectControlMenuTest, CancelAndRotateHoldFurtherPressesForTwoFramesAndALayoutEndsTheHold) {
  // The hold is counted in frames: still on after the first, off after the second. Both sides are
  // checked, so a hold that is one frame shorter or longer fails.
  m_bar->SetState(6);
  EXPECT_TRUE(m_bar->IsCommandExecuted());
  StepFrames(1);
  EXPECT_TRUE(m_bar->IsCommandExecuted());
  StepFrames(1);
  EXPECT_FALSE(m_bar->IsCommandExecuted());

  m_bar->SetState(2);
  EXPECT_FALSE(m_bar->IsCommandExecuted()) << "a move asks for no hold";
  m_bar->SetState(5);
  // No frame passes between the two calls, so the countdown cannot be what clears the hold. The
  // new layout has to do it at once.
  m_bar->SetCommandState(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1);
  EXPECT_FALSE(m_bar->IsCommandExecuted());
}

TEST_F(CampObjectControlMenuTest, TheNameAndEffectLinesHideWhenTheyHaveNothingToSay) {
  // The record with a name goes first, so that the empty name afterwards has a visible label to
  // hide. The check is on the Label child, not on the Name node that holds it.
  m_bar->SetObjectData(RecordOf({.name = "Oak Desk"}));
  const auto name = m_root->FindDeep("Name")->Find("Label");
  const auto effect = m_root->FindDeep("Effect");
  EXPECT_TRUE(name->IsActiveSelf());
  EXPECT_EQ(name->GetComponent<Text>()->GetText(), "Oak Desk");
  EXPECT_FALSE(effect->IsActiveSelf()) << "an object without levels has no effect to show";
  m_bar->SetObjectData(RecordOf({.name = ""}));
  EXPECT_FALSE(name->IsActiveSelf());
}

// The bar hangs at the point under the object in hand. At the foot of the screen it is kept on the screen, lapping the
// foot of the object at most: where it would hide the middle of what shows of the object, it stands over its top.
TEST_F(CampObjectControlMenuTest, HangsUnderTheObjectOrStandsOverItsTopWhereTheFootOfTheScreenLeavesNoRoom) {
  m_bar->SetCommandState(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2);
  const float middle = static_cast<float>(Screen::Width()) / 2;
  const float height = static_cast<float>(Screen::Height());
  // Passes the point under the object, then the object's lower and upper edge, all in screen units
  // with zero at the foot of the screen. Returns where the bar ended up, so each case below can be
  // read as one placement.
  const auto follow = [&](float below, float bottom, float top) {
    m_bar->FollowObject(middle, below, nullptr, bottom, top);
    return ScreenRectOf(m_bar->GetTransform());
  };

  // The object spans 0.6 to 0.8 of the height and its point lies at half, so nothing needs
  // correcting and the bar is centred on the point both ways.
  const Rect underneath = follow(height / 2, height * 0.6f, height * 0.8f);
  EXPECT_NEAR(underneath.Center().y, height / 2, 0.5) << "room below: at the point";
  EXPECT_NEAR(underneath.Center().x, middle, 0.5);

  // Centred on 10, the bar would reach below the screen, so it is lifted until its lower edge is
  // at 0. The object reaches up to 0.8 of the height, so its middle stays clear of the bar and no
  // jump over the top is needed.
  const Rect lapping = follow(10, 100, height * 0.8f);
  EXPECT_NEAR(lapping.min.y, 0, 0.5) << "lifted onto the screen over the object's foot only";

  // Here the object fills only the lowest third. Lifted to 0, the bar would cover its middle, so
  // it has to start at or above height / 3, and less than 20 above it.
  const Rect over = follow(10, 0, height / 3);
  EXPECT_GE(over.min.y, height / 3) << "lifted, it would hide the object: over its top";
  EXPECT_LT(over.min.y, height / 3 + 20) << "and just over it";

  // Only the strip from 0 to 20 of this object is on the screen. The bar's lower edge comes to 20
  // + 8 = 28, which pins the gap over the object's top at 8.
  const Rect belowTheFoot = follow(-200, -300, 20);
  EXPECT_NEAR(belowTheFoot.min.y, 20 + 8, 0.5) << "over the top of an object that hardly shows, and on the screen";
}

class MultiTapPreventionButtonTest : public EngineTest {
 protected:
  MultiTapPreventionButtonTest() {
    // The order of this list fixes the indexes that Tap takes: 0 is Plain, 1 is Delay, 2 is Free.
    // Each listener keeps a pointer to a counter in the fixture, which outlives the taps of its
    // test.
    for (const auto& [name, count] : {std::pair{"Plain", &m_plain}, {"Delay", &m_delay}, {"Free", &m_free}}) {
      const auto button = m_root->FindDeep(name)->GetComponent<MultiTapPreventionButton>();
      button->OnClick().Add([count] { ++*count; });
      m_buttons.push_back(button);
    }
    StepFrames(1);
  }
  // Submits directly and skips the pointer path, which has a test of its own below.
  void Tap(int index) { m_buttons[static_cast<size_t>(index)]->OnSubmit(); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampTapButtons"));
  std::vector<Ref<MultiTapPreventionButton>> m_buttons;
  int m_plain = 0;
  int m_delay = 0;
  int m_free = 0;
};

TEST_F(MultiTapPreventionButtonTest, PlainButtonsHoldTheFlagOnlyWhileTheirListenersRun) {
  Tap(0);
  Tap(0);
  EXPECT_EQ(m_plain, 2) << "two taps in one frame both run";
  // The added listener taps its own button again. Without the flag held during the listeners this
  // would call itself without end; with it the inner tap is dropped and the count goes from 2 to
  // 3.
  m_buttons[0]->OnClick().Add([this] { Tap(0); });
  Tap(0);
  EXPECT_EQ(m_plain, 3) << "a click raised from inside a listener is ignored";
  EXPECT_FALSE(MultiTapPreventionButton::CommonClickFlg());
}

TEST_F(MultiTapPreventionButtonTest, ADelayButtonKeepsOthersOutForAThirdOfASecondUnlessTheyIgnoreIt) {
  // Three taps without a frame between them: the first starts the wait, the second is dropped by
  // the same button and the third by another one. The flag is therefore common to the buttons, not
  // kept for each alone.
  Tap(1);
  Tap(1);
  Tap(0);
  EXPECT_EQ(m_delay, 1);
  EXPECT_EQ(m_plain, 0) << "a plain button waits for the delay button";
  StepFrames(8);
  Tap(0);
  EXPECT_EQ(m_plain, 0) << "still within the wait";
  // Waits for the flag itself instead of a set number of frames, so the test does not depend on
  // the exact frame in which the wait ends. The assert stops the test if the flag stays up, as the
  // taps after it would then tell nothing.
  ASSERT_TRUE(StepUntil([] { return !MultiTapPreventionButton::CommonClickFlg(); }, 1));
  Tap(0);
  EXPECT_EQ(m_plain, 1);

  // The delay button raises the flag again, and the free button is tapped while it is up. Its
  // count of 1 shows that it runs in spite of the flag.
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
  // The flag is common to the buttons, so one left standing after its button is gone would lock
  // the others. The plain tap at the end shows that they answer again without any frame having
  // passed.
  Tap(1);
  m_buttons[1]->SetActive(false);
  EXPECT_FALSE(MultiTapPreventionButton::CommonClickFlg());
  Tap(0);
  EXPECT_EQ(m_plain, 1);
}

/// `edit` changes the master row before the record is set up from it.
Shared<CampObjectData> Record(const std::string& code, int sortID, int lastGain, int quantity, int category1 = 1,
                              int category2 = 10, const std::function<void(RoomObjectMasterVO&)>& edit = {}) {
  // The code doubles as name and file name, so a card can be told by one string. The limit of 10
  // matters to the shop test, where ten purchases make a record sold out. The gain time and the
  // quantity are set on the finished record, after RecordOf, since they are not part of the master
  // row.
  RoomObjectMasterVO row{.code = code,
                         .name = code,
                         .category_1 = std::to_string(category1),
                         .category_2 = std::to_string(category2),
                         .file_name = code,
                         .limit_quantity = 10,
                         .order_index = sortID};
  if (edit) edit(row);
  auto data = RecordOf(row);
  data->roomObjectLastGainAt = lastGain;
  data->roomObjectQuantity = quantity;
  return data;
}

Shared<CampObjectData> Record(const std::string& code, int sortID,
                              const std::function<void(RoomObjectMasterVO&)>& edit) {
  // For goods that are not owned: gain time and quantity are 0 and only the master row differs. A
  // lambda as third argument picks this overload, a number the longer one.
  return Record(code, sortID, 0, 0, 1, 10, edit);
}

/// The codes of the active cards, left to right.
template <class List>
std::vector<std::string> ShownCodes(const List& list) {
  // Sorting by x gives the order on the screen, whatever order the list returns its cards in.
  // Cards at the same x fall back to their code. Inactive cards and cards without a record are
  // passed over.
  std::vector<std::pair<float, std::string>> cards;
  for (const auto& content : list.GetAllContent())
    if (content->IsActiveSelf() && content->ObjectData())
      cards.emplace_back(content->GetTransform().LocalPosition().x, content->ObjectData()->Master().Code());
  std::sort(cards.begin(), cards.end());
  std::vector<std::string> codes;
  for (const auto& [x, code] : cards) codes.push_back(code);
  return codes;
}

class CampWarehouseMenuTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampWarehouseList"));
  Ref<CampWarehouseMenu> m_list = m_root->GetComponentInChildren<CampWarehouseMenu>(Search::IncludeInactive);
};

TEST_F(CampWarehouseMenuTest, ShowsWhatIsOwnedNewestFirstWithTiesByOrder) {
  // "b" has the latest gain, 300. "a" and "c" tie at 100, and the higher order, 5 against 1, puts
  // "c" first. "none" has the latest gain of all, 900, but a quantity of 0 keeps it out.
  m_list->ContentSetup(
      {Record("a", 1, 100, 1), Record("b", 2, 300, 2), Record("none", 9, 900, 0), Record("c", 5, 100, 1)});
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("b", "c", "a"));
  EXPECT_EQ(m_list->GetContentData("none"), nullptr) << "nothing owned is not in the storage";
}

TEST_F(CampWarehouseMenuTest, AKindBoughtAfterTheRoomOpenedGetsACardOfItsOwn) {
  m_list->ContentSetup({Record("a", 1, 100, 1), Record("b", 2, 200, 1)});
  ASSERT_EQ(m_list->GetAllContent().size(), 2u);
  // The second setup brings more records than there are cards, so the list has to add one and not
  // drop the newest kind.
  m_list->ContentSetup({Record("a", 1, 100, 1), Record("b", 2, 200, 1), Record("new", 3, 300, 1)});
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("new", "b", "a"));

  std::vector<Shared<CampObjectData>> many;
  // With 25 records there are more than the 17 cards the pool may hold, so not every record has a
  // card at once.
  for (int i = 0; i < 25; ++i) many.push_back(Record(fmt::format("k{:02}", i), i, i, 1));
  m_list->ContentSetup(many);
  EXPECT_EQ(m_list->GetAllContent().size(), 17u) << "the pool grows to its full size and no further";
  // Going down to one record keeps all 17 cards, but the 16 left over must no longer show the
  // records they had.
  m_list->ContentSetup({Record("a", 1, 100, 1)});
  EXPECT_EQ(m_list->GetAllContent().size(), 17u) << "no card is ever destroyed";
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("a"));
}

TEST_F(CampWarehouseMenuTest, AFacilityCardHidesItsCountAndAFullyPlacedOneIsCovered) {
  // Category 4 with 40 makes this the facility card, whose count is hidden. The desk keeps the
  // default categories, and with both of its two pieces in use it has 2 - 2 = 0 left. A cover of
  // -1 means that none is shown.
  auto floor = Record("floor", 1, 1, 1, 4, 40);
  auto desk = Record("desk", 2, 2, 2);
  desk->roomObjectUseQuantity = 2;
  m_list->ContentSetup({floor, desk});
  const auto floorCard = m_list->GetContent("floor");
  const auto deskCard = m_list->GetContent("desk");
  EXPECT_FALSE(floorCard->Owner().FindDeep("Free")->IsActiveSelf());
  EXPECT_EQ(deskCard->ObjectQuantity(), 0);
  EXPECT_EQ(deskCard->ShownCover(), 0) << "none left to place";
  EXPECT_EQ(floorCard->ShownCover(), -1);
}

class CampShopMenuTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampShopList"));
  Ref<CampShopMenu> m_list = m_root->GetComponentInChildren<CampShopMenu>(Search::IncludeInactive);
};

TEST_F(CampShopMenuTest, ListsWhatIsOnSaleAndCoversWhatCannotBeBought) {
  // The list's clock stands at 0 here.
  auto open = Record("open", 1, 0, 0);
  // An end of 0 means a sale without end, not one that ended at 0. By the clock at 0, "future"
  // starts too late at 10 and "over" ended at -5, so neither is listed.
  auto endless = Record("endless", 2, [](RoomObjectMasterVO& row) { row.sales_end_at = 0; });
  auto future = Record("future", 3, [](RoomObjectMasterVO& row) { row.sales_start_at = 10; });
  auto over = Record("over", 4, [](RoomObjectMasterVO& row) {
    row.sales_start_at = -100;
    row.sales_end_at = -5;
  });
  // Locked and at its limit of 10 purchases at once, so that the test can tell which of the two
  // covers is chosen first.
  auto soldOut = Record("sold_out", 5, [](RoomObjectMasterVO& row) { row.is_lock = true; });
  soldOut->roomObjectPurchaseQuantity = 10;
  auto locked = Record("locked", 6, [](RoomObjectMasterVO& row) {
    row.is_lock = true;
    row.unlock_description = "At rank 20";
  });
  auto dear = Record("dear", 7, [](RoomObjectMasterVO& row) { row.buy_gold_price = 500; });
  // All seven get the same mark, so it cannot be the reason why two of them are missing from the
  // list.
  for (const auto& data : {open, endless, future, over, soldOut, locked, dear}) data->isRecommend = true;
  m_list->ContentSetup({open, endless, future, over, soldOut, locked, dear});

  // The order runs from the highest index, 7, down to 1. Covered goods keep their place among the
  // others and are not moved to the end.
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("dear", "locked", "sold_out", "endless", "open"));
  EXPECT_EQ(m_list->GetContent("sold_out")->ShownCover(), CampObjectContent::DISABLE_LIMIT)
      << "the limit wins over the lock";
  const auto lockedCard = m_list->GetContent("locked");
  EXPECT_EQ(lockedCard->ShownCover(), CampObjectContent::DISABLE_CONSTRAINT);
  EXPECT_EQ(lockedCard->Owner().FindDeep("Constraint")->GetComponent<Text>()->GetText(), "At rank 20");
  EXPECT_EQ(m_list->GetContent("dear")->ShownCover(), CampObjectContent::DISABLE_GOLD_SHORTAGE);
  EXPECT_EQ(m_list->GetContent("open")->ShownCover(), -1);
}

TEST_F(CampShopMenuTest, ScrollingForthAndBackShowsEveryRecordOnceWithSeventeenCards) {
  std::vector<Shared<CampObjectData>> goods;
  for (int i = 0; i < 40; ++i) {
    // The list puts the higher order first, so 100 - i makes g00 the first card and g39 the last.
    goods.push_back(Record(fmt::format("g{:02}", i), 100 - i, 0, 0));
    goods.back()->isRecommend = true;
  }
  m_list->ContentSetup(goods);
  m_list->SetActive(true);
  m_root->FindDeep("MainFrame")->SetActive(true);
  Transform& strip = m_root->FindDeep("Content")->GetTransform();
  // A record stays in view over several steps, so a set is used to count each code once. Reaching
  // 40 with 17 cards is possible only if cards take on new records during the scroll.
  std::set<std::string> seen;
  const auto look = [&] {
    for (const auto& content : m_list->GetAllContent()) {
      if (!content->ObjectData()) continue;
      EXPECT_EQ(content->ObjectData()->contentLinkIndex, content->ContentIndex())
          << "a card shows the record of its place";
      seen.insert(content->ObjectData()->Master().Code());
    }
  };
  // A card's place is 234 wide, so 40 of them take 9360. Steps of 117 move half a place per frame,
  // and each record is in view long enough to be seen. The strip moves to negative x to bring
  // later records in.
  const float end = -(40 * 234.f);
  for (float x = 0; x >= end; x -= 117) {
    strip.SetLocalPosition(Vec3(x, strip.LocalPosition().y, 0));
    StepFrames(1);
    look();
  }
  EXPECT_EQ(seen.size(), 40u);
  for (float x = end; x <= 0; x += 117) {
    strip.SetLocalPosition(Vec3(x, strip.LocalPosition().y, 0));
    StepFrames(1);
  }
  EXPECT_EQ(m_list->GetAllContent().size(), 17u);
  EXPECT_EQ(ShownCodes(*m_list).front(), "g00") << "back at the start, the first record is first again";
}

}  // namespace
}  // namespace tunora

namespace tunora {
namespace {

TEST_F(CampShopMenuTest, ThePurchaseCheckOffersGoldEvenWhenShortAndGemsOnlyWhenTheyCover) {
  CampShopPurchaseCheck& check = *m_root->GetComponentInChildren<CampShopPurchaseCheck>(Search::IncludeInactive);
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& button : check.TypeButtons())
      if (button->IsActiveSelf()) names.push_back(button->Name());
    return names;
  };
  const auto after = [&] {
    // Searches inside PurchaseCheck first, so that a node of the same name elsewhere in the prefab
    // is not read instead.
    return m_root->FindDeep("PurchaseCheck")->FindDeep("After")->GetComponent<Text>()->GetText();
  };

  auto desk = Record("desk", 1, [](RoomObjectMasterVO& row) { row.buy_gold_price = 500; });
  // The desk costs 500 and only 120 gold is there. The gold buttons stay, and the line for the
  // remaining gold shows the fund error in place of an amount.
  check.Initialize(nullptr, desk, nullptr);
  check.Setup(true, 120, 0, nullptr);
  EXPECT_THAT(shown(), ElementsAre("Gold", "GoldMore"));
  EXPECT_EQ(after(), LocalizationManager::GetText("camp_shop_purchase_check/fund_error"));
  EXPECT_TRUE(check.IsBuyAndSet());

  auto lamp = Record("lamp", 2, [](RoomObjectMasterVO& row) { row.buy_pulse_gem_price = 30; });
  // The same check is reused for a second record, so the gold buttons of the desk have to go. The
  // lamp costs 30 gems against 10 held, which leaves only the button for the shortage.
  check.Initialize(nullptr, lamp, nullptr);
  check.Setup(false, 0, 10, nullptr);
  EXPECT_THAT(shown(), ElementsAre("GemShort"));
  EXPECT_FALSE(check.IsBuyAndSet());
  // Only the new gem balance is passed; the lamp stays the record in hand. 45 held less the price
  // of 30 leaves the 15 shown.
  check.UpdatePGMenu(45);
  EXPECT_THAT(shown(), ElementsAre("Gem", "GemMore")) << "after buying gems the check is refreshed in place";
  EXPECT_EQ(after(), "15");
  EXPECT_TRUE(check.IsContinueMasked()) << "without the room's grid no second piece is offered";
}

class CampObjectSellPopupTest : public EngineTest {
 protected:
  CampObjectSellPopupTest() {
    // Four pieces owned with one in use leave three free to sell. The group gets the record before
    // the check's Setup, which is not given one itself; the long press test keeps the same order.
    auto vase = RecordOf({.name = "Vase", .sell_price = 25});
    vase->roomObjectQuantity = 4;
    vase->roomObjectUseQuantity = 1;
    m_group->SetSellObjectData(vase);
    m_check->Setup(1000, {});
  }
  bool Covered(const char* button) const { return m_root->FindDeep(button)->FindDeep("Disable")->IsActiveSelf(); }
  // The method's name hides the component class Text inside the fixture and its tests, so the
  // class has to be written as engine::Text there.
  std::string Text(const char* node) const {
    return m_root->FindDeep(node)->FindDeep("Value")->GetComponent<engine::Text>()->GetText();
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampSellPopup"));
  Ref<CampObjectSellPopup> m_group = m_root->GetComponentInChildren<CampObjectSellPopup>(Search::IncludeInactive);
  Ref<CampObjectSellCheckPopup> m_check =
      m_root->GetComponentInChildren<CampObjectSellCheckPopup>(Search::IncludeInactive);
};

TEST_F(CampObjectSellPopupTest, TheCountStepsBetweenOneAndTheFreePiecesAndPricesTheSale) {
  EXPECT_EQ(Text("Free"), "3");
  EXPECT_TRUE(Covered("Minus"));
  EXPECT_FALSE(Covered("Plus"));
  // The count starts at 1, so two presses reach the three free pieces and the third must do
  // nothing. Three pieces at 25 bring 75, and with the 1000 held that makes 1,075.
  m_check->SellNumPlus();
  m_check->SellNumPlus();
  m_check->SellNumPlus();
  EXPECT_EQ(m_check->SellNum(), 3) << "no more than are free";
  EXPECT_TRUE(Covered("Plus"));
  EXPECT_EQ(m_group->SellObjectQuantity(), 3);
  EXPECT_EQ(Text("Get"), "75");
  EXPECT_EQ(m_root->FindDeep("SellCheck")->FindDeep("After")->GetComponent<engine::Text>()->GetText(), "1,075");
  m_check->SellNumMinus();
  m_check->SellNumMinus();
  m_check->SellNumMinus();
  EXPECT_EQ(m_check->SellNum(), 1);
  EXPECT_TRUE(Covered("Minus"));
}

TEST_F(CampObjectSellPopupTest, HoldingPlusRepeatsEveryFrameAfterHalfASecond) {
  // Works on a copy, so the record set by the fixture stays as it was. 40 owned less 1 in use
  // leaves 39 free, enough that the upper limit does not cut the repeats short.
  auto many = std::make_shared<CampObjectData>(*m_group->SellObjectData());
  many->roomObjectQuantity = 40;
  m_group->SetSellObjectData(many);
  m_check->Setup(0, {});
  const auto plus = m_root->FindDeep("Plus")->GetComponent<LongPressButton>();
  plus->PressDown();
  StepSeconds(0.4);
  EXPECT_EQ(m_check->SellNum(), 1);
  StepSeconds(0.2);
  // How many repeats fit into the time after the half second depends on the frame length, so the
  // count is read here and the next checks are relative to it: three frames, three steps.
  const int after = m_check->SellNum();
  EXPECT_GT(after, 1);
  StepFrames(3);
  EXPECT_EQ(m_check->SellNum(), after + 3);
  plus->PressUp();
  StepFrames(3);
  EXPECT_EQ(m_check->SellNum(), after + 3);
}

}  // namespace
}  // namespace tunora
