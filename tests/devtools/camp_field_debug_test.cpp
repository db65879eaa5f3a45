/*
 * Exercises the debug overlays of the room grid against a fake grid whose contents the tests set
 * by hand. A test passes the grid to Initialize, fills its maps, calls a refresh method and reads
 * the colour or number of single cell objects back from the loaded prefab. Initialize has to come
 * before a refresh, because it is what hands over the grid. Test and component share one grid
 * object, so a change made here shows at the next refresh and not before.
 */
#include <gmock/gmock.h>

#include "devtools/room_grid/camp_field_debug.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

/// Cells 50 units apart; everything else as the test sets it.
class StandInGrid : public ICampFieldGrid {
 public:
  Vec2 CellPosition(int x, int y) const override { return {50.f * x, 50.f * y}; }
  // An index that the test did not set weighs 0, so a test lists just the cells it cares about.
  int GetWeight(int index) const override { return weights.contains(index) ? weights.at(index) : 0; }
  // The cell (23, 23) has no panel whatever the sets below contain, which gives the tests one cell
  // for the empty answer.
  std::optional<Panel> GetCampPanel(int x, int y) const override {
    if (x == 23 && y == 23) return std::nullopt;
    return Panel{.isOccupied = occupied.contains({x, y}), .isKeepOut = keptOut.contains({x, y})};
  }
  int GetActionCellNum(int x, int y) const override { return actions.contains({x, y}) ? actions.at({x, y}) : 0; }
  bool IsCharaExistCell(int x, int y) const override { return figures.contains({x, y}); }

  // Keyed by the flat index x × 24 + y, while the sets and the action map below are keyed by the
  // pair (x, y).
  std::map<int, int> weights;
  std::set<std::pair<int, int>> occupied, keptOut, figures;
  std::map<std::pair<int, int>, int> actions;
};

class CampFieldDebugTest : public EngineTest {
 protected:
  CampFieldDebugTest()
      : m_root(Instantiate(Resources::Load<Prefab>("Test/CampFieldDebug"))),
        m_debug(m_root->GetComponent<CampFieldDebug>()) {}

  // The path is the overlay's name and the cell's name, so x = 3, y = 12 under Occupancy is looked
  // up as "Occupancy/0312".
  Ref<GameObject> Cell(const std::string& overlay, int x, int y) {
    return m_root->Find(overlay + "/" + CampFieldDebug::CellName(x, y));
  }
  Color ColorOf(const std::string& overlay, int x, int y) {
    return Cell(overlay, x, y)->GetComponent<SpriteRenderer>()->Color();
  }
  // The number is the text on the cell's first child; an overlay whose cells have no child cannot
  // be read this way.
  std::string NumberOf(const std::string& overlay, int x, int y) {
    return Cell(overlay, x, y)->Child(0).GetComponent<WorldText>()->GetText();
  }

  // Has to stay declared before m_debug: members are initialised in order of declaration, and
  // m_debug is looked up on this object.
  Ref<GameObject> m_root;
  Ref<CampFieldDebug> m_debug;
  std::shared_ptr<StandInGrid> m_grid = std::make_shared<StandInGrid>();
};

// The scale has its stops at 0, 15, 30 and 46, and blends linearly in between. Weight 38 is 8 of
// the 16 steps from green to red, hence half of each. Alpha stays at 0.5 throughout.
TEST_F(CampFieldDebugTest, TheWeightScaleRunsFromBlackThroughBlueAndGreenToRed) {
  const struct {
    int weight;
    Color color;
  } cases[] = {
      {0, {0, 0, 0, 0.5f}},  {15, {0, 0, 1, 0.5f}},       {30, {0, 1, 0, 0.5f}},
      {46, {1, 0, 0, 0.5f}}, {38, {0.5f, 0.5f, 0, 0.5f}},
  };
  for (const auto& c : cases) {
    const Color color = CampFieldDebug::WeightColor(c.weight, CampFieldDebug::MAX_WEIGHT);
    EXPECT_NEAR(color.r, c.color.r, 1e-6) << c.weight;
    EXPECT_NEAR(color.g, c.color.g, 1e-6) << c.weight;
    EXPECT_NEAR(color.b, c.color.b, 1e-6) << c.weight;
    EXPECT_EQ(color.a, 0.5f);
  }
  // Weight 20 is 5 of the 15 steps from blue to green, so green is 5 / 15 = 1/3; an integer
  // division would give 0 here.
  const Color blueToGreen = CampFieldDebug::WeightColor(20, CampFieldDebug::MAX_WEIGHT);
  EXPECT_NEAR(blueToGreen.g, 1.f / 3, 1e-6) << "the divisions are not whole";
}

