/*
 * Tests a room figure from its bare choices up to its life on the grid, then the motion tables and
 * the clip loading behind it. The early cases need no body or field and check weighted draws,
 * directions, state names and voice lines. The field cases stand a figure on the grid of a prefab;
 * the cell that it holds is known to both the figure and CampFieldManager, so they ask both after
 * each move. The last cases cover the numbering of animator states, the counted slots for object
 * actions, and the switching and late loading of clips into a figure that may vanish meanwhile.
 */
#include "screens/room/world/figures/camp_chibi_chara.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_base_parts.h"
#include "records/character/character_dto.h"
#include "records/room/room_action_master_dto.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_motion_data_manager.h"
#include "server/load/assets_binder.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/room_master_vo.h"
#include "tests/screens/room/world/figures/room_figure_body.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Figure = CampChibiChara;
// The zero step stands both for a way that is blocked and for a value that names no direction.
constexpr Vec2 NONE{0, 0};

/// How often each direction is listed.
std::array<int, 4> Counts(const std::vector<int>& list) {
  // The array has one place for each direction, and at() throws for a number outside 0 to 3, so a
  // bad entry fails the test instead of writing past the end.
  std::array<int, 4> counts{};
  for (const int dist : list) ++counts.at(dist);
  return counts;
}

TEST(CampChibiCharaPatternTest, AWeightedChoiceSkipsZeroWeightsAndFallsBackToTheFirst) {
  // A fixed seed makes the draws repeatable, so the tolerances below cannot pass on one run and
  // fail on the next.
  Random::Seed(7);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(CampFigurePatterns::CalcPatternWeight({0, 5}), 1);
    EXPECT_EQ(CampFigurePatterns::CalcPatternWeight({0, 0, 0}), 0);
    // Negative weights must not be summed: three of -1 count like three zeros and give index 0.
    EXPECT_EQ(CampFigurePatterns::CalcPatternWeight({-1, -1, -1}), 0) << "a table with no weights found";
  }
  std::array<int, 3> seen{};
  for (int i = 0; i < 600; ++i) ++seen.at(CampFigurePatterns::CalcPatternWeight({1, 2, 3}));
  // The weights add up to 6, so of 600 draws index 0 expects 600 * 1 / 6 = 100 and index 2 expects
  // 600 * 3 / 6 = 300.
  EXPECT_NEAR(seen[0], 100, 40);
  EXPECT_NEAR(seen[2], 300, 60);
}

TEST(CampChibiCharaPatternTest, DirectionsNameTheirStepTheirWayOnScreenAndTheirTag) {
  struct Case {
    int dist;
    Vec2 step;
    Vec3 walk;
    std::string tag;
  };
  // A grid step along x goes to (-5, 2.5) on screen and one along y to (5, 2.5); the opposite step
  // negates both numbers. The tag follows the same signs: F for a negative y and B for a positive
  // one, L for a negative x and R for a positive one.
  for (const Case& c : std::vector<Case>{{Figure::CHARA_FRONT, {0, -1}, {-5, -2.5f, 0}, "F_L"},
                                         {Figure::CHARA_RIGHT, {1, 0}, {-5, 2.5f, 0}, "B_L"},
                                         {Figure::CHARA_BACK, {0, 1}, {5, 2.5f, 0}, "B_R"},
                                         {Figure::CHARA_LEFT, {-1, 0}, {5, -2.5f, 0}, "F_R"}}) {
    EXPECT_EQ(Figure::DistStep(c.dist), c.step) << c.tag;
    EXPECT_EQ(Figure::DistWalkVector(c.dist), c.walk) << c.tag;
    EXPECT_EQ(Figure::DistTag(c.dist), c.tag);
  }
  // Values that name no direction give an empty tag and a zero step, so a caller may pass them
  // without a check of its own.
  EXPECT_EQ(Figure::DistTag(Figure::CHARA_NONE), "");
  EXPECT_EQ(Figure::DistStep(Figure::MOVE_MAX), NONE);
}

/// A figure without a body: its choices and names need none.
class CampChibiCharaTest : public EngineTest {
 protected:
  Ref<GameObject> m_object = GameObject::Create("Figure");
  Ref<Figure> m_figure = m_object->AddComponent<Figure>();
};

