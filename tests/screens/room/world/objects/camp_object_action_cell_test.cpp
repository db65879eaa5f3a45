#include "screens/room/world/objects/camp_object_action_cell.h"

#include "engine/core/random.h"
#include "records/room/room_action_master_dto.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "server/vo/room_master_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Order = CampObjectActionCell::ActionOrder;
using Figure = CampChibiChara;

TEST(CampCellTest, TheWeightedChoiceNeverTakesAZeroWeightAndFindsNothingWithoutWeights) {
  Random::Seed(3);
  std::array<int, 3> seen{};
  for (int i = 0; i < 400; ++i) ++seen.at(CampCell::CalcWeight({0, 3, 1}));
  EXPECT_EQ(seen[0], 0);
  EXPECT_NEAR(seen[1], 300, 45) << "a draw of 1 to 3 of 4";
  EXPECT_NEAR(seen[2], 100, 45);
  EXPECT_EQ(CampCell::CalcWeight({0, 0}), -1);
  EXPECT_EQ(CampCell::CalcWeight({}), -1);
}

TEST(CampObjectActionCellDirectionTest, AStepsDirectionFollowsTheSignsOfItsOffset) {
  struct Case {
    Vec3 offset;
    int dist;
  };
  for (const Case& c : std::vector<Case>{{{-20, 10, 0}, Figure::CHARA_RIGHT},
                                         {{-20, -10, 0}, Figure::CHARA_FRONT},
                                         {{20, -10, 0}, Figure::CHARA_LEFT},
                                         {{20, 10, 0}, Figure::CHARA_BACK},
                                         {{0, -10, 0}, Figure::CHARA_BACK}}) {
    EXPECT_EQ(CampObjectActionCell::DistOfOffset(c.offset), c.dist) << c.offset.x << ", " << c.offset.y;
  }
}

class CampObjectActionCellTest : public EngineTest {
 protected:
  Ref<CampObjectActionCell> Cell(RoomActionCellMasterVO row, CampObjectActionCell::MotionActive motionActive = nullptr,
                                 CampObjectActionCell::Usable usable = nullptr) {
    row.code = "AC_" + std::to_string(++m_rows);
    masters.Add(row);
    const Ref<GameObject> node = GameObject::Create("ActionCell");
    const Ref<CampObjectActionCell> cell = node->AddComponent<CampObjectActionCell>();
    cell->Initialize(std::move(motionActive), std::move(usable), 0,
                     masters.FindMaster<RoomActionCellMasterDTO>(row.code));
    return cell;
  }
  static std::vector<Order::ActionType> Types(const CampObjectActionCell& cell) {
    std::vector<Order::ActionType> types;
    for (const auto& order : cell.Controller()->GetActionOrder()) types.push_back(order->Type());
    return types;
  }

  FakeMasters masters;
  int m_rows = 0;
  Ref<GameObject> m_managerNode = GameObject::Create("Objects");
  Ref<CampObjectManager> m_manager = m_managerNode->AddComponent<CampObjectManager>();
  Ref<GameObject> m_figureNode = GameObject::Create("Figure");
  Ref<Figure> m_figure = m_figureNode->AddComponent<Figure>();
};

TEST_F(CampObjectActionCellTest, ACellStandsAtItsOffsetCell) {
  EXPECT_EQ(Cell({.position_x = 1})->GetTransform().LocalPosition(), Vec3(-64, 32, 0));
  EXPECT_EQ(Cell({.position_y = 2})->GetTransform().LocalPosition(), Vec3(128, 64, 0));
  EXPECT_EQ(Cell({.position_x = -1})->GetTransform().LocalPosition(), Vec3(64, -32, 0));
}

