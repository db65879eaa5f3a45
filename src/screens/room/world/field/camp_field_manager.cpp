/*
 * Keeps the state of the room's 24 by 24 floor grid and two walls, converts between world
 * positions and cells, and manages backdrop, foundation and areas. OnCreate indexes the panels by
 * name, and later lookups and flags go through that index. The flags for occupancy, keep-out,
 * figures and area cells are written by rectangle and read by the placement and walking queries.
 * MovedPosSetting rebuilds the depth weights from the floor objects and reorders their folder.
 * While the layout mode is on, OnUpdate carries one area at a time in currentArea, and
 * SaveCampData stores the result.
 */
#include "screens/room/world/field/camp_field_manager.h"

#include <cmath>
#include <optional>

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "records/room/camp_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {
namespace {

// Cells per side. The value itself lies one past the last cell and marks a wall in a wall ID: (22,
// 24) is index 22 of the right wall, (24, 22) index 22 of the left.
constexpr int GRID = 24;
constexpr int LAST = 23;

// The key of m_Panels, which has to match the names of the panels in the scene: cell (3, 17) is
// "panel_03_17". ConvertCellID reads the same form back.
std::string PanelName(int x, int y) { return fmt::format("panel_{:02}_{:02}", x, y); }

bool InGrid(int x, int y) { return x >= 0 && x < GRID && y >= 0 && y < GRID; }

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// Slot 0 of wallList is the right wall and slot 1 the left. In m_FieldBGs and m_FieldFoundations,
// slot 0 holds the picture in use and slot 1 the one being previewed.
DESCRIBE(CampFieldManager) {
  REQUIRED_FIELDS(m_BasePanels, m_BaseWalls, wallList, m_FieldBGs, m_FieldFoundations, areaList, areaFolder);
  FIELDS(m_CommonInput);
}

// The grid is a diamond: x + y sets the height and y - x the sideways place, so cells with the
// same sum share a height and cell (0, 0) is the lowest.
Vec3 CampFieldManager::CellPosition(Vec2 cell) {
  return {(cell.y - cell.x) * camp_grid::CELL_WIDTH_HALF, (cell.x + cell.y) * camp_grid::CELL_HEIGHT_HALF, 0};
}

// The panels are the grandchildren of m_BasePanels. Their names become the keys, so a panel whose
// name is not in the form of PanelName is never found by its cell.
void CampFieldManager::OnCreate() {
  m_OccupancyRightWallStatusList.clear();
  m_OccupancyLeftWallStatusList.clear();
  m_WeightMap.assign(GRID * GRID, 0);
  for (const Ref<GameObject>& row : m_BasePanels->Children()) {
    for (const Ref<GameObject>& panel : row->Children()) {
      if (!panel->GetComponent<CampCell>()) panel->AddComponent<CampCell>();
      m_Panels.emplace(panel->Name(), CampPanel(panel));
    }
  }
  for (int x = 0; x < GRID; ++x) {
    m_OccupancyRightWallStatusList.push_back(false);
    m_OccupancyLeftWallStatusList.push_back(false);
    // The map is flat, with x as the major index: cell (2, 5) is at 2 * 24 + 5 = 53. The starting
    // weight x + y grows with the distance from the lowest corner.
    for (int y = 0; y < GRID; ++y) m_WeightMap[x * GRID + y] = x + y;
  }
  m_UsefulCellNum_Max = 374;
  m_UsefulCellNum_Now = 0;
}

Ref<CommonInput> CampFieldManager::Input() const { return m_CommonInput; }

Ref<GameObject> CampFieldManager::GetCell(int x, int y) const {
  const auto found = m_Panels.find(PanelName(x, y));
  return found == m_Panels.end() ? nullptr : found->second.Panel();
}

// Null off the grid, and also for a cell that has no panel, so callers can pass the sum of a cell
// and an offset unchecked.
Ref<CampCell> CampFieldManager::GetCampCell(int x, int y) const {
  if (!InGrid(x, y)) return nullptr;
  const Ref<GameObject> panel = GetCell(x, y);
  return panel ? panel->GetComponent<CampCell>() : nullptr;
}

// Enters an object's action cells in the floor cells they cover, or takes them out again. The
// floor cells are found from the object's present reference cell, so the removal has to run before
// the object moves; afterwards it would look in the wrong cells. Offsets that reach off the grid
// are skipped.
void CampFieldManager::UpdateActionCell(const Ref<CampObject>& obj, bool state) {
  const Ref<GameObject> parent = obj ? obj->GetActionCellParent() : nullptr;
  if (!parent) return;
  for (const Ref<GameObject>& child : parent->Children()) {
    const Ref<CampObjectActionCell> actionCell = child->GetComponent<CampObjectActionCell>();
    if (!actionCell) continue;
    const Ref<CampCell> cell = GetCampCell(obj->ReferenceCellID() + actionCell->CellOffset());
    if (!cell) continue;
    if (state) {
      cell->AddActionCellData(actionCell);
    } else {
      cell->RemoveActionCellData(actionCell);
    }
  }
}

// Finds the owner by comparing the parent of the action cell with both holders an object can give,
// so the answer does not depend on which of the two is in use. The search runs over the placed
// objects and ends at the first match.
Ref<CampObject> CampFieldManager::ObjectOfActionCell(const Ref<CampObjectActionCell>& actionCell) const {
  if (!actionCell || !m_objects.all) return nullptr;
  const Ref<GameObject> holder = actionCell->Owner().Parent();
  if (!holder) return nullptr;
  for (const Ref<CampObject>& object : m_objects.all(false)) {
    if (object && (object->GetActionCellParent(false) == holder || object->GetActionCellParent(true) == holder))
      return object;
  }
  return nullptr;
}

// Gives the entry of the index itself, so flags set through the pointer stay. Null where the grid
// has no panel, which the callers test for.
CampFieldManager::CampPanel* CampFieldManager::GetCampPanel(int x, int y) {
  const auto found = m_Panels.find(PanelName(x, y));
  return found == m_Panels.end() ? nullptr : &found->second;
}

// The inverse of the diamond: u is the height in steps of 32 and v the sideways place in steps of
// 64. For (64, 96), u is 3 and v is 1, so x = (4 - 1) / 2 = 1 and y = (1 + 3) / 2 = 2. The result
// is not clamped, and as the division rounds towards zero, a place just below the grid can still
// give 0: (0, -32) gives (0, 0).
Vec2 CampFieldManager::CalcCellID(Vec3 pos) {
  const float u = pos.y * 0.03125f;
  const float v = pos.x * 0.015625f;
  const int x = (Ceil(u + 0.5f) - Ceil(v)) / 2;
  const int y = (Ceil(v) + Ceil(u)) / 2;
  return {static_cast<float>(x), static_cast<float>(y)};
}

// For "panel_03_17" the underscores are at 5 and 8, which gives (3, 17). A name with fewer than
// two underscores gives (-1, -1); one with no number after an underscore makes std::stoi throw.
Vec2 CampFieldManager::ConvertCellID(const std::string& name) {
  const size_t first = name.find('_');
  const size_t second = name.find('_', first + 1);
  if (first == std::string::npos || second == std::string::npos) return {-1, -1};
  return {static_cast<float>(std::stoi(name.substr(first + 1, second - first - 1))),
          static_cast<float>(std::stoi(name.substr(second + 1)))};
}

// Unlike CalcCellID this goes through the nearest panel, so a place off the grid gives a cell on
// its edge. (-1, -1) comes back only when no panel is found.
Vec2 CampFieldManager::GetCellID(Vec3 pos) const {
  const Ref<GameObject> panel = GetNearestPanel(pos, false);
  return panel ? ConvertCellID(panel->Name()) : Vec2(-1, -1);
}

bool CampFieldManager::CheckCursorInField(Vec2 cell) {
  return cell.x >= 0 && cell.x < GRID && cell.y >= 0 && cell.y < GRID;
}

// Wall indices fall from 23 at the middle of the room to 0 at the outer ends, one for every 64
// units. For x = 100 the rest is 68, one step from the middle, so the ID is (22, 24); x = -100
// gives (24, 22). An x of 0 counts as the left wall.
Vec2 CampFieldManager::CalcWallID(Vec3 pos) {
  const int t = static_cast<int>(std::fabs(pos.x) - 32);
  const int i = std::clamp(LAST - t / 64, 0, LAST);
  return pos.x > 0 ? Vec2(i, GRID) : Vec2(GRID, i);
}

// The start is pulled back so that a piece does not run past the wall's last index: with size (3,
// 1) at (22, 24) the run starts at min(22, 21) = 21. The width is the size's other side when the
// piece is turned by a quarter.
CampFieldManager::WallRun CampFieldManager::WallRunAt(Vec2 wallCell, Vec2 size, bool quarterTurned) {
  WallRun run;
  run.right = static_cast<int>(wallCell.y) == GRID;
  run.index = run.right ? std::min(static_cast<int>(wallCell.x), GRID - static_cast<int>(size.x))
                        : std::min(static_cast<int>(wallCell.y), GRID - static_cast<int>(size.y));
  run.width = static_cast<int>(quarterTurned ? size.y : size.x);
  return run;
}

// Null for an index off the wall, and also when the wall has fewer panels than the index asks for.
Ref<GameObject> CampFieldManager::GetWall(bool right, int index) const {
  if (index < 0 || index > LAST) return nullptr;
  // A wall's children are its panels, from its first cell on.
  const Ref<GameObject>& wall = wallList[right ? 0 : 1];
  return wall && index < wall->ChildCount() ? Ref<GameObject>(&wall->Child(index)) : nullptr;
}

// Plainly asked, it compares the panels in a window of three by three around the computed cell,
// moved inwards at the edges, which makes up for the rounding of CalcCellID. With `checkUnUse` the
// window grows to the whole grid for a place on it, as the nearest free panel can be far off, and
// panels that are kept out or hold a figure are passed over. The result is null when none is left.
Ref<GameObject> CampFieldManager::GetNearestPanel(Vec3 pos, bool checkUnUse) const {
  const Vec2 c = CalcCellID(pos);
  const int r = checkUnUse ? GRID : 1;
  const int x0 = std::clamp(static_cast<int>(c.x) - r, 0, LAST);
  const int x1 = std::min(x0 + 2 * r, LAST);
  const int y0 = std::clamp(static_cast<int>(c.y) - r, 0, LAST);
  const int y1 = std::min(y0 + 2 * r, LAST);
  Ref<GameObject> nearest;
  float best = 100'000'000;
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const auto found = m_Panels.find(PanelName(x, y));
      if (found == m_Panels.end()) continue;
      const CampPanel& panel = found->second;
      if (checkUnUse && (panel.KeepOutCellStatus() || panel.CharaExistCell())) continue;
      const float distance = glm::distance(panel.Panel()->GetTransform().WorldPosition(), pos);
      if (distance < best) {
        best = distance;
        nearest = panel.Panel();
      }
    }
  }
  return nearest;
}

