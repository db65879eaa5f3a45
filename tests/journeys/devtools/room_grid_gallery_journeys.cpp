/*
 * Fills five debug overlays from a made-up room grid, takes a picture of each one alone and reads
 * three cell numbers back. The grid answers from fixed formulas, so what is expected can be worked
 * out from its code. The debug component gets the grid before its updates run; the inspector on
 * the same object then switches the overlays.
 */
#include "devtools/room_grid/camp_field_debug.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/text/world_text.h"
#include "tests/journeys/rig/journey.h"

/// The room grid's overlays, over a grid that stands in for the room world's.
namespace tunora::journey {
namespace {

// Cells lie 24 units apart, from (364, 84) for 0,0 to (916, 636) for 23,23.
class StandInGrid : public ICampFieldGrid {
 public:
  /// The canvas's world is the screen's, from its lower left corner: the grid in the middle.
  Vec2 CellPosition(int x, int y) const override { return {24.f * x + 364, 24.f * y + 84}; }
  // Row plus column: cell 23,23 gives 23 + 23 = 46, the number read back at the end.
  int GetWeight(int index) const override { return index / SIZE + index % SIZE; }
  std::optional<Panel> GetCampPanel(int x, int y) const override {
    // The upper bounds are exclusive: x 4 to 9 and y 4 to 7 are occupied. Keep-out starts at x 14,
    // y 16, so no cell is both.
    return Panel{.isOccupied = x >= 4 && x < 10 && y >= 4 && y < 8, .isKeepOut = x >= 14 && y >= 16};
  }
  int GetActionCellNum(int x, int y) const override { return x == 7 && y == 9 ? 2 : (x == 8 && y == 9 ? 1 : 0); }
  bool IsCharaExistCell(int x, int y) const override { return (x == 12 && y == 3) || (x == 20 && y == 10); }
};

JOURNEY(room_grid_gallery, each_overlay_shows_its_part_of_the_grid) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    player.WaitForScene("SceneGallery");
    for (const char* control : {"Status", "Put", "Get", "Load"}) player.WaitFor(control)->SetActive(false);
    const Ref<GameObject> root =
        Instantiate(Resources::Load<Prefab>("DebugMenu/Room/CampFieldDebugPF"), player.WaitFor("SceneGallery"));
    const Ref<CampFieldDebug> debug = root->GetComponent<CampFieldDebug>();
    const Ref<CampFieldDebugInspector> inspector = root->GetComponent<CampFieldDebugInspector>();
    debug->Initialize(std::make_shared<StandInGrid>());
    debug->DEBUG_UpdateWeightChecker();
    debug->DEBUG_UpdateOccupancyCheck();
    debug->DEBUG_UpdateKeepOutAreaCheck();
    debug->DEBUG_UpdateActionCellCheck();
    debug->DEBUG_UpdateCharaExistCellCheck();

    // These switches toggle and take no argument, so the first loop hides the overlays only if all
    // five start visible.
    const std::pair<const char*, void (CampFieldDebugInspector::*)()> overlays[] = {
        {"weights", &CampFieldDebugInspector::SWITCH_WeightChecker},
        {"occupancy", &CampFieldDebugInspector::SWITCH_OccupancyCheck},
        {"keep_out", &CampFieldDebugInspector::SWITCH_KeepOutAreaCheck},
        {"action_cells", &CampFieldDebugInspector::SWITCH_ActionCellCheck},
        {"figures", &CampFieldDebugInspector::SWITCH_CharaExistCellCheck},
    };
    // One at a time: every other one is switched off.
    for (const auto& [name, hide] : overlays) ((*inspector).*hide)();
    for (const auto& [name, flip] : overlays) {
      ((*inspector).*flip)();
      player.Step(2);
      player.ShotAsItIs(std::string("room_grid_") + name);
      ((*inspector).*flip)();
    }
    // Cells are named by two digits of x, then two of y: 0709 is x 7, y 9, where the grid answers
    // 2.
    const auto number = [&root](const std::string& cell) {
      return root->Find(cell + "/Number")->GetComponent<WorldText>()->GetText();
    };
    EXPECT_EQ(number("ActionCells/0709"), "2");
    EXPECT_EQ(number("ActionCells/0809"), "1");
    EXPECT_EQ(number("Weight/2323"), "46");
  });
}

}  // namespace
}  // namespace tunora::journey
