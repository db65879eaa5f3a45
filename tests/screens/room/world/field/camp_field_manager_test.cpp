/*
 * Tests the room's 24 × 24 grid: the arithmetic between positions and cells, the state of cells
 * and walls, and the areas that cover the floor. Plain tests call the static geometry, one fixture
 * works on a field without input, and another drags areas and a wallpaper icon with a simulated
 * finger. Areas share one table of covered cells with the field, so the tests check an area's own
 * cell together with what the field answers for that cell. Work that happens per frame, such as
 * counting the areas of each line, needs a stepped frame before it can be read.
 */
#include "screens/room/world/field/camp_field_manager.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/input/raw_input.h"
#include "records/room/camp_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object_placement.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Kind = CampFieldManager::AreaSizeType;

/// Whether the area shows its left wall, its right wall and the corner.
std::vector<bool> Walls(const Ref<CampArea>& area) {
  std::vector<bool> shown;
  for (const char* holder : {"WallL", "WallR", "WallC"})
    shown.push_back(area->Owner().FindDeep(holder)->IsActiveSelf());
  return shown;
}

// A step along x moves the centre by (-64, 32) and one along y by (64, 32), so cell (23, 23) lies
// at (0, 1472). Between centres the result is only a rounding: (0, 17) gives (1, 0) although (0,
// 0) is nearer. Positions off the grid aren't clamped, as (-1, -1) shows.
TEST(CampFieldGeometryTest, APositionFindsItsCellExactlyAtEveryCentreAndRoughlyBetween) {
  struct Case {
    Vec2 position;
    Vec2 cell;
  };
  for (const Case& c : std::vector<Case>{{{0, 0}, {0, 0}},
                                         {{0, 16}, {0, 0}},
                                         {{0, 17}, {1, 0}},
                                         {{0, 33}, {1, 1}},
                                         {{64, 0}, {0, 0}},
                                         {{65, 0}, {0, 1}},
                                         {{0, 1472}, {23, 23}},
                                         {{0, -40}, {0, 0}},
                                         {{0, -100}, {-1, -1}}}) {
    EXPECT_EQ(CampFieldManager::CalcCellID(Vec3(c.position, 0)), c.cell) << c.position.x << ", " << c.position.y;
  }
  for (int x = 0; x < 24; ++x) {
    for (int y = 0; y < 24; ++y) {
      const Vec2 cell(x, y);
      // The centres have to survive the round trip exactly, since areas are placed with
      // CellPosition. ASSERT ends the test at the first cell that fails instead of reporting up to
      // 576 of them.
      ASSERT_EQ(CampFieldManager::CalcCellID(CampFieldManager::CellPosition(cell)), cell);
    }
  }
}

// The right wall has y = 24 and the left one x = 24, both numbered down to 0 at the outer end.
// Piece 23 of the right wall is centred on x = 64 and piece 22 on 128, so the change comes at 96.
// Beyond 1536 the last piece is kept, and x = 0 itself belongs to the left wall.
TEST(CampFieldGeometryTest, RightOfTheMiddleIsTheRightWallAndTheRestTheLeft) {
  struct Case {
    float x;
    Vec2 wall;
  };
  for (const Case& c : std::vector<Case>{{1, {23, 24}},
                                         {32, {23, 24}},
                                         {95, {23, 24}},
                                         {96, {22, 24}},
                                         {1536, {0, 24}},
                                         {5000, {0, 24}},
                                         {0, {24, 23}},
                                         {-1536, {24, 0}}}) {
    EXPECT_EQ(CampFieldManager::CalcWallID(Vec3(c.x, 500, 0)), c.wall) << c.x;
  }
}

// A run is the wall (true for the right one), its first position and its length. The length is the
// piece's x size, or its y size when it is quarter turned. A piece that would pass the end is
// pushed back: length 3 at position 23 starts at 24 - 3 = 21. The corner cell (24, 24) counts as
// the right wall.
TEST(CampFieldGeometryTest, AWallPieceTakesTheRunFromItsCellOrAsFarAlongAsKeepsItOnTheWall) {
  using Run = CampFieldManager::WallRun;
  struct Case {
    Vec2 wallCell;
    Vec2 size;
    bool quarterTurned;
    Run run;
  };
  for (const Case& c : std::vector<Case>{{{5, 24}, {2, 1}, false, {true, 5, 2}},
                                         {{23, 24}, {3, 1}, false, {true, 21, 3}},
                                         {{24, 24}, {2, 1}, false, {true, 22, 2}},
                                         {{0, 24}, {1, 2}, true, {true, 0, 2}},
                                         {{24, 7}, {1, 2}, true, {false, 7, 2}},
                                         {{24, 23}, {1, 3}, true, {false, 21, 3}},
                                         {{24, 0}, {4, 1}, false, {false, 0, 4}}}) {
    EXPECT_EQ(CampFieldManager::WallRunAt(c.wallCell, c.size, c.quarterTurned), c.run)
        << c.wallCell.x << ", " << c.wallCell.y << " of " << c.size.x << " × " << c.size.y;
  }
}

/// The room's own grid, with its panels, walls and area templates.
class CampFieldTest : public EngineTest {
 protected:
  // Relies on SetArea leaving the area it has just made as the current one.
  Ref<CampArea> Add(Vec2 cell, Kind kind) {
    m_field->SetArea(cell, static_cast<int>(kind));
    return m_field->CurrentArea();
  }