Ref<GameObject> CampFieldManager::GetCurrentPanel(bool checkUnUse) const {
  return GetNearestPanel(CommonInput::GetTapPosition_World(0), checkUnUse);
}

// Both are switched together first and the kind not asked for is then hidden, so with `show` false
// both end up hidden whatever `is_wall` says.
void CampFieldManager::ShowGrid(bool show, bool is_wall) {
  m_BasePanels->SetActive(show);
  m_BaseWalls->SetActive(show);
  (is_wall ? m_BasePanels : m_BaseWalls)->SetActive(false);
}

Ref<GameObject> CampFieldManager::FirstChild(const Ref<GameObject>& holder) const {
  return holder && holder->ChildCount() > 0 ? Ref<GameObject>(&holder->Child(0)) : nullptr;
}

// Shows a backdrop as a preview: the one in use is only hidden, so CancelImageChange can bring it
// back and ConfirmNew can replace it. Place and scale are set after the new parent, as they are
// relative to it.
void CampFieldManager::SetNewBG(const Ref<GameObject>& bg) {
  m_FieldBGs[0]->SetActive(false);
  bg->SetParent(m_FieldBGs[1]);
  bg->GetTransform().SetLocalPosition(Vec3(0));
  bg->GetTransform().SetLocalScale(1);
}

