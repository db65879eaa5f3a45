/*
 * Tests a placed object together with the parts that hang on it: its turns, depth, animations and
 * touch shape, the things it lends to figures, its growth and its present box. Most tests pick an
 * object by name from one prefab and call the object or one of its components. They then read the
 * effect where it shows, in a transform, an animator, a renderer or the object's record. The
 * growth and box tests also need masters or a page to answer requests, and two of them set the
 * stepped date before time is counted.
 */
#include "screens/room/world/objects/camp_object.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object_attach.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_parts.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "tests/screens/room/world/figures/room_figure_body.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using Rotate = CampObject::RotatePattern;

/// The room's side of a growth: its finishes are asked for and left unanswered, the tap that a finished build waits
/// for is offered and kept, and a save is done at once.
class GrowthRoom : public BasePage {
  COMPONENT(GrowthRoom, BasePage);

 public:
  int offered = 0;
  Action<> tap;

 protected:
  void OnCreate() override {
    BasePage::OnCreate();
    AddViewEventHandler(CampObjectGrowthBase::RequestCampObjectLevelupHandle, [](Ref<GameObject>, bool, Action<>) {});
    // Counts the requests and keeps the latest action, which a test runs later in place of the
    // player's tap.
    AddViewEventHandler(CampObjectGrowthBase::CompleteLevelUpCheck, [this](Action<> action) {
      ++offered;
      tap = std::move(action);
    });
    // Calls back before the request returns, so a test can check for the save straight after the
    // call that asked for it.
    AddViewEventHandler(CampObjectGrowthBase::SaveCampObjectData, [](const Action<>& saved) { saved(); });
  }
};

}  // namespace

DESCRIBE(GrowthRoom) {}

namespace {

class CampObjectTest : public EngineTest {
 protected:
  // Names and paths are those of the prefab and must exist there, as the result of the search is
  // used unchecked.
  Ref<CampObject> Object(std::string_view name) const { return m_root->Find(name)->GetComponent<CampObject>(); }
  Ref<CampObjectParts> Part(std::string_view path) const { return m_root->Find(path)->GetComponent<CampObjectParts>(); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampObjects"));
};

// Needs no scene, as the function is static. The size is the footprint before the turn. Between 0
// and 90 the cell shifts by width minus height, added to x and taken from y: 2 by 1 gives 1, so
// (10, 10) becomes (11, 9), and turning back with 1 by 2 gives -1 and returns to (10, 10). Squares
// stay put there, but from 270 to 0 even a single cell moves one back in x.
TEST(CampObjectTurn, TheReferenceCellMovesSoThatTheFootprintTurnsInPlace) {
  const struct {
    Vec2 cell, size;
    Rotate before, after;
    Vec2 expected;
  } cases[] = {
      {{10, 10}, {2, 1}, Rotate::ROTATE_0, Rotate::ROTATE_90, {11, 9}},
      {{11, 9}, {1, 2}, Rotate::ROTATE_90, Rotate::ROTATE_0, {10, 10}},
      {{10, 10}, {3, 3}, Rotate::ROTATE_0, Rotate::ROTATE_90, {10, 10}},
      {{10, 10}, {1, 1}, Rotate::ROTATE_90, Rotate::ROTATE_0, {10, 10}},
      {{10, 10}, {2, 1}, Rotate::ROTATE_90, Rotate::ROTATE_180, {11, 10}},
      {{10, 10}, {1, 2}, Rotate::ROTATE_180, Rotate::ROTATE_270, {10, 10}},
      {{10, 10}, {1, 1}, Rotate::ROTATE_270, Rotate::ROTATE_0, {9, 10}},
  };
  for (const auto& turn : cases) {
    EXPECT_EQ(CampObject::RotatedReferenceCell(turn.cell, turn.size, turn.before, turn.after), turn.expected)
        << static_cast<int>(turn.before) << " to " << static_cast<int>(turn.after);
  }
}

TEST_F(CampObjectTest, AnOrdinaryObjectAlternatesWhileAPartitionGoesAllRound) {
  const auto ordinary = Object("Mirrored");
  // The default footprint and the present one are both 2 by 1, which fits an object that has not
  // been turned yet.
  ordinary->SetObjectDefaultOccupancySize({2, 1});
  ordinary->SetObjectOccupancySize({2, 1});
  std::vector<Rotate> seen;
  for (int step = 0; step < 4; ++step) {
    ordinary->Rotate(true);
    seen.push_back(ordinary->RotateState());
  }
  EXPECT_EQ(seen, (std::vector{Rotate::ROTATE_90, Rotate::ROTATE_0, Rotate::ROTATE_90, Rotate::ROTATE_0}));

  // The four turns ended at 0, so this one leads to 90. The footprint swaps its sides, the look is
  // mirrored by a negative x scale, and the lamp's keep-out area turns along with it.
  ordinary->Rotate(true);
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(1, 2));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, -1);
  EXPECT_EQ(Part("Mirrored/LR/Lamp")->KeepOutAreaSize(), Vec2(1, 2));
  EXPECT_EQ(Part("Mirrored/LR/Lamp")->KeepOutAreaOffset(), Vec2(0, 1));
  ordinary->Rotate(Rotate::ROTATE_180);
  EXPECT_EQ(ordinary->RotateState(), Rotate::ROTATE_0) << "an ordinary object never faces 180";
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(2, 1));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, 1);
  // If the turn were carried out although the object already faces that way, the footprint or the
  // mirroring would flip.
  ordinary->Rotate(Rotate::ROTATE_0);
  EXPECT_EQ(ordinary->RotateState(), Rotate::ROTATE_0) << "turning to the present turn does nothing";
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(2, 1));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, 1);

  const auto partition = Object("Partition");
  seen.clear();
  std::vector<bool> rightShown;
  // The partition has a second look. Four steps bring it back to 0, where the left look is the
  // current one again.
  for (int step = 0; step < 4; ++step) {
    partition->Rotate(true);
    seen.push_back(partition->RotateState());
    rightShown.push_back(m_root->Find("Partition/Right")->IsActiveSelf());
  }
  EXPECT_EQ(seen, (std::vector{Rotate::ROTATE_90, Rotate::ROTATE_180, Rotate::ROTATE_270, Rotate::ROTATE_0}));
  EXPECT_EQ(rightShown, (std::vector{true, false, true, false})) << "the two looks take turns";
  EXPECT_EQ(partition->GetCurrentGroup()->Owner().Name(), "Left");
}