  /// The layout that a save of the field writes into the record of a player's one room.
  CampDataDTO Saved() const {
    FakeMasters masters;
    auto vo = MakeShared<CampVO>();
    vo->rooms = {MakeShared<CampParamVO>(CampParamVO{.room_index = 1, .name = "Den"})};
    const auto camp = MakeShared<CampDTO>(vo, masters);
    m_field->SaveCampData(camp, 1);
    return CampDataDTO::FromVO(*camp->GetCampParamVO(0)->room_data);
  }
  /// The template of the areas of that size.
  CampArea& areaTemplate(Kind kind) const {
    // The names stand in the order of the kinds' numbers, 0 to 3, and at() throws for a number
    // outside them.
    static constexpr std::array<const char*, 4> NAMES{"AreaS", "AreaM", "AreaL", "AreaLL"};
    return *m_root->FindDeep(NAMES.at(static_cast<int>(kind)))->GetComponent<CampArea>();
  }
  /// A floor picture in the floor holder of the templates of that size, as the room puts one in each area.
  void LayFloorIn(Kind kind) const {
    const Ref<GameObject> floor = GameObject::Create("Floor", areaTemplate(kind).Owner().FindDeep("Floor"));
    floor->AddComponent<SpriteRenderer>();
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampField"));
  Ref<CampFieldManager> m_field = m_root->GetComponent<CampFieldManager>();
};

// Cells and wall pieces run from 0 to 23, and asking for 24 gives null. GetCellID compares the
// distances to the centres: (0, 17) is 17 from (0, 0) and about 66 from (1, 0). That is why it may
// differ from CalcCellID, which rounds.
TEST_F(CampFieldTest, PanelsAndWallPanelsAreFoundByTheirCellsAndTheNearestCentreWins) {
  EXPECT_EQ(m_field->GetCell(3, 5)->Name(), "panel_03_05");
  EXPECT_FALSE(m_field->GetCell(24, 0));
  EXPECT_EQ(m_field->GetWall(true, 23)->Name(), "wall_R_23");
  EXPECT_EQ(m_field->GetWall(false, 0)->Name(), "wall_L_00");
  EXPECT_FALSE(m_field->GetWall(true, 24));
  EXPECT_EQ(m_field->GetCellID(Vec3(0, 17, 0)), Vec2(0, 0)) << "rounding says (1, 0), the nearest centre (0, 0)";

  const Vec3 between(-32, 16, 0);  // as far from (0, 0) as from (1, 0)
  // The flag makes the search pass over the cells marked as kept out. Without it the tie goes to
  // (0, 0), and with it to (1, 0) once (0, 0) is marked. When every cell is marked the answer is
  // null, which a caller has to expect.
  EXPECT_EQ(m_field->GetNearestPanel(between, false)->Name(), "panel_00_00");
  m_field->SetKeepOutCellState(0, 0, 1, 1, true);
  EXPECT_EQ(m_field->GetNearestPanel(between, true)->Name(), "panel_01_00");
  m_field->SetKeepOutCellState(0, 0, 24, 24, true);
  EXPECT_FALSE(m_field->GetNearestPanel(between, true));
}

// A check answers true as soon as one cell of the rectangle is taken, so an empty rectangle is
// free. Only walls are counted here: after a block of four floor cells and a wall run of three,
// the number in use is 3.
TEST_F(CampFieldTest, OccupancyCountsCellsInsideTheGridAndWallsCountTowardTheUsableCells) {
  EXPECT_FALSE(m_field->CheckOccupancyCell(0, 0, 0, 5));
  m_field->SetOccupancyCellState(22, 22, 2, 2, true);
  EXPECT_TRUE(m_field->CheckOccupancyCell(23, 23, 3, 3)) << "the cells beyond the grid count as free, (23, 23) not";
  EXPECT_FALSE(m_field->CheckOccupancyCell(24, 0, 4, 4));

  m_field->SetOccupancyWallState(true, 5, 3, true);
  EXPECT_EQ(m_field->UsefulCellNum_Now(), 3);
  EXPECT_TRUE(m_field->CheckOccupancyWall(true, 7, 2));
  EXPECT_FALSE(m_field->CheckOccupancyWall(false, 5, 3));
  m_field->SetOccupancyWallState(true, 5, 3, false);
  EXPECT_EQ(m_field->UsefulCellNum_Now(), 0);
  // Adds to the number in use instead of replacing it: 370 + 4 = 374 still fits, and after one
  // more 375 doesn't.
  m_field->UpdateUsefulCellNum(370, false);
  EXPECT_TRUE(m_field->CheckUsefulCellNum(4));
  m_field->UpdateUsefulCellNum(1, false);
  EXPECT_FALSE(m_field->CheckUsefulCellNum(4));

  // Two of the four entries are neighbours inside the grid. The two that would lie beyond the
  // corner read (0, 0), so the array keeps its four entries.
  const std::array<Vec2, 4> corner{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)};
  EXPECT_EQ(m_field->GetEnableDist(0, 0), corner);
}