TEST_F(CampChibiCharaTest, TurnsAreWeightedFromStraightOnAndOnlyOpenWaysAreListed) {
  // Entry i holds the step that is open in direction i, in the order front, right, back, left, and
  // NONE in its place blocks that way. The result lists a direction as often as it weighs, so a
  // plain draw from the list is a weighted one.
  const std::array<Vec2, 4> open{Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)};
  m_figure->SetCharaDist(Figure::CHARA_RIGHT);
  // The weights 5, 2, 2, 1 run on from the way faced in index order and wrap round. Facing right,
  // index 1 gets 5, index 2 gets 2, index 3 gets 2 and index 0 gets 1.
  EXPECT_EQ(Counts(m_figure->TurnCheck(open, false)), (std::array{1, 5, 2, 2})) << "on: 5, turns 2 and 2, back 1";
  EXPECT_EQ(Counts(m_figure->TurnCheck(open, true)), (std::array{1, 1, 1, 1})) << "from a standstill every way once";
  const std::array<Vec2, 4> blocked{Vec2(0, -1), NONE, Vec2(0, 1), Vec2(-1, 0)};
  EXPECT_EQ(Counts(m_figure->TurnCheck(blocked, false)), (std::array{1, 0, 2, 2}))
      << "straight on blocked: the reverse is as likely as the next turn, the previous one half as likely";
  // With one way open its weight no longer matters for the draw, but it is still listed 5 times,
  // not once.
  const std::array<Vec2, 4> corner{NONE, Vec2(1, 0), NONE, NONE};
  EXPECT_EQ(Counts(m_figure->TurnCheck(corner, false)), (std::array{0, 5, 0, 0}));
  // An all-zero array means that no way is open. The list is then empty, so whoever draws from it
  // has to check first.
  EXPECT_TRUE(m_figure->TurnCheck({}, true).empty());
}

TEST_F(CampChibiCharaTest, AStepOfTheGridChoosesTheDirectionAndTheTargetCellFollowsIt) {
  struct Case {
    int dx, dy, dist;
  };
  for (const Case& c : std::vector<Case>{{1, 0, Figure::CHARA_RIGHT},
                                         {0, -1, Figure::CHARA_FRONT},
                                         {-1, 0, Figure::CHARA_LEFT},
                                         {0, 1, Figure::CHARA_BACK},
                                         {0, 0, Figure::CHARA_BACK}}) {
    m_figure->CharacterDistChange(c.dx, c.dy);
    // Comparing tags ties the grid step to the direction table tested above: (1, 0) has to come
    // out as B_L, the tag of CHARA_RIGHT.
    EXPECT_EQ(m_figure->GetDistTag(), Figure::DistTag(c.dist)) << c.dx << ", " << c.dy;
  }
}

TEST_F(CampChibiCharaTest, WalkStateNamesCarryThePatternTheDirectionAndThePhase) {
  // The rows are the weights of idle, walk and pickup. Only the second walk pattern weighs
  // anything, so the draw has to give 0002 in the names below.
  m_figure->SetBaseMotionPatternWeight({{{0, 0, 0}, {0, 5, 0}, {0, 0, 0}}});
  // A rate of 100 means that a pattern's clips are all there. Below that the second pattern would
  // be put off, its weight would count as 0, and the choice would fall back to the first.
  m_figure->Patterns().WalkPatternDelayRate = {100, 100, 100};
  // Two different ways in a row make a turn, which is what WALK_DIST_CHANGE asks about. Setting
  // BACK once more further down makes the last way and the present one equal, and the name comes
  // back empty.
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  m_figure->SetCharaDist(Figure::CHARA_BACK);
  EXPECT_EQ(m_figure->GetWalkCode(Figure::WALK_START), "WALK_0002_B_R_START");
  EXPECT_EQ(m_figure->GetWalkCode(Figure::WALK_DIST_CHANGE), "WALK_0002_B_R_LOOP") << "a turn shows the new way's loop";
  m_figure->SetCharaDist(Figure::CHARA_BACK);
  EXPECT_EQ(m_figure->GetWalkCode(Figure::WALK_DIST_CHANGE), "") << "straight on plays nothing new";
  EXPECT_TRUE(m_figure->IsAppealEnable());
  // Asking for the end phase does more than build a name: it also starts the wait for the walk to
  // end, which is why IsAppealEnable differs before and after this line.
  EXPECT_EQ(m_figure->GetWalkCode(Figure::WALK_END), "WALK_0002_B_R_END");
  EXPECT_FALSE(m_figure->IsAppealEnable()) << "the walk's end is awaited, and a tap waits for it";
}