TEST_F(CampObjectTest, DepthComesFromTheLeastWeightUnderTheLooksPartsAndAFloorPartLiesFlat) {
  // The weights form a grid of 24 by 24 in one list, with the cell (x, y) at x * 24 + y. The two
  // entries below are thus the cells (3, 4) and (4, 4).
  std::vector<int> weights(24 * 24, 50);
  weights[3 * 24 + 4] = 9;
  weights[4 * 24 + 4] = 7;
  const auto object = Object("Mirrored");
  object->SetInField(true);
  // Off a grid, the object stays where it is put and keeps its reference cell.
  object->MovePosition({3, 4}, true);
  // With no grid there is no cell to refer to, which is expressed as (-1, -1).
  EXPECT_EQ(object->ReferenceCellID(), Vec2(-1, -1));

  const auto group = m_root->Find("Mirrored/LR")->GetComponent<CampObjectPartsGroup>();
  // The parts reach past the reference cell (3, 4), which weighs 9, to (4, 4), which weighs 7, and
  // the smaller weight is the result.
  EXPECT_EQ(group->SetWeightPos({3, 4}, weights), 7);
  EXPECT_FLOAT_EQ(group->GetTransform().WorldPosition().z, -15) << "the group holds a floor part";
  EXPECT_FLOAT_EQ(Part("Mirrored/LR/Rug")->GetTransform().WorldPosition().z, -15);
  // The lamp stands upright and is sorted by weight: 7 times 10 beyond the limit, plus the 0.5 of
  // its own depth. The rug lies at a fixed -15, whatever the weights are.
  EXPECT_FLOAT_EQ(Part("Mirrored/LR/Lamp")->GetTransform().WorldPosition().z, CAMP_Z_LIMIT + 70 + 0.5f);
  EXPECT_EQ(group->GetDefaultPartsPos(1), Vec3(5, 6, 0.5f));
  // The look has two parts, at 0 and 1, so index 2 is past the end and gives a zero vector.
  EXPECT_EQ(group->GetDefaultPartsPos(2), Vec3());

  // No cell of the grid weighs more than 50, so the 1000 returned here cannot have been read from
  // it.
  EXPECT_EQ(Object("Partition")->GetCurrentGroup()->SetWeightPos({0, 0}, weights), 1000);
}