void CampFieldManager::SetNewFoundation(const Ref<GameObject>& foundation) {
  m_FieldFoundations[0]->SetActive(false);
  foundation->SetParent(m_FieldFoundations[1]);
  foundation->GetTransform().SetLocalPosition(Vec3(0));
  foundation->GetTransform().SetLocalScale(1);
}

Ref<GameObject> CampFieldManager::GetNewBG() const { return FirstChild(m_FieldBGs[1]); }

Ref<GameObject> CampFieldManager::GetNewFoundation() const { return FirstChild(m_FieldFoundations[1]); }

// Undoes the previews of both kinds. A kind without a preview is left alone, so its picture in use
// and its codes stay as they are.
void CampFieldManager::CancelImageChange() {
  for (auto* pair : {&m_FieldFoundations, &m_FieldBGs}) {
    if (const Ref<GameObject> preview = FirstChild((*pair)[1])) {
      preview->DestroyImmediate();
      (*pair)[0]->SetActive(true);
      (pair == &m_FieldBGs ? m_FieldBGMasterCodes : m_FieldFoundationMasterCodes)[1] = "";
    }
  }
}

// Turns the preview into the picture in use and tells whether an older one was replaced; without a
// preview nothing changes. The order matters: the old picture has to go before the preview moves
// in, since FirstChild would otherwise have two to choose from, and its code has to be counted
// back before codes[0] is overwritten.
bool CampFieldManager::ConfirmNew(std::vector<Ref<GameObject>>& holders, std::array<std::string, 2>& codes,
                                  bool isPurchase) {
  const Ref<GameObject> preview = FirstChild(holders[1]);
  if (!preview) return false;
  holders[0]->SetActive(true);
  const bool initSetup = m_objects.isInitSetup && m_objects.isInitSetup();
  // The new picture is not counted as used during the initial setup or when it comes from a
  // purchase. The old one below is counted back in those cases too.
  if (!initSetup && !isPurchase && m_objects.countUse) m_objects.countUse(codes[1], 1);
  bool replaced = false;
  if (const Ref<GameObject> current = FirstChild(holders[0])) {
    current->DestroyImmediate();
    if (m_objects.countUse) m_objects.countUse(codes[0], -1);
    replaced = true;
  }
  preview->SetParent(holders[0]);
  codes[0] = codes[1];
  codes[1] = "";
  return replaced;
}

bool CampFieldManager::ConfirmNewBGs(bool isPurchase) {
  return ConfirmNew(m_FieldBGs, m_FieldBGMasterCodes, isPurchase);
}

bool CampFieldManager::ConfirmNewFoundations(bool isPurchase) {
  return ConfirmNew(m_FieldFoundations, m_FieldFoundationMasterCodes, isPurchase);
}

// `room_index` counts from 1 while the record counts from 0. Nothing is stored when the record has
// no such room. Cells are cut to whole numbers before they are written.
void CampFieldManager::SaveCampData(const Shared<CampDTO>& record, int room_index) {
  if (!record || !record->GetCampParamVO(room_index - 1)) return;
  CampDataDTO layout{.bgMasterCode = FieldBGMasterCode(),
                     .pedestalMasterCode = FieldFoundationMasterCode(),
                     .reverse = m_FieldReverseState};
  for (const Ref<CampArea>& area : GetAreaList()) {
    const Vec2 cell = area->ReferenceCellID();
    layout.areas.push_back({area->FloorObjectMasterCode(), Vec2(std::trunc(cell.x), std::trunc(cell.y)),
                            area->SizeType(), area->WallObjectMasterCode()});
  }
  if (m_objects.all) {
    for (const Ref<CampObject>& object : m_objects.all(false)) {
      const Vec2 cell = object->ReferenceCellID();
      // Levels come with the objects' growth parts; an object without one stores 0.
      layout.objects.push_back({object->ObjectData()->Master().Code(), Vec2(std::trunc(cell.x), std::trunc(cell.y)),
                                object->RotateStateID(), 0});
    }
  }
  record->SetRoomData(room_index - 1, layout);
}