TEST_F(CampChibiCharaTest, APatternWhoseClipsAreNotAllLoadedCannotBeChosen) {
  // The third pickup weight of -1 marks a pattern that does not exist. It is dropped from the list
  // below, whereas a pattern that is only put off keeps its place with a weight of 0.
  m_figure->SetBaseMotionPatternWeight({{{5, 3, 2}, {5, 3, 2}, {1, 1, -1}}});
  EXPECT_EQ(m_figure->Patterns().IdlePatternWeight(), (std::vector{5, 0, 0})) << "patterns 2 and 3 start put off";
  // The second pattern at 50 still counts as 0, while the third at 100 gets back its own weight of
  // 2. Half a load earns no share of the weight.
  m_figure->Patterns().IdlePatternDelayRate = {100, 50, 100};
  EXPECT_EQ(m_figure->Patterns().IdlePatternWeight(), (std::vector{5, 0, 2}));
  // A walk pattern gains 25 for each of its four directions, so 75 leaves one direction without
  // clips, and choosing the pattern could lead to a turn that has nothing to play.
  m_figure->Patterns().WalkPatternDelayRate = {100, 75, 0};
  EXPECT_EQ(m_figure->Patterns().WalkPatternWeight(), (std::vector{5, 0, 0})) << "three of four walk directions loaded";
  EXPECT_EQ(m_figure->Patterns().PickupPatternWeight(), (std::vector{1, 1}));
  EXPECT_EQ(m_figure->GetIdleCode(), "IDLE_0001_START");
}

TEST_F(CampChibiCharaTest, AStepTakesTheTimeOfTheSpeedSetAndTheWayFacedIsCheckedByItsNumber) {
  m_figure->SetCharaDist(Figure::CHARA_FRONT);
  // One walk vector is one step, so ten of them take 10 / speed seconds: at a speed of 20 that is
  // 0.5.
  const Vec3 tenSteps = Figure::DistWalkVector(Figure::CHARA_FRONT) * 10.0f;
  EXPECT_FLOAT_EQ(m_figure->GetTimeRequired2Dist(tenSteps), 10.0f / Figure::WALK_SPEED);
  m_figure->SetWalkSpeed(20);
  EXPECT_FLOAT_EQ(m_figure->GetTimeRequired2Dist(tenSteps), 0.5f);
  EXPECT_TRUE(m_figure->CheckDist(Figure::CHARA_FRONT));
  EXPECT_FALSE(m_figure->CheckDist(Figure::CHARA_BACK));
  m_figure->CharacterDistChange(0, 1);
  EXPECT_TRUE(m_figure->CheckDist(Figure::CHARA_BACK));
  EXPECT_FALSE(m_figure->CheckDist(Figure::CHARA_FRONT));
}

TEST_F(CampChibiCharaTest, AVoiceLineIsChosenByWeightAmongThoseOfItsConditionAndNeedsACue) {
  // Both start at -1, a value that no line here gives, so a hit that failed to write one of them
  // would show.
  int index = -1, face = -1;
  EXPECT_FALSE(m_figure->CheckVoice(1, index, face)) << "no lines yet";
  // The index returned counts within the lines of the condition asked for, not within the whole
  // table: for condition 1, cv_b is 0 and cv_c is 1, though cv_c stands third here. The 9 of cv_a
  // belongs to condition 2 and would win most draws if the conditions were mixed.
  m_figure->SetupVoice(
      {.m_VoiceCode = "c0101_common",
       .m_VoiceDetails = {{.m_ConditionType = 2, .m_VoiceFileName = "cv_a", .m_Weight = 9},
                          {.m_ConditionType = 1, .m_VoiceFileName = "cv_b", .m_FaceType = 1},
                          {.m_ConditionType = 1, .m_VoiceFileName = "cv_c", .m_FaceType = 2, .m_Weight = 5},
                          {.m_ConditionType = 3, .m_VoiceFileName = "", .m_Weight = 1}}});
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(m_figure->CheckVoice(1, index, face));
    EXPECT_EQ(index, 1) << "the second line of condition 1: the first weighs nothing";
    EXPECT_EQ(face, 2);
  }
  EXPECT_FALSE(m_figure->CheckVoice(3, index, face)) << "a chosen line without a cue";
  EXPECT_FALSE(m_figure->CheckVoice(4, index, face));
}