TEST_F(CampObjectTest, EveryAnimatedPartOfTheLookPlaysTheStartForTheWayItFacesTheResetAndTheEnd) {
  const auto object = Object("Animated");
  object->SetObjectDefaultOccupancySize({1, 1});
  object->SetObjectOccupancySize({1, 1});
  // Reads both animators afresh at every call, so a part that missed a command shows up as a
  // difference in the list.
  const auto states = [this] {
    std::vector<std::string> names;
    for (const char* part : {"Door", "Lid"})
      names.push_back(m_root->Find(std::string("Animated/Looks/") + part)->GetComponent<Animator>()->StateName());
    return names;
  };
  const auto door = m_root->Find("Animated/Looks/Door")->GetComponent<Animator>();
  object->StartAnimation(2);
  EXPECT_EQ(states(), (std::vector<std::string>{"L_Start", "L_Start"}));
  EXPECT_EQ(door->GetInteger("pattern"), 2);
  object->EndAnimation();
  EXPECT_EQ(states(), (std::vector<std::string>{"END", "END"}));
  object->ResetState();
  EXPECT_EQ(states(), (std::vector<std::string>{"NONE", "NONE"}));

  object->Rotate(true);
  // The same call plays another clip now, as the object has been turned once. A pattern of -1
  // leaves the animator's integer at the 2 set earlier.
  object->StartAnimation(-1);
  EXPECT_EQ(states(), (std::vector<std::string>{"R_Start", "R_Start"})) << "facing right";
  EXPECT_EQ(door->GetInteger("pattern"), 2) << "no pattern given, the last one stays";
  object->EndAnimation();
  EXPECT_EQ(states(), (std::vector<std::string>{"END", "END"})) << "one end for either way";
}

// There are two shapes, one on the object's node and one on its look. The switch must reach the
// first and not the second.
TEST_F(CampObjectTest, TheObjectsOwnTouchShapeIsSwitchedAndItsLooksIsLeftAlone) {
  const auto object = Object("Animated");
  const auto own = m_root->Find("Animated")->GetComponent<PolygonCollider>();
  const auto look = m_root->Find("Animated/Looks")->GetComponent<PolygonCollider>();
  object->SetCollisionState(false);
  EXPECT_FALSE(own->IsEnabled());
  EXPECT_TRUE(look->IsEnabled());
  object->SetCollisionState(true);
  EXPECT_TRUE(own->IsEnabled());

  // An object without a shape of its own leaves its looks' shape as it is.
  const auto lookOnly = m_root->Find("Mirrored/LR")->GetComponent<PolygonCollider>();
  // Must not fall back to a collider found further down when the object's own node has none.
  Object("Mirrored")->SetCollisionState(false);
  EXPECT_TRUE(lookOnly->IsEnabled());
}

TEST_F(CampObjectTest, APartsKeepOutAreaSetAnewIsMarkedAndSortsItUntilTheNextTurn) {
  std::vector<int> weights(24 * 24, 50);
  // This is the cell (5, 4), which the lamp reaches only with the offset set below: (3, 4) plus
  // (2, 0).
  weights[5 * 24 + 4] = 3;
  const auto object = Object("Mirrored");
  const auto lamp = Part("Mirrored/LR/Lamp");
  lamp->SetKeepOutAreaSize({1, 1});
  lamp->SetKeepOutAreaOffset({2, 0});
  // Both lists have one entry for each part. The first is the rug's, which stays as it was, and
  // the second shows the area just given to the lamp.
  EXPECT_EQ(object->GetKeepOutAreaSizes(), (std::vector<Vec2>{{2, 1}, {1, 1}}));
  EXPECT_EQ(object->GetKeepOutAreaOffsets(), (std::vector<Vec2>{{0, 0}, {2, 0}}));
  const auto group = m_root->Find("Mirrored/LR")->GetComponent<CampObjectPartsGroup>();
  EXPECT_EQ(group->SetWeightPos({3, 4}, weights), 3) << "the lamp sorts by the cell two along";
  // Ten times the weight, as in the depth test: 3 gives 30, plus the part's own 0.5.
  EXPECT_FLOAT_EQ(lamp->GetTransform().WorldPosition().z, CAMP_Z_LIMIT + 30 + 0.5f);

  object->SetObjectDefaultOccupancySize({2, 1});
  object->SetObjectOccupancySize({2, 1});
  // Had the turn started from the 1 by 1 area set above, the size would still be 1 by 1. The
  // result is instead the one that the lamp has after a turn without any setting.
  object->Rotate(true);
  EXPECT_EQ(lamp->KeepOutAreaSize(), Vec2(1, 2)) << "a turn starts from the part's own area";
  EXPECT_EQ(lamp->KeepOutAreaOffset(), Vec2(0, 1));
}

