/*
 * Tests the cells around a room object at which a figure can act: where they stand, how one is
 * drawn by weight, when one is offered and what a use of it does. A cell takes its row and two
 * questions in Initialize, and gets its steps afterwards from CreateActionOrder; before that a
 * start does nothing. StartAction hands a User, a figure's node with a set of callbacks, to the
 * cell's controller, which runs the move off, the motion and the move back through them. Most
 * cases put recording callbacks there, so they need no figure with a body.
 */
#include "screens/room/world/objects/camp_object_action_cell.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/room/room_action_master_dto.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "server/vo/room_master_vo.h"
#include "tests/screens/room/world/figures/room_figure_body.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Figure = CampChibiChara;

TEST(CampCellTest, TheWeightedChoiceNeverTakesAZeroWeightAndFindsNothingWithoutWeights) {
  Random::Seed(3);
  std::array<int, 3> seen{};
  // at() throws if a draw finds nothing and gives -1. Weights of 0, 3 and 1 make a total of 4, so
  // 400 draws expect 0, 300 and 100.
  for (int i = 0; i < 400; ++i) ++seen.at(CampCell::CalcWeight({0, 3, 1}));
  EXPECT_EQ(seen[0], 0);
  EXPECT_NEAR(seen[1], 300, 45) << "a draw of 1 to 3 of 4";
  EXPECT_NEAR(seen[2], 100, 45);
  // Here -1 says that nothing was chosen, unlike CalcPatternWeight of the figures, which falls
  // back to index 0. The result has to be checked before it is used as an index.
  EXPECT_EQ(CampCell::CalcWeight({0, 0}), -1);
  EXPECT_EQ(CampCell::CalcWeight({}), -1);
}

TEST(CampObjectActionCellDirectionTest, AStepsDirectionFollowsTheSignsOfItsOffset) {
  struct Case {
    Vec3 offset;
    int dist;
  };
  // Only the signs count, and they match those of the figure's walk vectors: (-, +) is right, (-,
  // -) front, (+, -) left and (+, +) back. An x of 0 fits none of the first three and ends as
  // BACK, even with a negative y.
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
    // Each row gets a code of its own, AC_1, AC_2 and so on, so that the lookup below finds this
    // row and not that of a cell made earlier in the same case.
    row.code = "AC_" + std::to_string(++m_rows);
    masters.Add(row);
    const Ref<GameObject> node = GameObject::Create("ActionCell");
    const Ref<CampObjectActionCell> cell = node->AddComponent<CampObjectActionCell>();
    cell->Initialize(std::move(motionActive), std::move(usable), 0,
                     masters.FindMaster<RoomActionCellMasterDTO>(row.code));
    return cell;
  }
  /// Runs one use of the cell by a figure of no body and says what its steps did: each move by its offset, and the
  /// motion with its pattern.
  std::vector<std::string> Use(CampObjectActionCell& cell) {
    std::vector<std::string> done;
    CampObjectActionCell::User user{.object = m_figureNode};
    user.turnTowards = [](Vec3) { return std::string(); };
    // The time is asked for once in each move, which makes this the place to record it. The 0.05
    // seconds returned keep the moves short.
    user.timeTo = [&done](Vec3 offset) {
      done.push_back("move " + std::to_string(int(offset.x)) + "," + std::to_string(int(offset.y)));
      return 0.05f;
    };
    user.clipOf = [](const std::string& state) { return state; };
    user.lend = [&done](const std::string&, int pattern) { done.push_back("motion " + std::to_string(pattern)); };
    bool finished = false;
    // The callbacks refer to locals of this function, so the use has to be over before it returns.
    cell.StartAction(std::move(user), [&finished] { finished = true; });
    EXPECT_TRUE(StepUntil([&finished] { return finished; }, 5)) << "the use ends";
    return done;
  }

  FakeMasters masters;
  int m_rows = 0;
  /// The objects' part that builds a cell's steps, with no masters or motions to register them with.
  CampObjectActions m_actions;
  Ref<GameObject> m_figureNode = GameObject::Create("Figure");
  Ref<Figure> m_figure = m_figureNode->AddComponent<Figure>();
};

TEST_F(CampObjectActionCellTest, ACellStandsAtItsOffsetCell) {
  // One cell along x lies at (-64, 32) and one along y at (64, 32), so position_y = 2 gives (128,
  // 64) and a negative position flips both signs.
  EXPECT_EQ(Cell({.position_x = 1})->GetTransform().LocalPosition(), Vec3(-64, 32, 0));
  EXPECT_EQ(Cell({.position_y = 2})->GetTransform().LocalPosition(), Vec3(128, 64, 0));
  EXPECT_EQ(Cell({.position_x = -1})->GetTransform().LocalPosition(), Vec3(64, -32, 0));
}