/// A figure on the room's grid.
class CampChibiCharaFieldTest : public EngineTest {
 protected:
  // The members below are set up before this body runs, in the order of their declaration, so the
  // field and the figure exist by now. Initialize stands the figure on a free cell and marks that
  // cell as held, so a case starts with one cell taken.
  CampChibiCharaFieldTest() { m_figure->Initialize(CampChibiChara::GridOf(m_field), {}, false, nullptr, nullptr); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampField"));
  Ref<CampFieldManager> m_field = m_root->GetComponent<CampFieldManager>();
  Ref<GameObject> m_object = GameObject::Create("Figure");
  Ref<Figure> m_figure = m_object->AddComponent<Figure>();
};

TEST_F(CampChibiCharaFieldTest, AFigureStandsOnAFreeCellThatItHoldsAtTheDepthOfItsWeight) {
  const Vec2 cell = m_figure->GetNowCell();
  EXPECT_TRUE(m_field->IsCharaExistCell(cell.x, cell.y));
  EXPECT_EQ(m_figure->GetTransform().LocalPosition().z,
            CAMP_Z_LIMIT + 10 * static_cast<float>(m_field->GetWeight(cell)));

  // The field does not move the figure when a weight changes: CalcZPosition works the depth out
  // again and AdjustZPosition then adds the offset, in that order. Weight 3 gives -4000 + 10 * 3 =
  // -3970, and an offset of 1 adds 3, which makes -3967.
  m_field->SetWeight(cell.x, cell.y, 3);
  m_figure->CalcZPosition(m_figure->GetTransform().LocalPosition());
  m_figure->SetWeightOffset(1);
  m_figure->AdjustZPosition();
  EXPECT_EQ(m_figure->GetTransform().LocalPosition().z, -3967) << "-4000 + 30, 3 more behind an earlier figure";
  // Adding the offset again would give -3964, and a figure adjusted over and over would drift away
  // from its depth.
  m_figure->AdjustZPosition();
  EXPECT_EQ(m_figure->GetTransform().LocalPosition().z, -3967) << "only once for each new depth";
}

TEST_F(CampChibiCharaFieldTest, APickUpReleasesTheCellsAndTheDropHoldsOnlyTheLandingCell) {
  const Vec2 from = m_figure->GetNowCell();
  EXPECT_EQ(m_figure->ActPickupStart(), 0);
  EXPECT_EQ(m_figure->CharaState(), Figure::ACT_PICKUP);
  EXPECT_FALSE(m_field->IsCharaExistCell(from.x, from.y));
  // The starting cell is not fixed, so the drop goes to (6, 6) if the figure already stands on (5,
  // 5). With the same cell for both, the two checks at the end would contradict each other.
  const Vec2 to = from.x == 5 && from.y == 5 ? Vec2(6, 6) : Vec2(5, 5);
  m_figure->ActPickupEnd(to.x, to.y);
  EXPECT_EQ(m_figure->CharaState(), Figure::ACT_PICKUP_END);
  EXPECT_EQ(m_figure->GetNowCell(), to);
  EXPECT_TRUE(m_field->IsCharaExistCell(to.x, to.y));
  EXPECT_FALSE(m_field->IsCharaExistCell(from.x, from.y));
}

TEST_F(CampChibiCharaFieldTest, AFigureUnderANewObjectMovesToTheNearestFreeCell) {
  // Picking the figure up and dropping it brings it to a known cell, whichever one it was given at
  // the start.
  m_figure->ActPickupStart();
  m_figure->ActPickupEnd(10, 10);
  // The object keeps cells 9 to 11 both ways, with the figure in the middle. Cells within 1 of
  // (10, 10) are all taken, so the nearest free ones lie at a distance of 2, counted as the larger
  // of the two axis offsets.
  m_field->SetKeepOutCellState(9, 9, 3, 3, true);
  m_figure->Escape2NearestPanel();
  const Vec2 cell = m_figure->GetNowCell();
  EXPECT_FALSE(m_field->IsKeepOutCell(cell.x, cell.y));
  EXPECT_LE(std::max(std::abs(cell.x - 10), std::abs(cell.y - 10)), 2) << "just beside the object";
  EXPECT_TRUE(m_field->IsCharaExistCell(cell.x, cell.y));
  EXPECT_FALSE(m_field->IsCharaExistCell(10, 10));
  EXPECT_EQ(m_figure->CharaState(), Figure::ACT_IDLE);
}

TEST_F(CampChibiCharaFieldTest, AnIdleThatRunsOutAsksTheLoopToEndAndWaitsForIt) {
  m_figure->PlayAnimation(Figure::MTN_IDLE);
  EXPECT_TRUE(m_figure->IsAppealEnable());
  int frames = 0;
  // One ActionUpdate runs for each frame, at 30 frames a second. The bounds below are therefore 30
  // and 150 frames with one to spare on either side, and the limit of 6 seconds lies beyond the
  // longest idle.
  ASSERT_TRUE(StepUntil(
      [&] {
        m_figure->ActionUpdate();
        ++frames;
        return !m_figure->IsAppealEnable();
      },
      6));
  EXPECT_GE(frames, 29) << "at least a second of idling";
  EXPECT_LE(frames, 151) << "at most five";
  m_figure->PlayAnimation(Figure::MTN_IDLE);
  EXPECT_FALSE(m_figure->IsAppealEnable()) << "no new idle while the end is awaited";
  // The wait outlasts another PlayAnimation; ActionInit is what clears it.
  m_figure->ActionInit();
  EXPECT_TRUE(m_figure->IsAppealEnable());
}

TEST_F(CampChibiCharaFieldTest, FiguresHiddenLetGoOfTheirCellsAndShownStandAgainOffWhatWasSetMeanwhile) {
  // Counts the held cells of the whole 24 by 24 grid. It cannot tell whose they are, so the figure
  // of the fixture, which the manager does not own, is in each count.
  const auto held = [this] {
    int cells = 0;
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 24; ++y) cells += m_field->IsCharaExistCell(x, y) ? 1 : 0;
    return cells;
  };
  const Ref<CampChibiCharaManager> figures = GameObject::Create("Figures")->AddComponent<CampChibiCharaManager>();
  CampChibiCharaManager::World world;
  world.grid = CampChibiChara::GridOf(m_field);
  // The world has to be set before the units are adopted, since adopting them stands them on its
  // grid.
  figures->SetWorld(world);
  figures->AdoptUnits({RoomFigureBody(101), RoomFigureBody(202)}, false);
  ASSERT_EQ(figures->GetUnits().size(), 2u);
  ASSERT_EQ(held(), 3) << "this fixture's figure and the two";
  const Vec2 stood = figures->GetUnits()[0]->GetNowCell();