// Occupancy and weights.

template <class Flag>
void CampFieldManager::SetCells(int x, int y, int w, int h, Flag flag) {
  // Applies the flag to a rectangle from its lowest cell on. Cells without a panel are skipped, so
  // a rectangle may hang over the edge of the grid; an empty one changes nothing.
  if (w < 1) return;
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      if (CampPanel* panel = GetCampPanel(x + i, y + j)) flag(*panel);
    }
  }
}

// One occupied cell is enough. Cells off the grid count as not occupied, so a caller that must
// stay inside has to test the bounds itself, as NearestFreeCell does.
bool CampFieldManager::CheckOccupancyCell(int x, int y, int w, int h) {
  if (w <= 0) return false;
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      const CampPanel* panel = GetCampPanel(x + i, y + j);
      if (panel && panel->OccupancyCellStatus()) return true;
    }
  }
  return false;
}

// Looks for a place where the whole piece fits: inside the grid, on unoccupied cells and within a
// single area. The first fitting cell that `preferred` accepts wins; if it accepts none, the first
// fitting cell found is used, and if nothing fits, `from` comes back unchanged. A caller can
// therefore not take the result as proof that the place is free.
Vec2 CampFieldManager::NearestFreeCell(Vec2 from, Vec2 size, const std::function<bool(Vec2)>& preferred) {
  // A side of 0 is treated as one cell, as CheckOccupancyCell would call an empty rectangle free.
  const int w = std::max(static_cast<int>(size.x), 1), h = std::max(static_cast<int>(size.y), 1);
  const auto fits = [&](int x, int y) {
    if (x < 0 || y < 0 || x + w > GRID || y + h > GRID || CheckOccupancyCell(x, y, w, h)) return false;
    const Ref<CampArea> area = GetArea(Vec2(x, y));
    if (!area) return false;
    const Vec2 first = area->ReferenceCellID(), last = first + area->GetAreaSize();
    return x >= first.x && y >= first.y && x + w <= last.x && y + h <= last.y;
  };
  const int fromX = static_cast<int>(from.x), fromY = static_cast<int>(from.y);
  std::optional<Vec2> nearest;
  // Ring by ring outwards; within a ring the cells nearest in a straight line first, each distance in row order.
  for (int ring = 0; ring < 2 * GRID; ++ring) {
    std::vector<std::pair<int, Vec2>> free;
    for (int x = fromX - ring; x <= fromX + ring; ++x) {
      for (int y = fromY - ring; y <= fromY + ring; ++y) {
        // Keeps only the border of the square, as its inside was handled by the smaller rings.
        if (std::max(std::abs(x - fromX), std::abs(y - fromY)) != ring || !fits(x, y)) continue;
        free.emplace_back((x - fromX) * (x - fromX) + (y - fromY) * (y - fromY), Vec2(x, y));
      }
    }
    // In ring 1 the four straight neighbours (1) come before the corners (2). The ring still goes
    // first: a corner of ring 3 with 18 is tried before a cell of ring 4 with 16.
    std::ranges::stable_sort(free, {}, &std::pair<int, Vec2>::first);
    for (const auto& [distance, cell] : free) {
      if (!preferred) return cell;
      if (!nearest) nearest = cell;
      if (preferred(cell)) return cell;
    }
  }
  return nearest.value_or(from);
}

void CampFieldManager::SetOccupancyCellState(int x, int y, int w, int h, bool state) {
  SetCells(x, y, w, h, [state](CampPanel& panel) { panel.SetOccupancyCellStatus(state); });
}

// Separate from occupancy: occupancy decides where pieces may be placed, while keep-out bars cells
// from the steps, starting cells and free panels looked up here.
void CampFieldManager::SetKeepOutCellState(int x, int y, int w, int h, bool state) {
  SetCells(x, y, w, h, [state](CampPanel& panel) { panel.SetKeepOutCellStatus(state); });
}

bool CampFieldManager::IsKeepOutCell(int x, int y) {
  const CampPanel* panel = GetCampPanel(x, y);
  return panel && panel->KeepOutCellStatus();
}

bool CampFieldManager::IsCharaExistCell(int x, int y) {
  const CampPanel* panel = GetCampPanel(x, y);
  return panel && panel->CharaExistCell();
}

void CampFieldManager::SetCharaExistCell(int x, int y, bool exist) {
  if (!InGrid(x, y)) return;
  if (CampPanel* panel = GetCampPanel(x, y)) panel->SetCharaExistCell(exist);
}

bool CampFieldManager::CheckOccupancyWall(bool right, int id, int w) const {
  const auto& wall = right ? m_OccupancyRightWallStatusList : m_OccupancyLeftWallStatusList;
  for (int i = id; i < id + w; ++i) {
    if (i >= 0 && i < static_cast<int>(wall.size()) && wall[i]) return true;
  }
  return false;
}