// What is in use and the size asked for may add up to 374 at most. Asking for 375 in an empty room
// is refused as well, and asking for nothing fits even at 374.
TEST_F(CampFieldTest, TheCellsInUseThatTheFieldIsGivenDecideWhetherOneMorePieceFits) {
  struct Case {
    int inUse;
    int size;
    bool fits;
  };
  for (const Case& c : std::vector<Case>{{370, 4, true}, {371, 4, false}, {374, 0, true}, {0, 375, false}}) {
    m_field->SetUsefulCellNum_Now(c.inUse);
    EXPECT_EQ(m_field->CheckUsefulCellNum(c.size), c.fits) << c.inUse << " in use, " << c.size << " more";
  }
  m_field->SetUsefulCellNum_Now(0);
  // Both numbers are cut down, not rounded: 5.9 becomes 5 and 3.5 becomes 3. Rounded, the run
  // would begin at 6 and count four. The check cuts in the same way, so 7.8 asks for position 7.
  m_field->SetOccupancyWallState(true, 5.9f, 3.5f, true);  // positions 5 to 7
  EXPECT_EQ(m_field->UsefulCellNum_Now(), 3);
  EXPECT_TRUE(m_field->CheckOccupancyWall(true, 7.8f, 1.2f));
  EXPECT_FALSE(m_field->CheckOccupancyWall(true, 8.f, 1.f));
  EXPECT_FALSE(m_field->CheckOccupancyWall(false, 5.f, 3.f));
}

TEST_F(CampFieldTest, ANewPieceComesInOnTheNearestFreeCellsInsideItsArea) {
  Add({0, 0}, Kind::AREA_S);
  Add({12, 0}, Kind::AREA_S);
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {1, 1}), Vec2(5, 5)) << "a free cell is kept";
  m_field->SetOccupancyCellState(4, 4, 3, 3, true);
  // With cells 4 to 6 taken both ways, (3, 5), (5, 3), (5, 7) and (7, 5) are all two cells away.
  // The tie goes to the lowest x.
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {1, 1}), Vec2(3, 5)) << "the first of the nearest, beside the taken block";
  // The cell names the piece's near corner, and it grows towards higher x and y. (3, 5) would
  // reach into the block at x = 4, whereas from (5, 7) it covers 5 to 6 by 7 to 8.
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {2, 2}), Vec2(5, 7)) << "a larger piece lies wholly on free cells";
  // From (11, 5) the piece would cover x = 11 and 12, which belong to different areas, although
  // both cells are free.
  EXPECT_EQ(m_field->NearestFreeCell({11, 5}, {2, 1}), Vec2(10, 5)) << "and inside one area, not across two";
  EXPECT_EQ(m_field->NearestFreeCell({5, 20}, {1, 1}), Vec2(5, 11)) << "onto the floor, where no area lies";
  const auto rightOfTheBlock = [](Vec2 cell) { return cell.x > 6; };
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {1, 1}, rightOfTheBlock), Vec2(7, 5))
      << "the nearest of the cells preferred, past nearer free ones";
  // The preference only ranks the cells. One that accepts nothing must not keep the piece out of
  // the room.
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {1, 1}, [](Vec2) { return false; }), Vec2(3, 5))
      << "with none preferred, the nearest";
  m_field->SetOccupancyCellState(0, 0, 24, 12, true);
  // The cell asked for comes back even though it is taken, so the result alone doesn't tell that
  // there was room.
  EXPECT_EQ(m_field->NearestFreeCell({5, 5}, {1, 1}), Vec2(5, 5)) << "with no room left the piece stays, refused";
}

// A cell's weight starts as x + y. A piece longer than one cell gets a single weight for all its
// cells, and the cells that aren't in front of it go up by one to stay above it.
TEST_F(CampFieldTest, AnObjectLowersTheCellsInFrontOfItAndOneCellChangesNothing) {
  std::vector<WeightCheckData> single(1);
  single[0].SetCellID({7, 7});
  single[0].SetSize({1, 1});
  m_field->CalcObjectWeight(single);
  for (int x = 0; x < 24; ++x) {
    for (int y = 0; y < 24; ++y) ASSERT_EQ(m_field->GetWeight(x, y), x + y) << x << ", " << y;
  }

  std::vector<WeightCheckData> sofa(1);
  sofa[0].SetCellID({2, 3});
  sofa[0].SetSize({2, 1});
  m_field->CalcObjectWeight(sofa);
  for (int x = 0; x < 24; ++x) {
    for (int y = 0; y < 24; ++y) {
      // The sofa covers (2, 3) and (3, 3), and both take the 3 + 3 = 6 of the farther one. (2, 4)
      // behind it would tie at 6 and goes up to 7, while (3, 2) in front keeps 5. This range
      // includes the object's (3, 3) too, so the object has to be tested first below.
      const bool inFront = x <= 3 && y <= 3 && !(x == 2 && y == 3);
      const bool object = (x == 2 || x == 3) && y == 3;
      const int expected = object ? 6 : inFront ? x + y : x + y + 1;
      ASSERT_EQ(m_field->GetWeight(x, y), expected) << x << ", " << y;
    }
  }
}