  // Hiding the two units takes the count from 3 to 1. Cells still held by figures that nobody sees
  // would block others.
  figures->SetVisible(false);
  EXPECT_EQ(held(), 1);
  for (const auto& figure : figures->GetUnits()) EXPECT_FALSE(figure->Owner().IsActiveSelf());

  // An object takes the old cell while its figure is hidden. Showing the figures has to look for a
  // free cell again; going back to the remembered one would put the first figure inside the
  // object.
  m_field->SetKeepOutCellState(static_cast<int>(stood.x), static_cast<int>(stood.y), 1, 1, true);
  figures->SetVisible(true);
  EXPECT_EQ(held(), 3);
  for (const auto& figure : figures->GetUnits()) {
    EXPECT_TRUE(figure->Owner().IsActiveSelf());
    EXPECT_EQ(figure->CharaState(), Figure::ACT_IDLE);
    const Vec2 cell = figure->GetNowCell();
    EXPECT_TRUE(m_field->IsCharaExistCell(cell.x, cell.y));
  }
  EXPECT_NE(figures->GetUnits()[0]->GetNowCell(), stood) << "not on the cell that an object now keeps";
}

TEST(CampCharacterDataTest, ACharactersMotionsAreKeptByActionCodeUntilAllAreCleared) {
  // SetVO is handed the masters to resolve character_master_code, so the character's row has to be
  // in them first.
  FakeMasters masters;
  masters.Add(CharacterMasterVO{.code = "chara_0101"});
  const auto character = MakeShared<CharacterDTO>();
  character->SetVO(MakeShared<CharacterVO>(CharacterVO{.id = 1, .character_master_code = "chara_0101"}), masters);
  CampChibiCharaManager::CampCharacterData data(character, {});
  using Detail = CampMotionDataManager::CharacterMotionDetailData;
  const auto sit = MakeShared<Detail>(Detail{.ActionCode = "OBJ_SIT"});
  data.AddMotionSetDictionary("OBJ_SIT", sit);
  data.AddMotionSetDictionary("OBJ_LIE", MakeShared<Detail>(Detail{.ActionCode = "OBJ_LIE"}));
  ASSERT_EQ(data.GetMotionSetDictionary("OBJ_SIT"), sit);
  data.ClearMotionSetDictionary();
  EXPECT_FALSE(data.GetMotionSetDictionary("OBJ_SIT"));
  EXPECT_FALSE(data.GetMotionSetDictionary("OBJ_LIE"));
  // The failed lookup just above must not stick: once the motion is added again, the same code
  // finds it.
  data.AddMotionSetDictionary("OBJ_SIT", sit);
  EXPECT_EQ(data.GetMotionSetDictionary("OBJ_SIT"), sit) << "looked up afresh";
}