TEST_F(CampObjectActionCellTest, StepsAreTheMoveOffTheMotionAndTheMoveBackOfWhatTheCellHas) {
  const Ref<CampObjectActionCell> bare = Cell({.weight = 1});
  m_manager->CreateActionOrder(0, bare);
  ASSERT_TRUE(bare->Controller());
  EXPECT_TRUE(bare->Controller()->GetActionOrder().empty());
  EXPECT_EQ(bare->AnimationControllerStateIndex(), -1);

  const Ref<CampObjectActionCell> full =
      Cell({.room_action_master_code = "OBJ_SIT", .offset_x = 24, .offset_y = 12, .weight = 1});
  m_manager->CreateActionOrder(2, full);
  EXPECT_EQ(Types(*full),
            (std::vector{Order::ACTION_OFFSET_MOVE, Order::ACTION_CHARACTER_MOTION, Order::ACTION_OFFSET_RETURN}));
  const auto& orders = full->Controller()->GetActionOrder();
  EXPECT_EQ(orders[0]->Offset(), Vec3(24, 12, 0));
  EXPECT_EQ(orders[2]->Offset(), Vec3(-24, -12, 0));
  EXPECT_EQ(orders[1]->ActionOrderPattern(), 2);
  EXPECT_EQ(full->MotionStateName(), "CHECK_OBJECT_ACTION_ANIMATION") << "no room to register the motion with";

  const Ref<CampObjectActionCell> still = Cell({.room_action_master_code = "OBJ_SIT", .weight = 1});
  m_manager->CreateActionOrder(0, still);
  EXPECT_EQ(Types(*still), (std::vector{Order::ACTION_CHARACTER_MOTION}));
}

TEST_F(CampObjectActionCellTest, AUseStepsOffActsStepsBackAndLeavesTheStepsReadyForTheNext) {
  const Ref<CampObjectActionCell> cell =
      Cell({.room_action_master_code = "OBJ_SIT", .offset_x = 24, .offset_y = 12, .weight = 1});
  m_manager->CreateActionOrder(0, cell);
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  m_figure->GetTransform().SetLocalPosition(Vec3(100, 50, -3000));
  int finished = 0;
  Vec3 farthest{};
  cell->StartAction(m_figure->CellUser(), [&] { ++finished; });
  ASSERT_TRUE(cell->Controller()->IsActive());
  ASSERT_TRUE(StepUntil(
      [&] {
        const Vec3 at = m_figure->GetTransform().LocalPosition();
        if (at.x > farthest.x) farthest = at;
        return finished > 0;
      },
      5));
  EXPECT_NEAR(farthest.x, 124, 0.5) << "stepped off by the offset";
  EXPECT_NEAR(farthest.y, 62, 0.5);
  EXPECT_EQ(m_figure->GetTransform().LocalPosition(), Vec3(100, 50, -3000)) << "and back; its depth untouched";
  EXPECT_EQ(m_figure->GetDistTag(), Figure::DistTag(Figure::CHARA_BACK)) << "it walked off towards the object";
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cell->Controller()->IsActive());
  EXPECT_FALSE(cell->Controller()->HasUser());
  EXPECT_EQ(cell->Controller()->ActionOrderStep(), 0);
  EXPECT_EQ(Types(*cell),
            (std::vector{Order::ACTION_OFFSET_MOVE, Order::ACTION_CHARACTER_MOTION, Order::ACTION_OFFSET_RETURN}));
  StepFrames(3);
  EXPECT_EQ(finished, 1) << "called back once";
}

TEST_F(CampObjectActionCellTest, AResetInTheMiddleOfAMoveStopsItAndPutsTheStepsBack) {
  const Ref<CampObjectActionCell> cell = Cell({.offset_x = 200, .offset_y = 100, .weight = 1});
  m_manager->CreateActionOrder(0, cell);
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  cell->StartAction(m_figure->CellUser(), {});
  StepFrames(4);
  ASSERT_EQ(Types(*cell).front(), Order::ACTION_OFFSET_MOVE_WAIT);
  const Vec3 stopped = m_figure->GetTransform().LocalPosition();
  EXPECT_GT(stopped.x, 0);
  cell->ResetController();
  EXPECT_FALSE(cell->Controller()->IsActive());
  EXPECT_EQ(cell->Controller()->ActionOrderStep(), 0);
  EXPECT_EQ(Types(*cell), (std::vector{Order::ACTION_OFFSET_MOVE, Order::ACTION_OFFSET_RETURN}));
  StepFrames(4);
  EXPECT_EQ(m_figure->GetTransform().LocalPosition(), stopped) << "the tween was killed";
}