// Indices off the wall are skipped, but the count of used cells moves by the full `w` at each
// call, whatever the cells held before. A run that was set has to be cleared once, with the same
// width, for the count to come back.
void CampFieldManager::SetOccupancyWallState(bool right, int id, int w, bool state) {
  auto& wall = right ? m_OccupancyRightWallStatusList : m_OccupancyLeftWallStatusList;
  for (int i = id; i < id + w; ++i) {
    if (i >= 0 && i < static_cast<int>(wall.size())) wall[i] = state;
  }
  m_UsefulCellNum_Now += state ? w : -w;
}

// The four steps keep their slots: y - 1, x + 1, y + 1, x - 1. A blocked one becomes (0, 0) in
// place. At cell (0, 0) slots 0 and 3 are therefore always zero.
std::array<Vec2, 4> CampFieldManager::GetEnableDist(int x, int y) {
  const std::array<Vec2, 4> steps{Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)};
  std::array<Vec2, 4> free{};
  for (size_t i = 0; i < steps.size(); ++i) {
    const int nx = x + static_cast<int>(steps[i].x);
    const int ny = y + static_cast<int>(steps[i].y);
    free[i] = InGrid(nx, ny) && !IsKeepOutCell(nx, ny) && !IsCharaExistCell(nx, ny) ? steps[i] : Vec2(0, 0);
  }
  return free;
}

// Picks at random among the cells that are neither kept out nor taken by a figure.
Vec2 CampFieldManager::GetInitializeCellID() {
  std::vector<Ref<GameObject>> free;
  for (int x = 0; x < GRID; ++x) {
    for (int y = 0; y < GRID; ++y) {
      const CampPanel* panel = GetCampPanel(x, y);
      if (panel && !panel->KeepOutCellStatus() && !panel->CharaExistCell()) free.push_back(panel->Panel());
    }
  }
  // Callers rely on a free cell; with none, the nearest corner stands in.
  if (free.empty()) return {0, 0};
  return CalcCellID(free[Random::Range(0, static_cast<int>(free.size()))]->GetTransform().WorldPosition());
}

// Orders the rectangles from the greatest weight, the farthest, to the least, with the greater
// Diff first among equals; counting those that go before gives the place to insert at. The list
// points into `rectangles`, which must not grow until the weights are done.
void CampFieldManager::CalcObjectWeight(std::vector<WeightCheckData>& rectangles) {
  std::vector<WeightCheckData*> ordered;
  for (WeightCheckData& rectangle : rectangles) {
    const int weight = GetWeight(rectangle.CellID());
    size_t position = 0;
    for (const WeightCheckData* listed : ordered) {
      const int listedWeight = GetWeight(listed->CellID());
      if (listedWeight > weight || (listedWeight == weight && listed->Diff() > rectangle.Diff())) ++position;
    }
    ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(position), &rectangle);
  }
  UpdateObjectWeight(ordered);
}

// Gives each rectangle a single depth and pushes the cells in front of it lower, so that a large
// piece sorts as one. A rectangle whose reference cell is lowered this way is flagged and handled
// again, as its own cells and those before it must follow. This repeats until no rectangle is
// flagged.
void CampFieldManager::UpdateObjectWeight(std::vector<WeightCheckData*>& list) {
  const auto lower = [&](int ix, int jy, int& v, int cx, int cy) {
    // Cells of the rectangle itself are passed without lowering `v`, so the countdown starts at
    // the first cell beyond it.
    if (ix >= cx && jy >= cy) return;
    if (InGrid(ix, jy) && v < GetWeight(ix, jy)) {
      SetWeight(ix, jy, v);
      for (WeightCheckData* other : list) {
        if (static_cast<int>(other->CellID().x) == ix && static_cast<int>(other->CellID().y) == jy) {
          other->SetCheckTarget(true);
          other->SetWeight(v);
        }
      }
    }
    --v;
  };
  // The limit ends the work when rectangles keep lowering each other. In that case the shift and
  // the final weights below are not reached.
  for (int pass = 0; pass < 99; ++pass) {
    bool processed = false;
    for (WeightCheckData* r : list) {
      if (!r->CheckTarget()) continue;
      const int cx = static_cast<int>(r->CellID().x), cy = static_cast<int>(r->CellID().y);
      const int sx = static_cast<int>(r->Size().x), sy = static_cast<int>(r->Size().y);
      // The reference cell has the least weight of the untouched rectangle, and the whole
      // rectangle takes it: at (5, 5) with size (3, 2) the six cells, 10 to 13 before, all become
      // 10.
      const int w = GetWeight(cx, cy);
      for (int i = 0; i < sx; ++i) {
        for (int j = 0; j < sy; ++j) {
          if (InGrid(cx + i, cy + j)) SetWeight(cx + i, cy + j, w);
        }
      }
      int rowValue = w;
      if (sx >= sy) {
        for (int k = 0, ix = cx + sx - 1; ix >= 0; ++k, --ix) {
          // Continues that example: in front of the long side, (7, 4), (6, 4) and (5, 4) get 9, 8
          // and 7. At k = 3 the value jumps by 2 - 1, so (4, 6) starts at 8 and (4, 5) reaches 7,
          // the same as (5, 4), and the corner (4, 4) gets 6. Without the jump the two sides would
          // not meet evenly.
          rowValue += k == sx ? sy - 1 : -1;
          int v = rowValue;
          for (int jy = cy + sy - 1; jy >= 0; --jy) lower(ix, jy, v, cx, cy);
        }
      } else {
        // The same with x and y exchanged, for a rectangle that is longer along y.
        for (int k = 0, jy = cy + sy - 1; jy >= 0; ++k, --jy) {
          rowValue += k == sy ? sx - 1 : -1;
          int v = rowValue;
          for (int ix = cx + sx - 1; ix >= 0; --ix) lower(ix, jy, v, cx, cy);
        }
      }
      r->SetCheckTarget(false);
      processed = true;
    }
    // Lowering can take weights below zero, so the map is shifted as a whole: with a lowest weight
    // of -6, 6 is added to each cell. The rectangles read their weights only afterwards, to match
    // the shifted map.
    if (!processed) {
      int lowest = 999;
      for (const int weight : m_WeightMap) lowest = std::min(lowest, weight);
      for (int& weight : m_WeightMap) weight += std::abs(lowest);
      for (WeightCheckData* r : list) r->SetWeight(GetWeight(r->CellID()));
      return;
    }
  }
}