TEST(CampMotionDataTest, TheBaseMotionsFillTheFirst63StatesInTableOrder) {
  const CampMotionDataManager motions;
  ASSERT_EQ(motions.BaseMotionDictionary.size(), 29u);
  // Animator states are addressed by number, so the sets must follow one another without a gap or
  // an overlap. The numbers are compared in the order of iteration, which therefore has to be the
  // table's order.
  int next = 0;
  for (const auto& [code, set] : motions.BaseMotionDictionary) {
    for (const int id : set.StateIDs) EXPECT_EQ(id, next++) << code;
    EXPECT_EQ(set.MotionNum, static_cast<int>(set.StateIDs.size()));
  }
  EXPECT_EQ(next, 63);
  // The key of a set with several phases joins their names, start, loop and end, and its first
  // state number is that of the start.
  EXPECT_EQ(motions.FindBaseMotion("MOVE_WALK_DW_0003_R_START_R_LOOP_R_END")->StateIDs.front(), 42);
  // One walk direction brings a quarter of its pattern's rate, so four are needed to reach 100,
  // while an idle set brings all of it at once.
  EXPECT_EQ(motions.FindBaseMotion("MOVE_WALK_DW_0002_L_START_L_LOOP_L_END")->DelayLoadRate, 25);
  EXPECT_EQ(motions.FindBaseMotion("IDLE_0003_L_START_L_LOOP_L_END")->DelayLoadRate, 100);
  EXPECT_EQ(motions.FindBaseMotion("APPEAL_B_L_LOOP")->MotionState, "APPEAL_02");
  // The bundle takes the code in lower case without its number, side and phase, so the variants of
  // one motion share a file. The asset path keeps the full code and puts the part's folder before
  // it.
  EXPECT_EQ(CampMotionDataManager::BundleFileOf("MOVE_WALK_UP_0003_R_LOOP"),
            "chibichara/animation/move_walk_up.orvex3d");
  EXPECT_EQ(CampMotionDataManager::AssetPathOf("MOVE_WALK_UP_0003_R_LOOP", "body"),
            "chibichara/animation/move_walk_up/body/move_walk_up_0003_r_loop.anim");
}