// The left wall stands where an area reaches x = 23, the right one where it reaches y = 23. A
// small area is 12 × 12, a medium one 24 along x, a large one 24 along y, and the largest fills
// the grid. So the large area at (0, 0) has only the right wall.
TEST_F(CampFieldTest, AWallStandsAlongEachSideThatReachesTheLastRowOrColumnAndTheCornerWhereBothDo) {
  struct Case {
    Vec2 cell;
    Kind kind;
    std::vector<bool> walls;  // left, right, corner
  };
  for (const Case& c : std::vector<Case>{{{0, 0}, Kind::AREA_LL, {true, true, true}},
                                         {{0, 0}, Kind::AREA_S, {false, false, false}},
                                         {{12, 0}, Kind::AREA_S, {true, false, false}},
                                         {{12, 12}, Kind::AREA_S, {true, true, true}},
                                         {{0, 0}, Kind::AREA_L, {false, true, false}},
                                         {{0, 12}, Kind::AREA_M, {true, true, true}}}) {
    // Each area on a room of its own.
    m_root->DestroyImmediate();
    m_root = Instantiate(Resources::Load<Prefab>("Test/CampField"));
    // The field has to be fetched again, because the former one went with the room just destroyed.
    m_field = m_root->GetComponent<CampFieldManager>();
    const Ref<CampArea> area = Add(c.cell, c.kind);
    EXPECT_EQ(Walls(area), c.walls) << c.cell.x << ", " << c.cell.y << " kind " << static_cast<int>(c.kind);
  }
}

// Mirroring swaps x and y: the 24 × 12 area becomes 12 × 24, and the one at (0, 12) goes to (12,
// 0). The quarter from (12, 12) maps onto itself, so it has to be free before, between and after.
// Had the table of covered cells kept the former layout, the quarter from (12, 0) would still be
// held by the wide area.
TEST_F(CampFieldTest, AreasCoverTheirCellsAndMirroringTwiceRestoresTheRoom) {
  const Ref<CampArea> wide = Add({0, 0}, Kind::AREA_M);  // 24 along x, 12 along y
  const Ref<CampArea> small = Add({0, 12}, Kind::AREA_S);
  EXPECT_EQ(m_field->GetAreaList().size(), 2u);
  EXPECT_EQ(m_field->GetArea(Vec2(20, 5)), wide);
  EXPECT_EQ(m_field->GetArea(Vec2(3, 20)), small);
  EXPECT_FALSE(m_field->GetArea(Vec2(20, 20)));
  EXPECT_FALSE(m_field->CheckEnableAreaCell(10, 0, 2, 2));
  EXPECT_TRUE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
  EXPECT_TRUE(m_field->CheckEnableAreaCell(0, 0, 0, 5)) << "an empty rectangle";

  m_field->ReverseField();
  EXPECT_EQ(wide->GetAreaSize(), Vec2(12, 24));
  EXPECT_EQ(small->ReferenceCellID(), Vec2(12, 0));
  // The second reference cell has to be mirrored along with the first, or the two would name
  // different places for the same area.
  EXPECT_EQ(small->SubReferenceCellID(), Vec2(12, 0));
  EXPECT_EQ(m_field->GetArea(Vec2(5, 20)), wide);
  EXPECT_EQ(m_field->GetArea(Vec2(20, 3)), small) << "the mirrored room covers the mirrored cells";
  EXPECT_FALSE(m_field->GetArea(Vec2(20, 20)));
  EXPECT_TRUE(m_field->CheckEnableAreaCell(12, 12, 12, 12)) << "and its cells are the mirrored areas' alone";
  EXPECT_FALSE(m_field->CheckEnableAreaCell(12, 0, 12, 12));
  EXPECT_FALSE(m_field->CheckEnableAreaCell(0, 0, 12, 24));

  m_field->ReverseField();
  EXPECT_FALSE(m_field->FieldReverseState());
  EXPECT_EQ(wide->GetAreaSize(), Vec2(24, 12));
  EXPECT_EQ(small->ReferenceCellID(), Vec2(0, 12));
  EXPECT_EQ(small->SubReferenceCellID(), Vec2(0, 12));
  EXPECT_EQ(m_field->GetArea(Vec2(20, 5)), wide);
  EXPECT_EQ(m_field->GetArea(Vec2(3, 20)), small);
  EXPECT_FALSE(m_field->CheckEnableAreaCell(0, 12, 1, 1));
  EXPECT_TRUE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
}

// Takes the background and the pedestal through the steps of a purchase: the new object, its code,
// then the confirmation that makes the code the one saved. The areas are saved in the order in
// which they were added, with their kind as a number, 1 being the medium one.
TEST_F(CampFieldTest, ASaveWritesTheShownLayoutIntoTheRoomOfThatNumber) {
  FakeMasters masters;
  auto vo = MakeShared<CampVO>();
  vo->rooms = {MakeShared<CampParamVO>(CampParamVO{.room_index = 2, .name = "Attic"})};
  const auto camp = MakeShared<CampDTO>(vo, masters);
  Add({0, 0}, Kind::AREA_M);
  Add({12, 12}, Kind::AREA_S);
  // As a background and a pedestal bought from the shop are.
  m_field->SetNewBG(GameObject::Create("Sky"));
  m_field->SetNewFieldBGMasterCode("sky");
  m_field->ConfirmNewBGs(true);
  m_field->SetNewFoundation(GameObject::Create("Stone"));
  m_field->SetNewFieldFoundationMasterCode("stone");
  m_field->ConfirmNewFoundations(true);
  m_field->SaveCampData(camp, 1);  // a room that the record does not hold is left alone
  m_field->SaveCampData(camp, 2);

  // The record holds a single room, yet it is asked for with 1: the argument is the room's number
  // less one, not its place in the list.
  const CampDataDTO saved = CampDataDTO::FromVO(*camp->GetCampParamVO(1)->room_data);
  EXPECT_EQ(saved.bgMasterCode, "sky");
  EXPECT_EQ(saved.pedestalMasterCode, "stone");
  ASSERT_EQ(saved.areas.size(), 2u);
  EXPECT_EQ(saved.areas[0].type, 1);
  EXPECT_EQ(saved.areas[1].cell, Vec2(12, 12));
  EXPECT_FALSE(saved.reverse);
}

