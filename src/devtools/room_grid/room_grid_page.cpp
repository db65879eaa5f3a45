/*
 * Offers a debug menu that switches grid overlays on and off over the room on the screen. The
 * table from Overlays drives it: a name there identifies both the menu entry and the overlay's
 * object, and two member pointers say how to refresh and flip it. A press finds the room, lays the
 * overlays if it has none yet, refreshes and flips the chosen one and rewrites the captions. The
 * room is looked up anew each time, so the page copes with there being none.
 */
#include "devtools/room_grid/room_grid_page.h"

#include "devtools/room_grid/camp_field_debug.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "foundation/app_fw/elements/element_base.h"
#include "foundation/app_fw/layouts/table_layout.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object_action_cell.h"

namespace tunora {
namespace {

using namespace AppFw;

constexpr char PREFAB[] = "DebugMenu/Room/CampFieldDebugPF";
/// The overlays' cells are sized for the screen's units; the room's cells are some times larger. A factor.
constexpr float ROOM_SCALE = 2.5f;

/// The room world's grid, as the overlays read it.
class RoomFieldGrid : public ICampFieldGrid {
 public:
  // Adapts the room's field manager to the interface the overlays read. It keeps no copy of the
  // cells, so each refresh sees the field as it is then.
  explicit RoomFieldGrid(Ref<CampFieldManager> field) : m_field(std::move(field)) {}

  Vec2 CellPosition(int x, int y) const override {
    const Ref<GameObject> panel = m_field->GetCell(x, y);
    // A cell without a panel object still gets a place, computed from its coordinates, so the
    // overlay has no gaps.
    const Vec3 where = panel ? panel->GetTransform().WorldPosition()
                             : CampFieldManager::CellPosition({static_cast<float>(x), static_cast<float>(y)});
    return {where.x, where.y};
  }
  int GetWeight(int index) const override { return m_field->GetWeight(index); }
  std::optional<Panel> GetCampPanel(int x, int y) const override {
    const CampFieldManager::CampPanel* panel = m_field->GetCampPanel(x, y);
    if (!panel) return std::nullopt;
    return Panel{.isOccupied = panel->OccupancyCellStatus(), .isKeepOut = panel->KeepOutCellStatus()};
  }
  int GetActionCellNum(int x, int y) const override {
    const Ref<CampCell> cell = m_field->GetCampCell(x, y);
    // Where the room has no cell object the count is 0, which the overlay paints like a cell
    // without actions.
    return cell ? cell->GetActionCellNum() : 0;
  }
  bool IsCharaExistCell(int x, int y) const override { return m_field->IsCharaExistCell(x, y); }