TEST(CampMotionDataTest, ObjectActionsShareASlotWhileUsedAndAFreedSlotIsTakenAgain) {
  FakeMasters masters;
  // The word non in a motion code says that the action has no such motion.
  for (const auto& [code, start] : {std::pair("SIT", "SIT_START"), {"LIE", "non"}, {"RIDE", "non"}})
    masters.Add(RoomActionMasterVO{.code = code, .start_motion_code = start, .end_motion_code = "non"});
  const auto sit = masters.FindMaster<RoomActionMasterDTO>("SIT"), lie = masters.FindMaster<RoomActionMasterDTO>("LIE"),
             ride = masters.FindMaster<RoomActionMasterDTO>("RIDE");
  CampMotionDataManager motions;
  // Slot numbers start at 1 and the list at 0. Adding an action that is already in gives its slot
  // again and raises RefCount, so two adds of SIT leave one entry with a count of 2.
  EXPECT_EQ(motions.AddBaseObjectActionData(sit), 1);
  EXPECT_EQ(motions.AddBaseObjectActionData(sit), 1);
  EXPECT_EQ(motions.BaseObjectActionDataList[0]->RefCount, 2);
  EXPECT_EQ(motions.BaseObjectActionDataList[0]->MaxMotionNum, 3);
  EXPECT_EQ(motions.FindBaseMotion("SIT")->MotionState, "OBJ_ACT_0001_START");
  EXPECT_EQ(motions.AddBaseObjectActionData(lie), 2);
  // Without a start the slot's END state is the one entered and a single motion is counted, where
  // SIT enters at START and counts 3.
  EXPECT_EQ(motions.FindBaseMotion("LIE")->MotionState, "OBJ_ACT_0002_END") << "without a start";
  EXPECT_EQ(motions.BaseObjectActionDataList[1]->MaxMotionNum, 1);

  // Each remove undoes one add. At a count of 0 the entry is emptied in place instead of being
  // erased, so LIE keeps slot 2, and the free slot is noted for the next add.
  motions.RemoveBaseObjectActionData(1);
  EXPECT_TRUE(motions.BaseObjectActionDataList[0]) << "one use is left";
  motions.RemoveBaseObjectActionData(1);
  EXPECT_FALSE(motions.BaseObjectActionDataList[0]);
  EXPECT_FALSE(motions.FindBaseMotion("SIT"));
  ASSERT_EQ(motions.RemoveObjectActionDataList.size(), 1u);
  // Slot 1 is free by now and 9 was never given out. Noting slot 1 a second time would let two
  // later actions share it.
  motions.RemoveBaseObjectActionData(1);
  motions.RemoveBaseObjectActionData(9);
  EXPECT_EQ(motions.RemoveObjectActionDataList.size(), 1u) << "free and unknown slots are ignored";
  EXPECT_EQ(motions.AddBaseObjectActionData(ride), 1) << "the freed slot";
  motions.CreateActionDataDictionary();
  EXPECT_EQ(motions.ActionDataList.size(), 2u) << "no base actions without masters, then the two slots";
}

/// A binder whose packs hold nothing: every clip asked for stays empty.
class EmptyBinder : public IAssetsBinder {
 public:
  void Unpack(const std::vector<std::string>&, Action<> onFinish) override { onFinish(); }
  void UnpackAll(Action<> onFinish) override { onFinish(); }
  void UnpackAssetBundles(const std::vector<std::string>&, Action<> onFinish) override { onFinish(); }
  bool HasAsset(const std::string&) const override { return false; }
  bool HasUnpackedAsset(const std::string&) const override { return false; }
  std::vector<std::string> GetAllAssetNames() const override { return {}; }
  std::vector<std::string> GetAssetNames(const std::string&) const override { return {}; }
  std::vector<std::string> GetAllUnpackedAssetNames() const override { return {}; }

 protected:
  Shared<Asset> LoadAsset(const std::string&, const std::type_info&) override { return nullptr; }
  // The callback has to run although there is nothing to give, and it does so within the call: a
  // loader waiting for the answer would otherwise never go on.
  void RequestAsset(const std::string&, const std::type_info&, Action<Shared<Asset>> callback) override {
    callback(nullptr);
  }
};

class CampMotionDelayLoadTest : public EngineTest {
 protected:
  /// A figure with two props that play clips of their own.
  static Ref<ChibiCharaBase> FigureWithProps() {
    const auto load = [](const std::string& name) { return Resources::Load<Prefab>("ChibiChara/Base/" + name); };
    const auto figure = Instantiate<ChibiCharaBase>(load("ChibiCharaBase"));
    // Head and body are the only parts given, which is what lets a case ask for a part that this
    // figure has not.
    figure->UnitSetup(Instantiate<ChibiCharaBaseParts>(load("new_base_head")), nullptr, nullptr,
                      Instantiate<ChibiCharaBaseParts>(load("new_base_body")), 1);
    figure->SetBaseAnimatorController(
        Resources::Load<AnimatorController>("ChibiChara/Base/BaseAnimations/Training/base_animator"));
    for (const auto& [name, slot] : {std::pair{"attach_cup", 0}, {"attach_towel", 1}}) {
      const auto prop = GameObject::Create(name);
      figure->AddAttach(prop, ChibiCharaBase::PARTS_OBJECT_1 + slot, "attach_l_head");
      // The clips are registered under the prop's name before the setup that uses them. Afterwards
      // each prop has an animator of its own, apart from the body's.
      figure->RegistrationAnimationClips(name, {MakeShared<AnimationClip>()});
      figure->SetupAttachAnimationClips(prop, ChibiCharaBase::PARTS_OBJECT_1 + slot);
    }
    return figure;
  }
};