// Sets the codes directly, with no new object and no confirmation, and the save has to pick them
// up just the same.
TEST_F(CampFieldTest, TheBackgroundAndPedestalThatTheFieldIsToldItShowsAreTheOnesSaved) {
  m_field->SetFieldBGMasterCode("dusk");
  m_field->SetFieldFoundationMasterCode("marble");
  const CampDataDTO saved = Saved();
  EXPECT_EQ(saved.bgMasterCode, "dusk");
  EXPECT_EQ(saved.pedestalMasterCode, "marble");
}

TEST_F(CampFieldTest, TheRoomIsMirroredToTheStateThatItIsGivenAndSavedSo) {
  const Ref<CampArea> wide = Add({0, 0}, Kind::AREA_M);
  const Ref<CampArea> small = Add({0, 12}, Kind::AREA_S);

  // The call names a state and doesn't toggle. If the second round mirrored again, the wide area
  // would be back at 24 × 12 and the save would say false.
  for (int twice = 0; twice < 2; ++twice) {
    m_field->SetFieldReverseState(true);
    EXPECT_EQ(wide->GetAreaSize(), Vec2(12, 24)) << "given the same state again, the room stays as it is";
    EXPECT_EQ(small->ReferenceCellID(), Vec2(12, 0));
    EXPECT_EQ(m_field->GetArea(Vec2(20, 3)), small);
    EXPECT_FALSE(m_field->CheckEnableAreaCell(12, 0, 12, 12));
    EXPECT_TRUE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
    EXPECT_TRUE(Saved().reverse);
  }
  m_field->SetFieldReverseState(false);
  EXPECT_EQ(wide->GetAreaSize(), Vec2(24, 12));
  EXPECT_EQ(small->ReferenceCellID(), Vec2(0, 12));
  EXPECT_EQ(m_field->GetArea(Vec2(3, 20)), small);
  EXPECT_FALSE(Saved().reverse);
}

// The difference is added to the area's present cell, so the same (3, 1) leads first to (3, 1) and
// then to (6, 2). Adding (20, -5) gives (26, -3), which is held to (12, 0), since an area 12 cells
// wide can begin at 12 at most.
TEST_F(CampFieldTest, AnAreaInHandMovesByTheCellsOfTheDragThatTheFieldIsGivenOnceAFrameWithinTheGrid) {
  const Ref<CampArea> area = Add({0, 0}, Kind::AREA_S);
  // The area is set by hand to the state of one being dragged inside the grid, as there is no
  // finger in this fixture.
  area->SetDragMode(true);
  area->SetInField(true);
  struct Case {
    Vec2 diff;
    Vec2 cell;
  };
  // One frame each, from where the last left it.
  for (const Case& c : std::vector<Case>{{{3, 1}, {3, 1}}, {{3, 1}, {6, 2}}, {{20, -5}, {12, 0}}, {{0, 0}, {12, 0}}}) {
    m_field->SetDragDiff(c.diff);
    StepFrames();
    EXPECT_EQ(area->ReferenceCellID(), c.cell) << c.diff.x << ", " << c.diff.y;
    EXPECT_EQ(Vec2(area->GetTransform().WorldPosition()), Vec2(CampFieldManager::CellPosition(c.cell)));
  }
}

TEST_F(CampFieldTest, AMirroredAreaSwapsItsSidesAndShowsItsNewFloorsTurned) {
  LayFloorIn(Kind::AREA_M);
  const Ref<CampArea> wide = Add({0, 0}, Kind::AREA_M);
  // Shows a new floor just long enough to read whether it is turned, then cancels it, so that each
  // case starts with the area's own floor.
  const auto previewFlipped = [&] {
    const Ref<GameObject> preview = GameObject::Create("Tiles");
    preview->AddComponent<SpriteRenderer>();
    wide->SetNewFloor(preview, true);
    const bool flipped = preview->GetComponent<SpriteRenderer>()->FlipX();
    wide->CancelNewFloor();
    return flipped;
  };
  struct Case {
    bool reverse;
    Vec2 size;
  };
  // The second case repeats the first state and must not swap the sides again. Cell (5, 20) tells
  // the two shapes apart: it lies outside 24 × 12 and inside 12 × 24.
  for (const Case& c : std::vector<Case>{{true, {12, 24}}, {true, {12, 24}}, {false, {24, 12}}}) {
    wide->SetReverseState(c.reverse);
    EXPECT_EQ(wide->GetAreaSize(), c.size) << c.reverse;
    EXPECT_EQ(wide->IsInArea({5, 20}), c.reverse);
    EXPECT_EQ(wide->GetFloor()->GetComponent<SpriteRenderer>()->FlipX(), c.reverse);
    EXPECT_EQ(previewFlipped(), c.reverse);
  }
}