 private:
  Ref<CampFieldManager> m_field;
};

// Gives an empty reference when no room is in the scene; callers test for that.
Ref<CampFieldManager> RoomField() { return Scene::FindComponent<CampFieldManager>(); }

bool IsOn(const GameObject& overlays, const RoomGridPage::Overlay& overlay) {
  const Ref<GameObject> root = overlays.Find(overlay.name);
  // An overlay whose object is missing counts as off.
  return root && root->IsActiveSelf();
}

/// The overlays over the room's grid; laid the first time with every one off.
Ref<CampFieldDebug> LaidOverlays(const Ref<CampFieldManager>& field) {
  // Searched under the room's own object, so each room gets its own set and a second press reuses
  // the first one.
  if (const Ref<CampFieldDebug> laid = field->Owner().GetComponentInChildren<CampFieldDebug>()) return laid;
  const Ref<GameObject> root = Instantiate(Resources::Load<Prefab>(PREFAB), Ref<GameObject>(&field->Owner()));
  // The scale is set before Initialize places the cells by world position; scaling the root
  // afterwards would push them off the room's grid.
  root->GetTransform().SetLocalScale(Vec3(ROOM_SCALE));
  const Ref<CampFieldDebug> debug = root->GetComponent<CampFieldDebug>();
  debug->Initialize(std::make_shared<RoomFieldGrid>(field));
  // Filmed by the room's camera.
  root->SetLayerRecursively(field->Owner().Layer());
  const Ref<CampFieldDebugInspector> inspector = root->GetComponent<CampFieldDebugInspector>();
  for (const RoomGridPage::Overlay& overlay : RoomGridPage::Overlays()) {
    // The flip is a toggle, so only overlays that the prefab left on are flipped; flipping the
    // others would turn them on.
    if (IsOn(*root, overlay)) ((*inspector).*overlay.flip)();
  }
  return debug;
}

}  // namespace

DESCRIBE(RoomGridPage) {}

const std::vector<RoomGridPage::Overlay>& RoomGridPage::Overlays() {
  // Built once and returned by reference, which lets OnSelectActionTask compare an iterator from
  // one call with the end from another.
  static const std::vector<Overlay> overlays{
      {"Weight", "Depth weights", &CampFieldDebug::DEBUG_UpdateWeightChecker,
       &CampFieldDebugInspector::SWITCH_WeightChecker},
      {"Occupancy", "Taken cells", &CampFieldDebug::DEBUG_UpdateOccupancyCheck,
       &CampFieldDebugInspector::SWITCH_OccupancyCheck},
      {"KeepOut", "Keep-out cells", &CampFieldDebug::DEBUG_UpdateKeepOutAreaCheck,
       &CampFieldDebugInspector::SWITCH_KeepOutAreaCheck},
      {"ActionCells", "Action cells", &CampFieldDebug::DEBUG_UpdateActionCellCheck,
       &CampFieldDebugInspector::SWITCH_ActionCellCheck},
      {"Figures", "Figures' cells", &CampFieldDebug::DEBUG_UpdateCharaExistCellCheck,
       &CampFieldDebugInspector::SWITCH_CharaExistCellCheck},
  };
  return overlays;
}

void RoomGridPage::OnOpen() {
  const Ref<TableLayout> table = TableLayout::CreateInstance(GetObject());
  // Entries start without text and are kept by overlay name. ShowSwitches looks each of them up,
  // so it may run only after this loop.
  for (const Overlay& overlay : Overlays())
    m_switches[overlay.name] = table->AddMenuItem(std::string("Switch") + overlay.name, "");
  ShowSwitches();
  table->ResetPosition();
}

void RoomGridPage::ShowSwitches() {
  const Ref<CampFieldManager> field = RoomField();
  // Only looks for overlays and never lays them, so opening the page leaves the room unchanged. A
  // room without overlays reads as "off".
  const Ref<CampFieldDebug> laid = field ? field->Owner().GetComponentInChildren<CampFieldDebug>() : nullptr;
  for (const Overlay& overlay : Overlays()) {
    const char* state = !field ? "no room on the screen" : laid && IsOn(laid->Owner(), overlay) ? "on" : "off";
    m_switches.at(overlay.name)->SetText(fmt::format("{}: {}", overlay.caption, state));
  }
}

Task RoomGridPage::OnSelectActionTask(SelectAction::Param sap) {
  if (!sap.Element) co_return;
  const std::string& name = sap.Element->Owner().Name();
  // Turns the pressed element's name back into a table entry: "SwitchWeight" matches the overlay
  // named "Weight".
  const auto overlay = std::ranges::find_if(
      Overlays(), [&name](const Overlay& each) { return name == std::string("Switch") + each.name; });
  const Ref<CampFieldManager> field = RoomField();
  // For an unknown element, or when the room has gone since the page was drawn, only the captions
  // are brought up to date.
  if (overlay == Overlays().end() || !field) co_return ShowSwitches();
  const Ref<CampFieldDebug> debug = LaidOverlays(field);
  // Refreshed only when about to be shown, and before the flip, so it appears with current data.
  // While on it does not follow the room; switching it off and on reads the grid again. The arrow
  // binds tighter than .*, so refresh is taken from the table entry and called on debug.
  if (!IsOn(debug->Owner(), *overlay)) ((*debug).*overlay->refresh)();
  ((*debug->Owner().GetComponent<CampFieldDebugInspector>()).*overlay->flip)();
  // Comes after the flip, because the captions are read from the objects' active state.
  ShowSwitches();
}

}  // namespace tunora