TEST_F(CampObjectActionCellTest, AViewerPutsACellOfFartherOffsetTwiceAsManyStepsAwayLessOne) {
  const struct {
    int x, y;
    Vec3 at;
  } cases[] = {
      {1, 0, {-64, 32, 0}}, {0, 1, {64, 32, 0}},    {1, 1, {0, 64, 0}},       {-1, 0, {64, -32, 0}},
      {0, 2, {192, 96, 0}}, {-2, 0, {192, -96, 0}}, {0, -3, {-320, -160, 0}}, {0, 0, {0, 0, 0}},
  };
  // A cell n away on an axis is shown 2n - 1 steps away, with the sign kept: y = 2 gives 3 * (64,
  // 32) = (192, 96), and y = -3 gives -5 * (64, 32) = (-320, -160). Distances of 0 and 1 stay as
  // they are, and each axis is reckoned by itself.
  for (const auto& c : cases) {
    const Ref<CampObjectActionCell> cell = Cell({.position_x = c.x, .position_y = c.y});
    cell->ViewerSetting();
    EXPECT_EQ(cell->GetTransform().LocalPosition(), c.at) << c.x << ", " << c.y;
  }
}

TEST_F(CampObjectActionCellTest, AViewersUsePlaysTheCellsOwnMotionStateAtTheCellsDepth) {
  const Ref<CampObjectActionCell> cell = Cell({.room_action_master_code = "OBJ_SIT", .offset_z = 2500, .weight = 1});
  cell->StartViewerAction(m_figure->CellUser(), {});
  EXPECT_FALSE(cell->Controller()) << "nothing without steps";

  m_actions.CreateActionOrder(0, cell);
  m_figure->GetTransform().SetLocalPosition(Vec3(100, 50, -3000));
  // The state that each use's motion step plays.
  std::vector<std::string> played;
  const auto use = [&](bool viewer) {
    CampObjectActionCell::User user{.object = m_figureNode};
    // Of the callbacks only this one is set, so a use also has to run to its end with the others
    // empty.
    user.clipOf = [&played](const std::string& state) {
      played.push_back(state);
      return state;
    };
    bool finished = false;
    if (viewer) {
      cell->StartViewerAction(std::move(user), [&finished] { finished = true; });
    } else {
      cell->StartAction(std::move(user), [&finished] { finished = true; });
    }
    EXPECT_TRUE(StepUntil([&finished] { return finished; }, 5));
  };
  // The ordinary use goes first because the viewer's overwrites the depth. The first leaves z at
  // -3000; the second sets it from offset_z, 2500 becoming 25, and leaves x and y alone.
  use(false);
  EXPECT_EQ(m_figure->GetTransform().LocalPosition().z, -3000);
  use(true);
  EXPECT_EQ(m_figure->GetTransform().LocalPosition(), Vec3(100, 50, 25));
  EXPECT_EQ(played, (std::vector<std::string>{"", "CHECK_OBJECT_ACTION_ANIMATION"}))
      << "a figure that has not stood by plays no state of its own; a viewer's plays the cell's";
}

TEST_F(CampObjectActionCellTest, StepsAreTheMoveOffTheMotionAndTheMoveBackOfWhatTheCellHas) {
  const Ref<CampObjectActionCell> bare = Cell({.weight = 1});
  // A row with nothing but a weight still gets a controller, though one with no steps: a use ends
  // without a move or a motion, which differs from a cell that was never given its steps.
  m_actions.CreateActionOrder(0, bare);
  ASSERT_TRUE(bare->Controller());
  EXPECT_TRUE(Use(*bare).empty());
  EXPECT_EQ(bare->AnimationControllerStateIndex(), -1);

  std::string askedState;
  const Ref<CampObjectActionCell> full = Cell(
      {.room_action_master_code = "OBJ_SIT", .offset_x = 24, .offset_y = 12, .weight = 1},
      [&askedState](const std::string&, const std::string& state) {
        askedState = state;
        return true;
      },
      [] { return true; });
  // The number given here comes back as the pattern of the motion step, so 2 makes "motion 2". The
  // move back is the offset with both signs turned.
  m_actions.CreateActionOrder(2, full);
  EXPECT_EQ(Use(*full), (std::vector<std::string>{"move 24,12", "motion 2", "move -24,-12"}));
  EXPECT_TRUE(full->IsEnableActionCell("chara_0101"));
  EXPECT_EQ(askedState, "CHECK_OBJECT_ACTION_ANIMATION") << "no room to register the motion with";

  // Without an offset the two moves are left out altogether, not run as moves of length 0.
  const Ref<CampObjectActionCell> still = Cell({.room_action_master_code = "OBJ_SIT", .weight = 1});
  m_actions.CreateActionOrder(0, still);
  EXPECT_EQ(Use(*still), (std::vector<std::string>{"motion 0"}));
}