TEST_F(CampObjectTest, TheLastMatchingPackLendsItsPartsHiddenAndAResetTakesThemBack) {
  // A room figure of that code, with a body to hold what it borrows.
  const auto figure = [](int code) {
    const auto body = RoomFigureBody(code);
    const auto chara = GameObject::Create("Figure")->AddComponent<CampChibiChara>();
    chara->SetChibiCharaBaseData(body);
    return chara;
  };
  // The parts that have left the object's lender, in the lender's order.
  const auto away = [this](const std::string& lender, std::vector<std::string> parts) {
    // Drops each part still found under the lender's node, so what is left in the list has moved
    // to a figure.
    std::erase_if(parts, [&](const std::string& part) { return m_root->Find(lender + "/Lent/" + part) != nullptr; });
    return parts;
  };
  const auto scale = [this](const std::string& path) { return m_root->Find(path)->GetTransform().LocalScale(); };

  const auto lender = Object("Lender");
  lender->CheckAttach("all", "", false);
  // Asked a second time on purpose: the repeat must leave the same parts hidden and shown.
  lender->CheckAttach("all", "", false);
  EXPECT_EQ(scale("Lender/Lent/Towel"), Vec3(0)) << "hidden until lent";
  EXPECT_EQ(scale("Lender/Lent/Cup"), Vec3(1)) << "only the last matching pack's";
  const auto first = figure(101);
  lender->StartChibiCharaAction(first, "", 0);
  EXPECT_EQ(away("Lender", {"Cup", "Towel"}), (std::vector<std::string>{"Towel"}))
      << "a figure's key matches every pack for all";
  // Giving back means two things: the towel is under the lender again, and its scale is zero once
  // more.
  lender->EndChibiCharaAction(first);
  EXPECT_EQ(away("Lender", {"Cup", "Towel"}), (std::vector<std::string>{})) << "given back";
  EXPECT_EQ(scale("Lender/Lent/Towel"), Vec3(0));

  const auto animLender = Object("AnimLender");
  const std::vector<std::string> parts{"Racket", "Bottle", "Ball"};
  // Resets before every loan, so that a part lent in the round before cannot be taken for one lent
  // now. The figure is a new one each time.
  const auto lent = [&](int code, const std::string& clip) {
    animLender->ResetState();
    EXPECT_EQ(away("AnimLender", parts), (std::vector<std::string>{})) << "a reset takes every part back";
    animLender->StartChibiCharaAction(figure(code), clip, 0);
    return away("AnimLender", parts);
  };
  EXPECT_EQ(lent(202, "SWING_01"), (std::vector<std::string>{"Racket"}));
  // The pack without a target takes any clip and so matches here as well, yet the ball is lent and
  // not the bottle: with several matches, the last pack counts.
  EXPECT_EQ(lent(101, "MOTION_SWING_01"), (std::vector<std::string>{"Ball"}));
  EXPECT_EQ(lent(101, "IDLE_01"), (std::vector<std::string>{"Bottle"})) << "a pack without a target matches any clip";
  EXPECT_EQ(lent(101, ""), (std::vector<std::string>{}));
  // Kept in a variable, unlike the figures made inside the helper, because its hands are searched
  // afterwards.
  const auto holder = figure(202);
  animLender->ResetState();
  animLender->StartChibiCharaAction(holder, "", 0);
  const Ref<GameObject> hand = holder->GetAttachParent("attach_r");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->Find("Racket")) << "held in the right hand";

  // Handed to the other hand once the part has named its own.
  animLender->ResetState();
  const auto racket = m_root->Find("AnimLender/Lent/Racket")->GetComponent<CampObjectAttach>();
  // The order matters: Init lets the part name its own hand, and the name set after it is the one
  // that the loan uses.
  racket->Init();
  racket->SetAttachParentName("attach_l");
  animLender->StartChibiCharaAction(holder, "", 0);
  EXPECT_TRUE(holder->GetAttachParent("attach_l")->Find("Racket")) << "held in the left hand";
  EXPECT_FALSE(hand->Find("Racket"));
}