// While the area is the player's, the holder goes back to what it was before the preview, whether
// the new floor is confirmed or cancelled. Otherwise the outcome decides: confirming shows it and
// cancelling hides it, even if it was shown before.
TEST_F(CampFieldTest, ANewFloorGivesTheFloorItsFormerLookBackOnlyWhileItIsThePlayers) {
  LayFloorIn(Kind::AREA_S);
  struct Case {
    bool shownBefore;
    bool playersAtTheEnd;
    bool confirmed;
    bool shownAfter;
  };
  for (const Case& c : std::vector<Case>{{false, true, true, false},
                                         {false, false, true, true},
                                         {true, true, false, true},
                                         {true, false, false, false}}) {
    const Ref<CampArea> area = Add({0, 0}, Kind::AREA_S);
    const Ref<GameObject> holder = area->GetFloor()->Parent();
    holder->SetActive(c.shownBefore);
    const Ref<GameObject> preview = GameObject::Create("Tiles");
    area->SetNewFloor(preview, true);
    // Set after the preview has begun, because the value at the moment of confirming or cancelling
    // is the one that counts.
    area->SetIsCustomMode(c.playersAtTheEnd);
    if (c.confirmed) {
      area->ConfirmNewFloor("tiles", false);
    } else {
      area->CancelNewFloor();
    }
    EXPECT_EQ(holder->IsActiveSelf(), c.shownAfter)
        << c.shownBefore << c.playersAtTheEnd << (c.confirmed ? " confirmed" : " cancelled");
    area->Owner().DestroyImmediate();
  }
}

TEST_F(CampFieldTest, TheSizeThatAnAreaIsGivenDecidesItsLineAndIsSaved) {
  const Ref<CampArea> small = Add({0, 12}, Kind::AREA_S);
  m_field->SetIsAreaLayoutMode(true);
  StepFrames();  // the lines are counted
  EXPECT_FALSE(m_field->CheckEnableSize(0, areaTemplate(Kind::AREA_M)));

  small->SetSizeType(static_cast<int>(Kind::AREA_L));
  // The lines are counted per frame, so the new size reaches CheckEnableSize only after this step.
  StepFrames();
  EXPECT_TRUE(m_field->CheckEnableSize(0, areaTemplate(Kind::AREA_M))) << "line 00 holds a large area now";
  EXPECT_EQ(Saved().areas.at(0).type, 2);
}

TEST_F(CampFieldTest, ASmallAndAMediumAreaNeverShareALineAndSnappingTiesGoToTheLaterCell) {
  const Ref<CampArea> wide = Add({0, 0}, Kind::AREA_M);
  const Ref<CampArea> small = Add({12, 12}, Kind::AREA_S);
  m_field->SetIsAreaLayoutMode(true);
  StepFrames();  // with no finger down, the layout mode counts the areas of each line
  EXPECT_EQ(m_field->GetAreaList().size(), 2u) << "the last area of the layout is not taken for one in hand";
  struct Case {
    int line;
    Kind kind;
    bool allowed;
  };
  for (const Case& c : std::vector<Case>{{0, Kind::AREA_S, false},
                                         {12, Kind::AREA_S, true},
                                         {0, Kind::AREA_M, true},
                                         {12, Kind::AREA_M, false},
                                         {0, Kind::AREA_L, true},
                                         {12, Kind::AREA_LL, true}}) {
    // The templates stand in for an area in hand, so nothing is added to the layout and the counts
    // stay the same for every case.
    const Ref<CampArea> area = &areaTemplate(c.kind);
    EXPECT_EQ(m_field->CheckEnableSize(c.line, *area), c.allowed) << c.line << " kind " << static_cast<int>(c.kind);
  }

  // Areas snap to 0 or 12 along each side. 6 is just as far from both and goes to 12, while 5.9
  // goes to 0. The wide area fills all of x, so only 0 is left for it there, wherever it is held.
  EXPECT_EQ(small->AdjustCell({6, 6}), Vec2(12, 12));
  EXPECT_EQ(small->AdjustCell({5.9f, 7}), Vec2(0, 12));
  EXPECT_EQ(wide->AdjustCell({20, 20}), Vec2(0, 12));
}

TEST_F(CampFieldTest, AllAreasGoWithTheirCellsFreedAndTakeNoTouchesOnceLaidOut) {
  LayFloorIn(Kind::AREA_S);
  const Ref<CampArea> first = Add({0, 0}, Kind::AREA_S);
  const Ref<CampArea> second = Add({12, 12}, Kind::AREA_S);
  StepFrames();  // the areas start
  // Puts both areas into the state of being laid out, touchable and tinted, so that the checks
  // after SetAllArea can't pass merely on the values the areas began with.
  for (const Ref<CampArea>& area : {first, second}) {
    area->SetCollisionState(true);
    area->GetFloor()->GetComponent<SpriteRenderer>()->SetColor(Color{1, 0.7f, 0.4f, 1});
  }
  m_field->SetAllArea();
  for (const Ref<CampArea>& area : {first, second}) {
    EXPECT_FALSE(area->GetComponent<PolygonCollider>()->IsEnabled());
    EXPECT_EQ(area->GetFloor()->GetComponent<SpriteRenderer>()->Color(), Color::WHITE);
  }

  m_field->DestroyAllArea();
  EXPECT_TRUE(m_field->GetAreaList().empty());
  // An empty list isn't enough: cells left covered would refuse the next layout, so the whole grid
  // is asked for.
  EXPECT_TRUE(m_field->CheckEnableAreaCell(0, 0, 24, 24));
  EXPECT_FALSE(m_field->GetArea(Vec2(5, 5)));
}