TEST_F(CampObjectActionCellTest, AUseStepsOffActsStepsBackAndLeavesTheStepsReadyForTheNext) {
  const Ref<CampObjectActionCell> cell =
      Cell({.room_action_master_code = "OBJ_SIT", .offset_x = 24, .offset_y = 12, .weight = 1});
  m_actions.CreateActionOrder(0, cell);
  // The figure starts facing front so that the turn shows. The offset (24, 12) has the signs of
  // BACK, and the figure still faces that way at the end, so the move back does not turn it round.
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  m_figure->GetTransform().SetLocalPosition(Vec3(100, 50, -3000));
  int finished = 0;
  Vec3 farthest{};
  cell->StartAction(m_figure->CellUser(), [&] { ++finished; });
  ASSERT_TRUE(cell->Controller()->IsActive());
  // The figure ends where it began, so its path has to be watched frame by frame. The farthest
  // point should be (100 + 24, 50 + 12), within half a unit.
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
  StepFrames(3);
  EXPECT_EQ(finished, 1) << "called back once";
  // The controller goes on with the steps from its own record of them, so a finished use has to
  // put them back, or the next one would find nothing left to run.
  EXPECT_EQ(Use(*cell), (std::vector<std::string>{"move 24,12", "motion 0", "move -24,-12"}))
      << "the next use runs every step again";
}

TEST_F(CampObjectActionCellTest, AResetInTheMiddleOfAMoveStopsItAndPutsTheStepsBack) {
  // The long offset keeps the figure walking after the 4 frames below, so that the reset falls
  // within the move.
  const Ref<CampObjectActionCell> cell = Cell({.offset_x = 200, .offset_y = 100, .weight = 1});
  m_actions.CreateActionOrder(0, cell);
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  cell->StartAction(m_figure->CellUser(), {});
  StepFrames(4);
  const Vec3 stopped = m_figure->GetTransform().LocalPosition();
  ASSERT_GT(stopped.x, 0) << "on its way";
  // Two things have to stop here: the steps, and the tween that moves the figure. A tween left
  // running would carry the figure on after the cell had let it go.
  cell->ResetController();
  EXPECT_FALSE(cell->Controller()->IsActive());
  StepFrames(4);
  EXPECT_EQ(m_figure->GetTransform().LocalPosition(), stopped) << "the tween was killed";
  EXPECT_EQ(Use(*cell), (std::vector<std::string>{"move 200,100", "move -200,-100"}))
      << "the next use starts from the first step";
  // Moves are relative to where the figure stands: 200, 100 out and the same back bring it to the
  // point where the reset had stopped it.
  EXPECT_EQ(m_figure->GetTransform().LocalPosition(), stopped);
}

TEST_F(CampObjectActionCellTest, AUseLetGoByItsObjectHandsBackWhatWasLentOrBreaksOffOnce) {
  const Ref<CampObjectActionCell> cell = Cell({.room_action_master_code = "OBJ_SIT", .weight = 1});
  m_actions.CreateActionOrder(0, cell);
  int takenBack = 0, brokenOff = 0;
  const auto user = [&] {
    CampObjectActionCell::User used{.object = m_figureNode};
    used.takeBack = [&] { ++takenBack; };
    used.breakOff = [&] { ++brokenOff; };
    return used;
  };
  auto* controller = cell->Controller();
  // The user is set without starting the steps, since only the ways of letting it go are tested
  // here. ReleaseUser calls takeBack and BreakOffUser calls breakOff; both then drop the user, so
  // a second call of either finds no one to tell.
  controller->SetUser(user());
  controller->ReleaseUser();
  EXPECT_EQ(takenBack, 1);
  controller->ReleaseUser();
  controller->BreakOffUser();
  EXPECT_EQ(takenBack + brokenOff, 1) << "nothing more without a user";

  controller->SetUser(user());
  controller->BreakOffUser();
  EXPECT_EQ(brokenOff, 1);
  controller->ReleaseUser();
  controller->BreakOffUser();
  EXPECT_EQ(takenBack, 1) << "a broken-off use hands nothing back";
  EXPECT_EQ(brokenOff, 1) << "and is let go";

  controller->SetUser(user());
  // The frame that follows lets the destruction take effect. The controller still has its user
  // then, and has to see that the node is gone before it calls back, as the callbacks may reach
  // into that figure.
  m_figureNode->Destroy();
  StepFrames(1);
  controller->ReleaseUser();
  controller->BreakOffUser();
  EXPECT_EQ(takenBack + brokenOff, 2) << "a figure gone is told nothing";
}