// The record is exchanged after the growth has been set up. A growth that held on to the record
// from its setup would go on writing to the shop's.
TEST_F(CampObjectTest, AGrowthKeepsItsLevelInTheRecordThatTheObjectHasNow) {
  const Ref<GameObject> room = GameObject::Create("Room");
  room->AddComponent<GrowthRoom>();
  const Ref<GameObject> node = GameObject::Create("Machine", room);
  const auto object = node->AddComponent<CampObject>();
  const auto growth = node->AddComponent<CampObjectGrowth>();
  const auto shop = RecordOf({});
  object->SetObjectData(shop);
  object->SetGrowthData(nullptr, {}, nullptr);
  // A piece bought where it stands takes the player's record in place of the shop's.
  const auto owned = MakeShared<CampObjectData>(*shop);
  object->SetObjectData(owned);

  // Raises the level from 1 to 2 in the owned record. RestoreLevel takes it back to 1 and
  // ReapplyFinish sets it to 2 again, so the three calls must follow one another in this order.
  growth->SetNextObject(node, false);
  EXPECT_EQ(owned->roomObjectLevel, 2);
  EXPECT_EQ(shop->roomObjectLevel, 1) << "the shop's record is no more the object's";
  growth->RestoreLevel();
  EXPECT_EQ(owned->roomObjectLevel, 1) << "a refused finish puts the level back where it went";
  growth->ReapplyFinish();
  EXPECT_EQ(owned->roomObjectLevel, 2);
  room->DestroyImmediate();
}

TEST_F(CampObjectTest, AGrowthGoesOnFromTheLevelsAndTheBuildThatItIsGiven) {
  FakeMasters masters;
  for (const int level : {1, 2, 3})
    masters.Add(RoomObjectGrowthMasterVO{
        .code = "well_" + std::to_string(level), .work_category = "WELL", .level = level, .build_sec = 600});
  Time::SetSteppedDate(Time::UnixSeconds());  // the build counts on the device's clock
  const auto room = m_root->AddComponent<GrowthRoom>();
  const auto object = Object("Grower");
  const auto growth = object->GetComponent<CampObjectGrowth>();
  object->SetObjectData(RecordOf({.code = "well", .work_category = "WELL"}, masters));
  const Ref<GameObject> popupTemplate = m_root->Find("LevelupPopup");
  CampObjectPopupMakers popups;
  // Hands over a copy of the prefab's popup within the call, so the template itself stays unused.
  popups.levelUp = [popupTemplate](Action<Ref<CampObjectLevelupPopup>> hand) {
    hand(popupTemplate->Clone()->GetComponent<CampObjectLevelupPopup>());
  };
  object->SetGrowthData(nullptr, popups, nullptr);
  ASSERT_TRUE(growth->IsPossibleLevelUp()) << "level 1 of 3";

  // With the highest level lowered to the present one, nothing is left to rise to. LevelUp must
  // then refuse by itself, without the caller asking IsPossibleLevelUp first.
  growth->SetObjectMaxLevel(1);
  EXPECT_FALSE(growth->IsPossibleLevelUp());
  growth->LevelUp(60);
  EXPECT_FALSE(growth->IsBuilding()) << "no build past the highest level";
  growth->SetObjectMaxLevel(3);
  growth->SetObjectLevel(3);
  EXPECT_FALSE(growth->IsPossibleLevelUp());
  // Back to level 1 of 3, since the build below would be refused at the highest level.
  growth->SetObjectLevel(1);

  growth->LevelUp(600);
  // Shortens the build already running from 600 seconds to 1. The wait below gives up after 2, so
  // it fails if the old length still counts.
  growth->SetBuildSec(1);
  ASSERT_TRUE(StepUntil([&] { return growth->IsCompleted(); }, 2)) << "the build takes the second given it";
  EXPECT_FALSE(growth->IsBuilding());
  StepFrames(1);
  EXPECT_EQ(room->offered, 1) << "the finished build waits for its tap";
  // Clears the finish before the counter, so that a request counted from here on would come from a
  // growth that has nothing to offer.
  growth->SetIsCompleted(false);
  room->offered = 0;
  StepFrames(2);
  EXPECT_EQ(room->offered, 0) << "no finish to tap";
  growth->SetIsCompleted(true);
  StepFrames(1);
  ASSERT_EQ(room->offered, 1);
  // Running the kept action completes the level-up, which must raise both the growth's own level
  // and the one in the record from 1 to 2.
  room->tap();
  EXPECT_EQ(growth->ObjectLevel(), 2);
  EXPECT_EQ(object->ObjectData()->roomObjectLevel, 2);

  // No LevelUp comes before it: the flag alone has to be enough for the cancel to stop the build,
  // save and hide the popup.
  growth->SetIsBuilding(true);
  bool saved = false;
  growth->LevelUpCancel([&saved] { saved = true; });
  EXPECT_FALSE(growth->IsBuilding()) << "a build said to run is one to cancel";
  EXPECT_TRUE(saved);
  EXPECT_FALSE(object->LevelupPopup()->Owner().IsActiveSelf());
}

