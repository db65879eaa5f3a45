/*
 * Checks how positions in the room map to floor cells on a 24 by 24 grid and to places along the
 * two walls behind it. Only static functions are called, so no scene is needed.
 */
#include "screens/room/camp_field_manager.h"

#include <gtest/gtest.h>

namespace tunora {
namespace {

TEST(CampFieldManagerTest, APositionFindsItsCellExactlyAtEveryCentreAndRoughlyBetween) {
  struct Case {
    Vec2 position;
    Vec2 cell;
  };
  // Moving up raises both cell numbers in turn, moving right raises the second one. Positions
  // below the floor aren't clamped: -100 gives cell -1, -1.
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
  // Between centres the mapping is only rough, but placing an object on a cell and reading it back
  // must return that cell for all 576 of them.
  for (int x = 0; x < 24; ++x) {
    for (int y = 0; y < 24; ++y) {
      const Vec2 cell(x, y);
      ASSERT_EQ(CampFieldManager::CalcCellID(CampFieldManager::CellPosition(cell)), cell);
    }
  }
}

TEST(CampFieldManagerTest, RightOfTheMiddleIsTheRightWallAndTheRestTheLeft) {
  struct Case {
    float x;
    Vec2 wall;
  };
  // The right wall keeps 24 as its second number and the left wall as its first. The other number
  // falls from 23 at the middle to 0 at the outer end, changing at 96 on the right, and 5000 is
  // held at 0. The exact middle, x = 0, belongs to the left wall.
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

}  // namespace
}  // namespace tunora