TEST_F(CampObjectActionCellTest, ACellWithoutStepsOffersNothing) {
  const Ref<CampObjectActionCell> cell = Cell({.weight = 3});
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "no steps";
  cell->StartAction(m_figure->CellUser(), {});
  EXPECT_FALSE(cell->Controller()) << "a start does nothing without steps";

  const Ref<GameObject> panel = GameObject::Create("Panel");
  const Ref<CampCell> grid = panel->AddComponent<CampCell>();
  // Adding does not look for duplicates: the same cell twice makes two entries, and each add needs
  // a remove of its own.
  grid->AddActionCellData(cell);
  grid->AddActionCellData(cell);
  EXPECT_EQ(grid->GetActionCellNum(), 2);
  // A weight of 3 is not enough: both entries are refused for want of steps, so the choice has
  // nothing to draw from.
  EXPECT_FALSE(grid->GetActionCellData("chara_0101"));
  grid->RemoveActionCellData(cell);
  EXPECT_EQ(grid->GetActionCellNum(), 1) << "one entry at a time";
}

TEST_F(CampObjectActionCellTest, ACellIsOfferedWhileItsObjectMayBeUsedTheMotionIsOnAndItHasRested) {
  bool usable = false;
  std::string askedFor;
  // Both questions are asked anew by each IsEnableActionCell, so changing usable takes effect
  // without setting the cell up again. The figure's code is passed on to the first, which lets one
  // cell be open to one figure and closed to another.
  const Ref<CampObjectActionCell> cell = Cell(
      {.room_action_master_code = "OBJ_SIT", .weight = 1},
      [&](const std::string& chara, const std::string&) {
        askedFor = chara;
        return chara == "chara_0101";
      },
      [&] { return usable; });
  m_actions.CreateActionOrder(0, cell);
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "its object may not be used";
  usable = true;
  EXPECT_TRUE(cell->IsEnableActionCell("chara_0101"));
  EXPECT_EQ(askedFor, "chara_0101");
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0202")) << "that figure has not the motion";
  cell->SetCoolDownTime(1);
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "resting";
  // The rest is 1 second long: after 0.9 the cell is still closed, and after 0.9 + 0.2 = 1.1 it is
  // open.
  StepSeconds(0.9);
  EXPECT_FALSE(cell->IsEnableActionCell("chara_0101")) << "still resting";
  StepSeconds(0.2);
  EXPECT_TRUE(cell->IsEnableActionCell("chara_0101")) << "rested";
}