TEST_F(CampObjectTest, AGrowthShowsItsGradesPictureOnTheRendererThatItIsGiven) {
  const auto growth = Object("Grower")->GetComponent<CampObjectGrowth>();
  const auto picture = m_root->Find("Grower/Look/Picture")->GetComponent<SpriteRenderer>();
  // Without a renderer the call has to pass without effect. The grade is therefore asked for again
  // once the renderer is set.
  growth->ChangeImage(2);
  EXPECT_FALSE(picture->Sprite()) << "no renderer yet";
  growth->SetBaseSpriteRender(picture);
  growth->ChangeImage(2);
  EXPECT_EQ(picture->Sprite(), Resources::Load<Sprite>("room/set_sparkle"));
  // Goes down from 2 to 1, so the picture follows the grade in either direction.
  growth->ChangeImage(1);
  EXPECT_EQ(picture->Sprite(), Resources::Load<Sprite>("room/size_panel"));
}

TEST_F(CampObjectTest, ABoxsTimerRunsFromTheSecondsItIsGivenOrCountsThemAgainFromNow) {
  FakeMasters masters;
  masters.Add(RoomObjectGrowthMasterVO{.code = "well_1", .work_category = "WELL", .level = 1});
  // The number to keep, 3, becomes the box's base quantity. The interval of 10 seconds is longer
  // than the stretch stepped after the first item below, so no second one comes in between.
  masters.Add(RoomPopItemLevelMasterVO{
      .code = "well_pop_1", .work_category = "WELL", .level = 1, .keep_num = 3, .pop_interval_sec = 10});
  Time::SetSteppedDate(Time::UnixSeconds());  // the box counts on the device's clock
  const auto object = Object("Box");
  object->SetObjectData(RecordOf({.code = "well", .work_category = "WELL"}, masters));
  object->SetGrowthData(nullptr, {}, nullptr);
  const auto box = object->ObjectPresentBox();
  ASSERT_EQ(box->BaseReceivePopItemQuantity, 3);

  // Ten seconds to go and one item waiting. The timer is then stopped, so that setting the
  // remaining seconds has to start it again.
  box->Setup(10, 1);
  box->SetActivation(false);
  box->SetRemainReceiveSec(2);
  EXPECT_TRUE(box->IsActivation()) << "the timer runs again";
  EXPECT_EQ(box->ReceivePopItemQuantity, 1) << "what waits stays";
  // Half a second past the two seconds given: the one waiting item becomes two. With the ten
  // seconds of the setup it would still be one.
  StepSeconds(2.5);
  EXPECT_EQ(box->ReceivePopItemQuantity, 2) << "the next item after the seconds given";

  box->Setup(5, 0);
  StepSeconds(4);
  // Four seconds before the reset and four after make eight, more than the five set, yet no item
  // may come. Another 1.5 make 5.5 since the reset, and the first item is there.
  box->ResetRemainTime();
  StepSeconds(4);
  EXPECT_EQ(box->ReceivePopItemQuantity, 0) << "the five seconds count from the reset";
  StepSeconds(1.5);
  EXPECT_EQ(box->ReceivePopItemQuantity, 1);
}

}  // namespace
}  // namespace tunora