TEST_F(CampFieldDebugTest, EachOverlayHasACellForEveryCellInFrontOfTheRoom) {
  m_debug->Initialize(m_grid);
  for (const char* overlay : {"Weight", "Occupancy", "KeepOut", "Action", "Figures"}) {
    EXPECT_EQ(m_root->Find(overlay)->ChildCount(), 24 * 24) << overlay;
  }
  const Ref<GameObject> cell = Cell("Occupancy", 3, 12);
  ASSERT_TRUE(cell) << "named 0312";
  EXPECT_TRUE(cell->IsActiveSelf());
  // The grid gives x = 50 × 3 and y = 50 × 12; the depth of -4000 is not the grid's, as it answers
  // with a Vec2.
  const Vec3 where = cell->GetTransform().WorldPosition();
  EXPECT_EQ(where.x, 150);
  EXPECT_EQ(where.y, 600);
  EXPECT_EQ(where.z, -4000);
}

// The grid is filled after Initialize, so the expected colours can come only from the refresh
// calls.
TEST_F(CampFieldDebugTest, ARefreshShowsTheGridOfThatMoment) {
  m_debug->Initialize(m_grid);
  m_grid->weights[0 * 24 + 0] = 0;
  // Index 2 × 24 + 5 = 53 stands for x = 2, y = 5. With the axes swapped it would be read for the
  // cell (5, 2).
  m_grid->weights[2 * 24 + 5] = 46;
  m_grid->occupied = {{1, 1}};
  m_grid->keptOut = {{4, 4}};
  m_grid->actions[{6, 7}] = 2;
  m_grid->figures = {{8, 9}};
  m_debug->DEBUG_UpdateWeightChecker();
  m_debug->DEBUG_UpdateOccupancyCheck();
  m_debug->DEBUG_UpdateKeepOutAreaCheck();
  m_debug->DEBUG_UpdateActionCellCheck();
  m_debug->DEBUG_UpdateCharaExistCellCheck();

  EXPECT_EQ(ColorOf("Weight", 0, 0), (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(ColorOf("Weight", 2, 5), (Color{1, 0, 0, 0.5f})) << "read at x × 24 + y";
  EXPECT_EQ(NumberOf("Weight", 2, 5), "46");
  EXPECT_EQ(ColorOf("Occupancy", 1, 1), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(ColorOf("Occupancy", 1, 2), (Color{1, 1, 1, 0.5f}));
  // The missing panel must be handled without reading it, and is painted white like a free cell.
  EXPECT_EQ(ColorOf("Occupancy", 23, 23), (Color{1, 1, 1, 0.5f})) << "a cell without a panel";
  EXPECT_EQ(ColorOf("KeepOut", 4, 4), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(ColorOf("KeepOut", 1, 1), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(ColorOf("Action", 6, 7), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(NumberOf("Action", 6, 7), "2");
  // The mirrored cell (7, 6) stays white with the number 0, which shows that x and y are not
  // exchanged on the way.
  EXPECT_EQ(ColorOf("Action", 7, 6), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(NumberOf("Action", 7, 6), "0");
  EXPECT_EQ(ColorOf("Figures", 8, 9), (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(ColorOf("Figures", 9, 8), (Color{1, 1, 1, 0.5f}));

  // Changing the grid alone leaves the old colour standing; the cell turns white only after the
  // refresh below.
  m_grid->figures.clear();
  EXPECT_EQ(ColorOf("Figures", 8, 9), (Color{0, 1, 0, 0.5f})) << "until the next refresh";
  m_debug->DEBUG_UpdateCharaExistCellCheck();
  EXPECT_EQ(ColorOf("Figures", 8, 9), (Color{1, 1, 1, 0.5f}));
}

// Initialize is not called here, so the switches must work on the overlay objects alone, without a
// grid. The overlays start active, which is why one flip hides KeepOut.
TEST_F(CampFieldDebugTest, TheInspectorsSwitchesFlipTheirOverlay) {
  const Ref<CampFieldDebugInspector> inspector = m_root->GetComponent<CampFieldDebugInspector>();
  inspector->SWITCH_KeepOutAreaCheck();
  EXPECT_FALSE(m_root->Find("KeepOut")->IsActiveSelf());
  EXPECT_TRUE(m_root->Find("Weight")->IsActiveSelf());
  inspector->SWITCH_KeepOutAreaCheck();
  EXPECT_TRUE(m_root->Find("KeepOut")->IsActiveSelf()) << "twice leaves it as it was";
}

}  // namespace
}  // namespace tunora