TEST_F(CampFieldTest, ADraggedAreaMaySwapWithTheAreasThatItOverlapsAndThatHaveNotSwappedYet) {
  const Ref<CampArea> dragged = Add({0, 0}, Kind::AREA_S);
  const Ref<CampArea> beside = Add({12, 0}, Kind::AREA_S);
  Add({0, 12}, Kind::AREA_S);
  Add({12, 12}, Kind::AREA_S);
  // Adding an area makes it the current one, so the last of the four has to be cleared first.
  m_field->SetCurrentArea(nullptr);
  EXPECT_TRUE(m_field->CheckSwapCell(dragged).empty()) << "no area is dragged";

  m_field->SetCurrentArea(dragged);
  // Only the transform moves, and the area's reference cell stays (0, 0), so the overlap is taken
  // from where the area is seen. There it covers x = 10 to 21 and y = 0 to 11, which meets the
  // area from (12, 0) but not those from y = 12.
  dragged->GetTransform().SetWorldPosition(CampFieldManager::CellPosition({10, 0}));
  EXPECT_EQ(m_field->CheckSwapCell(dragged), std::vector<Ref<CampArea>>{beside})
      << "two cells into the next area, and clear of those beyond";
  beside->SetSwaped(true);
  EXPECT_TRUE(m_field->CheckSwapCell(dragged).empty());
}

// One of the two areas is enough for the answer to be true. The areas are asked anew on each call,
// so the last round goes back to false without another Setup.
TEST_F(CampFieldTest, ThePlacementSeesANewWallpaperWhereAnAreaSaysItShowsOne) {
  Add({0, 0}, Kind::AREA_S);
  const Ref<CampArea> second = Add({12, 0}, Kind::AREA_S);
  const Ref<CampObjectPlacement> placement =
      GameObject::Create("Placement", m_root)->AddComponent<CampObjectPlacement>();
  CampObjectPlacement::Parts parts{.hand = MakeShared<CampObjectHand>()};
  parts.field.grid.areas = [field = m_field] { return field->GetAreaList(); };
  placement->Setup(std::move(parts), {});
  for (const bool shown : {false, true, false}) {
    second->SetIsNewWall(shown);
    EXPECT_EQ(placement->IsAllNewWall(), shown);
  }
}