// To be run after floor objects have moved. The map starts again from x + y, because the weights
// are only ever lowered from there and old values would otherwise linger. Without a folder only
// this reset takes place.
void CampFieldManager::MovedPosSetting(Ref<GameObject> objectFolder) {
  if (!objectFolder && m_objects.folder) objectFolder = m_objects.folder();
  for (int x = 0; x < GRID; ++x) {
    for (int y = 0; y < GRID; ++y) SetWeight(x, y, x + y);
  }
  if (!objectFolder) return;
  // Gathered before anything is reordered, as SetAsLastSibling below changes the very children
  // being walked through.
  std::vector<Ref<CampObject>> objects;
  for (const Ref<GameObject>& child : objectFolder->Children()) {
    if (const auto object = child->GetComponent<CampObject>()) objects.push_back(object);
  }
  std::vector<WeightCheckData> rectangles;
  for (const Ref<CampObject>& object : objects) {
    if (object->IsWallObject()) continue;
    const std::vector<Vec2> sizes = object->GetKeepOutAreaSizes();
    const std::vector<Vec2> offsets = object->GetKeepOutAreaOffsets();
    // An object can cover several rectangles, for instance an L shape. Sizes and offsets are
    // paired by index, and a surplus in either list is ignored.
    for (size_t part = 0; part < sizes.size() && part < offsets.size(); ++part) {
      WeightCheckData& rectangle = rectangles.emplace_back();
      rectangle.SetCellID(object->ReferenceCellID() + offsets[part]);
      rectangle.SetSize(sizes[part]);
    }
  }
  CalcObjectWeight(rectangles);

  std::vector<Ref<CampObject>> onWalls, onFloor;
  for (const Ref<CampObject>& object : objects) {
    if (object->IsWallObject()) {
      onWalls.push_back(object);
    } else {
      // Needs the finished map, and has to come before the sort below, which goes by PosWeight.
      object->SetZPosition(m_WeightMap);
      onFloor.push_back(object);
    }
  }
  // The folder ends with the wall objects, then the floor objects from far to near.
  for (const Ref<CampObject>& object : onWalls) object->Owner().SetAsLastSibling();
  std::ranges::stable_sort(onFloor, std::greater{}, [](const Ref<CampObject>& object) { return object->PosWeight(); });
  for (const Ref<CampObject>& object : onFloor) object->Owner().SetAsLastSibling();
}

// True when the limit would be exceeded, not when it is just reached: with a limit of 50 and 49
// placed, an offset of 1 gives false and 2 gives true.
bool CampFieldManager::CheckMaxObjectNum(int check_offset) const {
  const size_t placed = m_objects.all ? m_objects.all(true).size() : 0;
  return m_MaxObjectNum < check_offset + static_cast<int>(placed);
}

// Areas.

void CampFieldManager::AddArea(int areaType) {
  // Copies the template of this type and makes the copy the area in hand, in drag mode and not yet
  // on the field. AddLayoutArea leaves it so for the player to carry; SetArea puts it down at
  // once.
  const Ref<GameObject> copy = areaList.at(areaType)->Owner().Clone(areaFolder);
  copy->SetName(areaList.at(areaType)->Owner().Name());
  copy->SetActive(true);
  copy->GetTransform().SetLocalPosition(Vec3(0));
  currentArea = copy->GetComponent<CampArea>();
  // The callbacks outlive this call, so they hold their own reference and test it before use.
  const Ref<CampFieldManager> self(this);
  currentArea->Setup({[self] { return self ? self->DragDiff() : Vec2(); },
                      [self](bool right, int index) { return self ? self->GetWall(right, index) : nullptr; }},
                     {[all = m_objects.all] { return all ? all(false) : std::vector<Ref<CampObject>>{}; },
                      m_objects.save, m_objects.putAway});
  currentArea->ReverseArea(m_FieldReverseState);
  currentArea->SetDragMode(true);
  currentArea->SetInField(false);
  currentArea->MovePosition({0, 0});
}