TEST_F(CampObjectActionCellTest, AUseLetGoByItsObjectHandsBackWhatWasLentOrBreaksOffOnce) {
  const Ref<CampObjectActionCell> cell = Cell({.room_action_master_code = "OBJ_SIT", .weight = 1});
  m_manager->CreateActionOrder(0, cell);
  int takenBack = 0, brokenOff = 0;
  const auto user = [&] {
    CampObjectActionCell::User used{.object = m_figureNode};
    used.takeBack = [&] { ++takenBack; };
    used.breakOff = [&] { ++brokenOff; };
    return used;
  };
  auto* controller = cell->Controller();
  controller->SetUser(user());
  controller->ReleaseUser();
  EXPECT_EQ(takenBack, 1);
  EXPECT_FALSE(controller->HasUser());
  controller->ReleaseUser();
  controller->BreakOffUser();
  EXPECT_EQ(takenBack + brokenOff, 1) << "nothing more without a user";

  controller->SetUser(user());
  controller->BreakOffUser();
  EXPECT_EQ(brokenOff, 1);
  EXPECT_EQ(takenBack, 1) << "a broken-off use hands nothing back";
  EXPECT_FALSE(controller->HasUser());

  controller->SetUser(user());
  m_figureNode->Destroy();
  StepFrames(1);
  controller->ReleaseUser();
  controller->BreakOffUser();
  EXPECT_EQ(takenBack + brokenOff, 2) << "a figure gone is told nothing";
}

TEST_F(CampObjectActionCellTest, ACellWithoutStepsOffersNothingAndCoolsDown) {
  const Ref<CampObjectActionCell> cell = Cell({.weight = 3});
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "no steps";
  cell->StartAction(m_figure->CellUser(), {});
  EXPECT_FALSE(cell->Controller()) << "a start does nothing without steps";
  cell->SetCoolDownTime(0.5f);
  StepSeconds(0.6);
  EXPECT_LE(cell->CoolDown(), 0);

  const Ref<GameObject> panel = GameObject::Create("Panel");
  const Ref<CampCell> grid = panel->AddComponent<CampCell>();
  grid->AddActionCellData(cell);
  grid->AddActionCellData(cell);
  EXPECT_EQ(grid->GetActionCellNum(), 2);
  EXPECT_FALSE(grid->GetActionCellData("chara_0101"));
  grid->RemoveActionCellData(cell);
  EXPECT_EQ(grid->GetActionCellNum(), 1) << "one entry at a time";
}

TEST_F(CampObjectActionCellTest, ACellIsOfferedWhileItsObjectMayBeUsedTheMotionIsOnAndItHasRested) {
  bool usable = false;
  std::string askedFor;
  const Ref<CampObjectActionCell> cell = Cell(
      {.room_action_master_code = "OBJ_SIT", .weight = 1},
      [&](const std::string& chara, const std::string&) {
        askedFor = chara;
        return chara == "chara_0101";
      },
      [&] { return usable; });
  m_manager->CreateActionOrder(0, cell);
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "its object may not be used";
  usable = true;
  EXPECT_TRUE(cell->IsEnableActionCell("chara_0101"));
  EXPECT_EQ(askedFor, "chara_0101");
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0202")) << "that figure has not the motion";
  cell->SetCoolDownTime(1);
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "resting";
}

TEST_F(CampObjectActionCellTest, ObjectClipSetsAreNamedByTheirFirstClipAndKeepWhatALaterAddLacks) {
  const auto clip = [](const std::string& name) {
    auto made = MakeShared<AnimationClip>();
    made->SetName(name);
    return made;
  };
  CampObjectActions actions;
  const auto start = clip("obj_sit_l_start"), loop = clip("obj_sit_l_loop"), other = clip("obj_sit_l_loop_2");
  actions.AddChibiCharaAnimation("chara_0101", "OBJ_ACT_0001_START", {nullptr, start, loop});
  EXPECT_EQ(actions.GetChibiCharaAnimation("chara_0101", "OBJ_ACT_0001_START"), (AnimationClips{nullptr, start, loop}));
  actions.AddChibiCharaAnimation("chara_0202", "OBJ_ACT_0001_START", {nullptr, start, nullptr, other});
  EXPECT_EQ(actions.GetChibiCharaAnimation("chara_0101", "OBJ_ACT_0001_START"),
            (AnimationClips{nullptr, start, loop, other}))
      << "one set of that name: the later clips join it, the empty place keeps the older clip";
  actions.AddChibiCharaAnimation("chara_0303", "OBJ_ACT_0001_START", {nullptr, nullptr});
  EXPECT_EQ(actions.GetChibiCharaAnimation("chara_0303", "OBJ_ACT_0001_START"), AnimationClips(12))
      << "nothing stored without a clip";
  EXPECT_EQ(actions.GetChibiCharaAnimation("chara_0101", "OBJ_ACT_0002_END"), AnimationClips(12));
  actions.ClearOjectAnimationDictionary();
  EXPECT_EQ(actions.GetChibiCharaAnimation("chara_0101", "OBJ_ACT_0001_START"), AnimationClips(12));
}

}  // namespace
}  // namespace tunora