/// The room's grid under a camera that sees all of it, and a finger.
class CampAreaLayoutTest : public EngineTest {
 protected:
  // Touches are resolved through the tap function handed over here. Layout mode is on from the
  // start, since these tests begin with areas being arranged.
  void SetUp() override {
    m_field->SetCamera({.tapObject = [] { return CommonInput::GetTapObject(0); }});
    m_field->SetIsAreaLayoutMode(true);
  }
  /// The point of the screen over a cell's centre.
  Vec2 ScreenPointOf(Vec2 cell) const {
    return Vec2(Camera::Main()->WorldToScreenPoint(CampFieldManager::CellPosition(cell)));
  }
  /// The finger goes down, moves over the cells one frame each and is lifted.
  void Drag(const std::vector<Vec2>& cells) {
    // The finger goes down on the first cell and gets a frame to be noticed there before it moves.
    // The loop then repeats that cell, so movement starts with the second one.
    RawInput::FingerDown(0, ScreenPointOf(cells.front()));
    StepFrames();
    for (const Vec2& cell : cells) {
      RawInput::FingerMove(0, ScreenPointOf(cell));
      StepFrames();
    }
    RawInput::FingerUp(0);
    // The finger's release is handled in the frames that follow, so the outcome of a drop can be
    // read only after them.
    StepFrames(2);
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampAreaLayout"));
  Ref<CampFieldManager> m_field = m_root->GetComponentInChildren<CampFieldManager>();
};

TEST_F(CampAreaLayoutTest, ANewAreaStaysWhereItFitsAndAPlacedOneIsCarriedByTheFingerAndPutDownAgain) {
  m_field->SetArea({0, 0}, static_cast<int>(Kind::AREA_M));  // the near half, on line 00
  StepFrames();

  // The finger holds a new small area a quarter of the way along it: three cells nearer than the finger.
  m_field->AddLayoutArea(static_cast<int>(Kind::AREA_S));
  // Let go at (6, 18), the area is at (3, 15) and snaps to (0, 12). Those cells are free, so the
  // refusal comes from the line alone.
  Drag({{9, 21}, {6, 18}});  // on free cells, but on the medium area's line
  EXPECT_EQ(m_field->GetAreaList().size(), 1u) << "refused beside the medium area";
  m_field->AddLayoutArea(static_cast<int>(Kind::AREA_S));
  Drag({{40, 40}});
  EXPECT_EQ(m_field->GetAreaList().size(), 1u) << "dropped off the grid";
  m_field->AddLayoutArea(static_cast<int>(Kind::AREA_S));
  // (18, 18) less three cells is (15, 15), which snaps to (12, 12), on a line without a medium
  // area.
  Drag({{21, 21}, {18, 18}});
  ASSERT_EQ(m_field->GetAreaList().size(), 2u);
  const Ref<CampArea> corner = m_field->GetAreaList().back();
  EXPECT_EQ(corner->ReferenceCellID(), Vec2(12, 12));
  EXPECT_EQ(corner->SubReferenceCellID(), Vec2(12, 12));
  EXPECT_FALSE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
  EXPECT_TRUE(m_field->CheckEnableAreaCell(0, 12, 12, 12));
  EXPECT_TRUE(corner->GetComponent<PolygonCollider>()->IsEnabled()) << "a dropped area takes touches";
  EXPECT_EQ(Walls(corner), std::vector<bool>({true, true, true}));
  EXPECT_FALSE(m_field->CurrentArea());

  // Picked up, it frees its cells and shows no walls while it moves; put back, it takes them again.
  RawInput::FingerDown(0, ScreenPointOf({17, 17}));
  StepFrames();
  RawInput::FingerMove(0, ScreenPointOf({17, 15}));
  StepFrames(2);
  EXPECT_EQ(m_field->CurrentArea(), corner);
  EXPECT_TRUE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
  EXPECT_EQ(Walls(corner), std::vector<bool>({false, false, false}));
  EXPECT_EQ(corner->ReferenceCellID(), Vec2(12, 10)) << "moved by the finger's cells, unsnapped";
  RawInput::FingerMove(0, ScreenPointOf({17, 17}));
  StepFrames(2);
  RawInput::FingerUp(0);
  StepFrames();
  ASSERT_EQ(m_field->GetAreaList().size(), 2u) << "dropped back on its own cells";
  EXPECT_EQ(corner->ReferenceCellID(), Vec2(12, 12));
  // Its own cells were freed when it was picked up. Otherwise the area would have blocked its own
  // return.
  EXPECT_FALSE(m_field->CheckEnableAreaCell(12, 12, 12, 12));
  EXPECT_EQ(Walls(corner), std::vector<bool>({true, true, true}));
}

// Whether the icon follows depends on the drag flag alone. In the second round a drag is begun and
// then switched off, so the finger's move and release must both pass it by.
TEST_F(CampAreaLayoutTest, AWallpaperIconFollowsTheFingerAndIsDroppedWhereItLetsGoOnlyWhileItIsDragged) {
  // Set dragging without the start of a drag, and stopped after one.
  for (const bool dragged : {true, false}) {
    const Ref<GameObject> icon = GameObject::Create("Stripes", m_root);
    const Ref<CampWallData> wallpaper = icon->AddComponent<CampWallData>();
    RawInput::FingerDown(0, ScreenPointOf({5, 5}));
    StepFrames();
    if (!dragged) wallpaper->StartDrag();
    wallpaper->SetIsDrag(dragged);
    // Taken after the drag has been started and stopped, so that only the finger's later move is
    // measured.
    const Vec3 start = icon->GetTransform().WorldPosition();
    RawInput::FingerMove(0, ScreenPointOf({10, 10}));
    StepFrames();
    const Vec3 at = icon->GetTransform().WorldPosition();
    if (dragged) {
      // The conversion to the screen and back isn't exact, so the position may be off by less than
      // one unit. The depth is assigned and can be compared exactly.
      EXPECT_LT(glm::distance(Vec2(at), Vec2(CampFieldManager::CellPosition({10, 10}))), 1.f);
      EXPECT_EQ(at.z, CAMP_Z_LIMIT);
    } else {
      EXPECT_EQ(at, start) << "left where it is";
    }
    // Lifting the finger also ends the touch for the next round, which puts it down again.
    RawInput::FingerUp(0);
    StepFrames();
    EXPECT_EQ(wallpaper->IsSet(), dragged) << "dropped for the placement";
    // The dropped icon is hidden but not destroyed, so its state can still be read here.
    EXPECT_EQ(icon->IsActiveSelf(), !dragged);
    icon->DestroyImmediate();
  }
}

TEST_F(CampAreaLayoutTest, ANewAreaIsTintedBySize) {
  const std::array<Color, 4> tints{Color{1, 0.7f, 0.4f, 1}, Color{1, 1, 0.4f, 1}, Color{0.5f, 1, 0.5f, 1},
                                   Color{0.4f, 0.5f, 1, 1}};
  // The same number picks the template, the kind to add and the expected tint, so the three lists
  // have to keep one order. The floor goes into the template first, because the area made from it
  // is the one that gets tinted.
  for (int kind = 0; kind < 4; ++kind) {
    const Ref<GameObject> holder = m_root->FindDeep(std::array{"AreaS", "AreaM", "AreaL", "AreaLL"}[kind]);
    GameObject::Create("Floor", holder->FindDeep("Floor"))->AddComponent<SpriteRenderer>();
    m_field->AddLayoutArea(kind);
    EXPECT_EQ(m_field->CurrentArea()->GetFloor()->GetComponent<SpriteRenderer>()->Color(), tints[kind]) << kind;
  }
}

}  // namespace
}  // namespace tunora