TEST_F(CampObjectActionCellTest, AFigureAtACellGetsTheClipSetOfItsKeyWithWhatLaterAddsBroughtAndNoneOnceCleared) {
  // These clips hold no tracks or events, since their names are all that is compared.
  const auto clip = [](const std::string& name) {
    auto made = MakeShared<AnimationClip>(std::vector<AnimationTrack>(), std::vector<AnimationEvent>(), 1.f, false);
    made->SetName(name);
    return made;
  };
  CampObjectActions actions;
  const Ref<CampObjectActionCell> cell = Cell({.room_action_master_code = "OBJ_SIT", .weight = 1});
  actions.CreateActionOrder(0, cell);
  // What the body of a figure of that code plays in the object action's start, loop and end once it stands by.
  const auto bodyClips = [&cell, &clip](int code) {
    const auto figure = RoomFigureBody(code);
    figure->RegistrationAnimationClips(figure->BodyObject()->Owner().Name(), {clip("idle")});
    cell->StandbyAction(figure);
    std::vector<std::string> names;
    for (const char* state : {"OBJ_ACT_0001_START", "OBJ_ACT_0001_LOOP", "OBJ_ACT_0001_END"})
      names.push_back(figure->GetClipName2State(state));
    figure->Owner().DestroyImmediate();
    return names;
  };
  // Clips lie in one flat list with three places for each base part, in the order start, loop and
  // end, so part p begins at 3 * p. The 12 places cover four parts.
  constexpr size_t BODY = ChibiCharaBase::BASE_PARTS_BODY * 3;
  const auto onBody = [&](std::initializer_list<std::pair<size_t, Shared<AnimationClip>>> placed) {
    AnimationClips clips(12);
    for (const auto& [at, made] : placed) clips[BODY + at] = made;
    return clips;
  };
  const auto start = clip("obj_sit_l_start"), loop = clip("obj_sit_l_loop"), end = clip("obj_sit_l_end");
  const std::string state = "CHECK_OBJECT_ACTION_ANIMATION";
  actions.AddChibiCharaAnimation("chara_0101", state, onBody({{0, start}, {1, loop}}));
  EXPECT_EQ(bodyClips(101), (std::vector<std::string>{"obj_sit_l_start", "obj_sit_l_loop", ""}));
  // What is added for chara_0202 also reaches figure 101, so the set is shared and not kept for
  // each character. Its loop place is empty here, and must not wipe out the loop that the first
  // add brought.
  actions.AddChibiCharaAnimation("chara_0202", state, onBody({{0, start}, {2, end}}));
  EXPECT_EQ(bodyClips(101), (std::vector<std::string>{"obj_sit_l_start", "obj_sit_l_loop", "obj_sit_l_end"}))
      << "one set of that name: the later clips join it, the empty place keeps the older clip";
  actions.AddChibiCharaAnimation("chara_0303", state, AnimationClips(12));
  EXPECT_EQ(bodyClips(303), (std::vector<std::string>{"", "", ""})) << "nothing stored without a clip";
  EXPECT_EQ(bodyClips(404), (std::vector<std::string>{"", "", ""})) << "a figure of no set";
  // Clearing reaches figures that stand by afterwards: a new body of code 101 finds no set, where
  // it had all three clips before.
  actions.ClearOjectAnimationDictionary();
  EXPECT_EQ(bodyClips(101), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CampObjectActionCellTest, TheDebugAidMarksEachActionCellAndBuildsItsStepsNumberedOnEachSide) {
  const Ref<GameObject> objects = Instantiate(Resources::Load<Prefab>("Test/CampObjects"));
  const Ref<CampObject> object = objects->Find("Animated")->GetComponent<CampObject>();
  const Ref<CampObjectManager> manager = GameObject::Create("Objects")->AddComponent<CampObjectManager>();
  std::vector<Ref<CampObjectActionCell>> left, right;
  // Two cells on one side show that the numbers go up, and the single one on the other side that
  // each side counts for itself.
  for (int i = 0; i < 2; ++i) {
    left.push_back(Cell({.room_action_master_code = "OBJ_SIT", .position_y = -1, .weight = 1}));
    ASSERT_TRUE(object->AddActionCell(left.back(), false));
  }
  right.push_back(Cell({.room_action_master_code = "OBJ_SIT", .position_x = -1, .weight = 1}));
  ASSERT_TRUE(object->AddActionCell(right.back(), true));
  const Ref<GameObject> marker = GameObject::Create("Marker");
  // The marker is an inactive template, so its copies have to be switched on, which the loop below
  // checks.
  marker->SetActive(false);

  object->CreateDebugActionCell(marker, manager);
  for (const auto& cell : {left[0], left[1], right[0]}) {
    ASSERT_EQ(cell->Owner().ChildCount(), 1) << "one mark";
    EXPECT_TRUE(cell->Owner().Child(0).IsActiveSelf());
    EXPECT_EQ(cell->Owner().Child(0).GetTransform().LocalPosition(), Vec3(0, 0, 4100));
  }
  // Note is a node beside the cells that is not one itself. It gets no mark and uses up no number,
  // so the first cell after it is still 0.
  EXPECT_EQ(object->GetActionCellParent(false)->Find("Note")->ChildCount(), 0) << "no cell, no mark";
  EXPECT_EQ(Use(*left[0]), (std::vector<std::string>{"motion 0"})) << "the node before it is not counted";
  EXPECT_EQ(Use(*left[1]), (std::vector<std::string>{"motion 1"}));
  EXPECT_FALSE(right[0]->Owner().IsActiveSelf()) << "the other way's cell is left off";
  // The steps of this cell were built although it was switched off; it is turned on here just to
  // run a use.
  right[0]->GetObject()->SetActive(true);
  EXPECT_EQ(Use(*right[0]), (std::vector<std::string>{"motion 0"})) << "each side counts from 0";
  // A position_y of -1 is -(64, 32), so neither joining the object nor being marked has shifted
  // the cell.
  EXPECT_EQ(left[0]->GetTransform().LocalPosition(), Vec3(-64, -32, 0)) << "the cells stay where they stood";
}

}  // namespace
}  // namespace tunora