// Puts down an area at a known cell without any check for overlap or line. The reference cell has
// to be set before ConfirmPosition, and the cells are then marked as taken for later drops.
void CampFieldManager::SetArea(Vec2 refCell, int areaType) {
  AddArea(areaType);
  currentArea->SetReferenceCellID(refCell);
  currentArea->SetSubReferenceCellID(refCell);
  currentArea->ConfirmPosition();
  const Vec2 size = currentArea->GetAreaSize();
  SetEnableAreaCellState(refCell.x, refCell.y, size.x, size.y, false);
  currentArea->SetDragMode(false);
  currentArea->SetAdded();
}

void CampFieldManager::AddLayoutArea(int areaType) {
  AddArea(areaType);
  // Small, medium, large and extra large: orange, yellow, green and blue.
  static const std::array<Color, 4> TINTS{Color{1, 0.7f, 0.4f, 1}, Color{1, 1, 0.4f, 1}, Color{0.5f, 1, 0.5f, 1},
                                          Color{0.4f, 0.5f, 1, 1}};
  // Types beyond the four tints keep their own colour. SetAllArea turns the tint back to white.
  if (areaType < 0 || areaType >= static_cast<int>(TINTS.size())) return;
  if (const Ref<GameObject> floor = currentArea->GetFloor()) {
    if (const auto picture = floor->GetComponent<SpriteRenderer>()) picture->SetColor(TINTS[areaType]);
  }
}

Ref<CampArea> CampFieldManager::GetArea(Vec2 cell) const {
  for (const Ref<CampArea>& area : GetAreaList()) {
    if (area->IsInArea(cell)) return area;
  }
  return nullptr;
}

std::vector<Ref<CampArea>> CampFieldManager::GetAreaList() const {
  std::vector<Ref<CampArea>> areas;
  if (!areaFolder) return areas;
  for (const Ref<GameObject>& child : areaFolder->Children()) {
    if (const auto area = child->GetComponent<CampArea>()) areas.push_back(area);
  }
  return areas;
}

// True when no cell of the rectangle is taken by an area. Cells off the grid pass, so this alone
// does not keep an area inside.
bool CampFieldManager::CheckEnableAreaCell(int x, int y, int w, int h) {
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      const CampPanel* panel = GetCampPanel(x + i, y + j);
      if (panel && !panel->EnableAreaCell()) return false;
    }
  }
  return true;
}

void CampFieldManager::SetEnableAreaCellState(int x, int y, int w, int h, bool state) {
  SetCells(x, y, w, h, [state](CampPanel& panel) { panel.SetEnableAreaCell(state); });
}

bool CampFieldManager::CheckEnableSize(int line, const CampArea& area) const {
  const std::vector<int>& sizes = line != 0 ? line12List : line00List;
  const auto holds = [&](AreaSizeType type) { return std::ranges::find(sizes, static_cast<int>(type)) != sizes.end(); };
  if (area.SizeType() == static_cast<int>(AreaSizeType::AREA_S)) return !holds(AreaSizeType::AREA_M);
  if (area.SizeType() == static_cast<int>(AreaSizeType::AREA_M)) return !holds(AreaSizeType::AREA_S);
  return true;
}

// Lists the areas that could change places with the one in hand: they overlap `baseArea` clearly,
// each of the two sizes is accepted on the other's line, and they have not been swapped since the
// last RecountLines.
std::vector<Ref<CampArea>> CampFieldManager::CheckSwapCell(const Ref<CampArea>& baseArea) {
  std::vector<Ref<CampArea>> candidates;
  if (!currentArea || !baseArea) return candidates;
  const Vec2 baseSize = baseArea->GetAreaSize();
  const Vec2 baseCentre = GetCellID(baseArea->GetTransform().WorldPosition()) + baseSize / 2.0f;
  for (const Ref<CampArea>& area : GetAreaList()) {
    if (area == baseArea || area == currentArea) continue;
    const Vec2 size = area->GetAreaSize();
    const Vec2 delta = area->ReferenceCellID() + size / 2.0f - baseCentre;
    // Each half size is cut by one cell, so a slight overlap does not count. For two areas 12
    // cells wide the centres must be less than 10 apart: at 9 they overlap by three cells and
    // count, at 10 by two and do not.
    const bool overlaps = std::fabs(delta.x) < (baseSize.x / 2 - 1) + (size.x / 2 - 1) &&
                          std::fabs(delta.y) < (baseSize.y / 2 - 1) + (size.y / 2 - 1);
    // The lines are read from x here, in a mirrored room as well.
    if (overlaps && CheckEnableSize(static_cast<int>(area->ReferenceCellID().x), *currentArea) &&
        CheckEnableSize(static_cast<int>(currentArea->SubReferenceCellID().x), *area) && !area->Swaped())
      candidates.push_back(area);
  }
  return candidates;
}

// The cells are freed before the area goes, as its place and size are read from it.
void CampFieldManager::DestroyAllArea() {
  const std::vector<Ref<CampArea>> areas = GetAreaList();
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    const Vec2 cell = CalcCellID((*area)->GetTransform().WorldPosition());
    const Vec2 size = (*area)->GetAreaSize();
    SetEnableAreaCellState(cell.x, cell.y, size.x, size.y, true);
    (*area)->Owner().DestroyImmediate();
  }
}