// A motion's clips go into the states that it names: the start always, even when it is empty; the loop and the end
// only when they came. A part that the figure has not takes nothing.
TEST_F(CampMotionDelayLoadTest, AMotionsClipsAreSwitchedIntoTheStatesThatItNames) {
  using Base = ChibiCharaBase;
  const Ref<ChibiCharaBase> figure = FigureWithProps();
  const Ref<GameObject> body = figure->BodyObject()->GetObject();
  figure->RegistrationAnimationClips(body->Name(), {MakeShared<AnimationClip>()});
  figure->SetupAnimationClips(body, Base::BASE_PARTS_BODY, AnimationClips(1));
  const auto start = MakeShared<AnimationClip>(), loop = MakeShared<AnimationClip>();
  const Ref<Animator> animator = figure->BodyAnimator();
  // The clip that the controller itself has in a state, which ClipOf gives back as long as nothing
  // is switched in.
  const auto base = [&](int state) { return animator->Controller()->states[state].clip; };

  CampMotionDataManager::SwitchAnimationClip(figure, Base::BASE_PARTS_BODY, start, loop, nullptr, {1, 2, 3});
  EXPECT_EQ(animator->ClipOf(1), start);
  EXPECT_EQ(animator->ClipOf(2), loop);
  EXPECT_EQ(animator->ClipOf(3), base(3));
  CampMotionDataManager::SwitchAnimationClip(figure, Base::BASE_PARTS_BODY, nullptr, nullptr, nullptr, {1, 2, 3});
  EXPECT_EQ(animator->ClipOf(1), base(1)) << "an empty start is switched in";
  EXPECT_EQ(animator->ClipOf(2), loop);
  // The cast gives both entries one type, as the list needs. State 1 holds its base clip at this
  // point, so a start clip that strayed onto the body would show.
  for (const int missing : {int{Base::BASE_PARTS_CAP}, 7}) {
    CampMotionDataManager::SwitchAnimationClip(figure, missing, start, loop, nullptr, {1, 2});
    EXPECT_EQ(animator->ClipOf(1), base(1)) << "part " << missing << " goes to no other";
  }

  const Ref<Animator> cup = figure->AttachPartsAnimator(Base::PARTS_OBJECT_1);
  // The clip called loop is passed as the end here and lands in state 3, the third number, not the
  // second.
  CampMotionDataManager::SwitchAttachAnimationClip(figure, Base::PARTS_OBJECT_1, start, nullptr, loop, {1, 2, 3});
  EXPECT_EQ(cup->ClipOf(1), start);
  EXPECT_EQ(cup->ClipOf(3), loop);
}

// The room goes while a late load waits for the clips of a prop: the load ends, without touching the gone figure.
TEST_F(CampMotionDelayLoadTest, ALateLoadWhoseFigureGoesMidwayEndsAndCallsBack) {
  CampMotionDataManager motions;
  const auto binder = MakeShared<EmptyBinder>();
  // The load runs on an object other than the figure. Destroying the figure therefore does not
  // stop the task, which has to notice the loss by itself.
  const Ref<Figure> runner = GameObject::Create("Runner")->AddComponent<Figure>();
  const CampMotionDataManager::CharacterMotionDetailData detail{
      .MotionSet = {"IDLE_0002_L_START", "IDLE_0002_L_LOOP", "IDLE_0002_L_END"}, .StateIDs = {3, 4, 5}};
  // The figure goes after a different number of frames each time, so that the loss meets the load
  // at different points of its waiting.
  for (const int goneAfter : {11, 12, 13, 14, 15, 17}) {
    const Ref<ChibiCharaBase> figure = FigureWithProps();
    ASSERT_EQ(figure->AttachPartsAnimatorDict().size(), 2u);
    bool called = false;
    runner->StartTask(motions.RequestDelayLoading(binder, figure, detail, {3, 4, 5}, [&called] { called = true; }));
    StepFrames(goneAfter);
    // The figure is gone at once, before the load takes its next step. The callback is still owed,
    // or a caller waiting for it would hang.
    figure->GetObject()->DestroyImmediate();
    EXPECT_TRUE(StepUntil([&called] { return called; }, 2)) << "gone after " << goneAfter << " frames";
  }
}

}  // namespace
}  // namespace tunora