void CampFieldManager::SetAllArea() {
  for (const Ref<CampArea>& area : GetAreaList()) {
    area->SetCollisionState(false);
    if (const Ref<GameObject> floor = area->GetFloor()) {
      if (const auto picture = floor->GetComponent<SpriteRenderer>()) picture->SetColor(Color::WHITE);
    }
  }
}

// The whole grid is freed first and marked anew afterwards. Freeing area by area would wipe the
// marks of one already moved onto another's old cells. The cell is read after ReverseArea, when
// the area stands at its mirrored place.
void CampFieldManager::ReverseField() {
  m_FieldReverseState = !m_FieldReverseState;
  SetEnableAreaCellState(0, 0, GRID, GRID, true);
  for (const Ref<CampArea>& area : GetAreaList()) {
    area->ReverseArea(m_FieldReverseState);
    const Vec2 cell = CalcCellID(area->GetTransform().WorldPosition());
    const Vec2 size = area->GetAreaSize();
    SetEnableAreaCellState(cell.x, cell.y, size.x, size.y, false);
  }
}

// ReverseField toggles, so it must not run when the state is already the one asked for.
void CampFieldManager::SetFieldReverseState(bool value) {
  if (value != m_FieldReverseState) ReverseField();
}

bool CampFieldManager::IsMove() const {
  const Ref<CommonInput> input = Input();
  return input && (input->IsTap(0) || input->IsDrag() || input->IsHold());
}

void CampFieldManager::OnUpdate() {
  if (m_AreaLayoutMode) UpdateAreaLayout();
}

void CampFieldManager::UpdateAreaLayout() {
  // The last area of a stored layout stays the current one once it is put down; it is no area in hand, and would be
  // dropped off the grid and lost at the first frame of the mode.
  if (currentArea && !currentArea->DragMode()) currentArea = nullptr;
  // No finger is down: the drag starts afresh and an area in hand is dropped. DropArea relies on
  // cursorInField from the last touched frame, and the lines are counted after it so that they
  // include the area just placed.
  if (!IsMove()) {
    dragDiff = {0, 0};
    isSomethingDrag = false;
    dragStartCell = {-1, -1};
    DropArea();
    RecountLines();
    return;
  }
  const Vec2 c = CalcCellID(CommonInput::GetTapPosition_World(0));
  cursorInField = CheckCursorInField(c);
  // The first touched frame starts at its own cell and so gives no movement. Later frames give the
  // step since the one before: from (5, 5) to (6, 5) is (1, 0). Off the grid on the negative side
  // the start is taken anew, so no step is made there.
  if (dragStartCell.x < 0 || dragStartCell.y < 0) dragStartCell = c;
  dragDiff = c - dragStartCell;
  dragStartCell = c;
  if (currentArea) {
    currentArea->SetInField(cursorInField);
    return;
  }
  const Ref<GameObject> tapped = m_camera.tapObject ? m_camera.tapObject() : nullptr;
  const Ref<CampArea> area = tapped ? tapped->GetComponent<CampArea>() : nullptr;
  if (!area || isSomethingDrag) return;
  // A placed area is picked up: it leaves its cells free and shows no walls while it is carried.
  isSomethingDrag = true;
  currentArea = area;
  area->SetDragMode(true);
  area->SetInField(cursorInField);
  area->SetWallState(false, false);
  const Vec2 cell = CalcCellID(area->GetTransform().WorldPosition());
  const Vec2 size = area->GetAreaSize();
  SetEnableAreaCellState(cell.x, cell.y, size.x, size.y, true);
}

// Ends the carrying: the area is placed if the finger was on the grid, the line accepts its size
// and its cells are free, and is destroyed otherwise. currentArea is emptied first, so nothing is
// left in hand in either case.
void CampFieldManager::DropArea() {
  if (!currentArea) return;
  const Ref<CampArea> area = std::exchange(currentArea, nullptr);
  area->SetDragMode(false);
  area->SetAdded();
  if (cursorInField) {
    area->ConfirmPosition();
    const Vec2 cell = area->ReferenceCellID();
    const Vec2 size = area->GetAreaSize();
    // Lines run along x, and along y in a mirrored room; RecountLines has to read them the same
    // way.
    const int line = static_cast<int>(m_FieldReverseState ? cell.y : cell.x);
    if (CheckEnableSize(line, *area) && CheckEnableAreaCell(cell.x, cell.y, size.x, size.y)) {
      SetEnableAreaCellState(cell.x, cell.y, size.x, size.y, false);
      area->SetCollisionState(true);
      return;
    }
  }
  // Off the grid, on a line that refuses its size or over another area's cells, the area goes.
  area->Owner().SetParent(nullptr);
  // It has already left areaFolder, so the recount that follows does not find it.
  area->Owner().DestroyImmediate();
}

// Rebuilds the size lists that CheckEnableSize reads, and allows swaps again. It runs in the
// frames without a touch, so during a drag the lists still show the state before the pick-up. The
// carried area's own entry does no harm, as a size is refused only for the other kind.
void CampFieldManager::RecountLines() {
  line00List.clear();
  line12List.clear();
  for (const Ref<CampArea>& area : GetAreaList()) {
    area->SetSwaped(false);
    const Vec2 cell = area->ReferenceCellID();
    const int line = static_cast<int>(m_FieldReverseState ? cell.y : cell.x);
    (line != 0 ? line12List : line00List).push_back(area->SizeType());
  }
}

}  // namespace tunora
