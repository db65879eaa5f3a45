/*
 * Moves the piece in hand over the floor grid or along a wall, shows whether it can be set there,
 * and books its cells once it is set. New pieces enter through PlaceNewPiece or HangNewPiece,
 * MoveToPoint passes a move to the floor or wall version, and SetObject or SetWallObject ends it
 * by way of AfterSet and FinishSet. The shared hand carries the piece and its earlier cell and
 * turn between these calls. While the stored room is laid out, a set skips the menus, the save and
 * the figures.
 */
#include "screens/room/world/objects/camp_object_cells.h"

#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_wall.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_records.h"

namespace tunora {
namespace {

using RotatePattern = CampObject::RotatePattern;
using State = CampObjectCells::ControlState;

// Floor cells run from 0 to 23 on both axes. A coordinate of 24 lies just outside them and stands
// for a wall: y of 24 is the right wall.
constexpr int GRID = 24;
constexpr float WALL_OBJECT_Z = -20;  // world units
const Color WHITE{1, 1, 1, 1};
/// Played when a floor piece is set for good; wall pieces are set in silence.
constexpr int SET_FLOOR_SE = 130004;
/// The share of a new piece that the player must see where it comes in, when the room has such a place.
constexpr float SEEN_ENOUGH = 0.9f;

Vec2 Clamped(Vec2 cell) {
  CampObjectCells::AdjustPosition(cell);
  return cell;
}

// Tells WallRunAt how the piece lies; MoveWallObject turns a piece to 0 on the right wall and to
// 90 on the other.
bool QuarterTurned(const CampObject& object) {
  return object.RotateState() == RotatePattern::ROTATE_90 || object.RotateState() == RotatePattern::ROTATE_270;
}

/// The cell whose area a piece on that run of wall cells stands in.
Vec2 WallAreaCell(const CampObjectField& field, const CampFieldManager::WallRun& run) {
  Vec2 cell = run.right ? Vec2(run.index, GRID) : Vec2(GRID, run.index);
  // The wall's own cell, where it has one, replaces the cell just outside the grid.
  if (const Ref<GameObject> wall = field.grid.wall(run.right, run.index)) {
    if (const auto campWall = wall->GetComponent<CampWall>()) cell = campWall->GetWallCellID();
  }
  // Clamps into the grid, then pulls both coordinates back by the run's width so that the whole
  // run fits. On the right wall, index 5 and width 3 go from (5, 24) to (5, 23) and then, with a
  // last cell of 21, to (5, 21).
  cell = Clamped(cell);
  const float last = static_cast<float>(GRID - run.width);
  return {std::min(cell.x, last), std::min(cell.y, last)};
}

}  // namespace

DESCRIBE(CampObjectCells) {}

// Has to come before the moves and sets, which use the hand, the records and the actions without a
// null check. The callbacks in Objects may be left empty.
void CampObjectCells::Setup(Parts parts, Objects objects) {
  m_parts = std::move(parts);
  m_objects = std::move(objects);
}

void CampObjectCells::AdjustPosition(Vec2& cellID) {
  // Turns (-1, 30) into (0, 23); fractions inside the range are kept.
  cellID.x = std::clamp(cellID.x, 0.0f, static_cast<float>(GRID - 1));
  cellID.y = std::clamp(cellID.y, 0.0f, static_cast<float>(GRID - 1));
}

void CampObjectCells::SetControlState(ControlState state) {
  if (m_objects.setState) m_objects.setState(state);
}

void CampObjectCells::SetBaseUI(bool shown) {
  if (m_room.ui.showBaseUI) m_room.ui.showBaseUI(shown);
}

void CampObjectCells::PlaceNewPiece(const Ref<CampObject>& obj, Vec2 cell, Vec2 size) {
  const CampObjectField& field = m_parts.field;
  CampObjectHand& hand = *m_parts.hand;
  if (!field) return;
  const auto standAt = [&](Vec2 at) {
    obj->ParentArea = field.grid.area(at);
    obj->MovePosition(at, true);
  };
  // A new piece comes in on free cells, never inside another, and where the player sees it: on the nearest of them
  // where it lies within the view and the pieces and figures in front of it leave nearly all of it in sight. It is
  // drawn in depth order there, as anywhere.
  if (!IsInitSetup()) {
    const CampObjectCamera& camera = m_parts.camera;
    // Each trial moves the real piece, because shareSeen measures it where it stands.
    const auto seenThere = [&](Vec2 at) {
      standAt(at);
      return camera.shareSeen(*obj) >= SEEN_ENOUGH;
    };
    // Without shareSeen there is no test of sight, and the search goes by free cells alone.
    cell = field.grid.nearestFreeCell(cell, size, camera.shareSeen ? std::function<bool(Vec2)>(seenThere) : nullptr);
  }
  // Needed after the search as well, since the trials may have left the piece on another cell.
  standAt(cell);
  // A negative cell means that the piece had no earlier place in the room; AfterSet reads it that
  // way.
  hand.beforeCell = {-1, -1};
  hand.beforeRotateState = obj->RotateStateID();
  if (IsInitSetup()) return;
  m_parts.marker.create();
  const bool taken = field.grid.taken(obj->ReferenceCellID(), size);
  m_parts.marker.setCellsTaken(taken);
  m_parts.marker.tint(obj, !taken, true);
  TakeInHand();
}

void CampObjectCells::HangNewPiece(const Ref<CampObject>& obj, Vec2 size) {
  const CampObjectField& field = m_parts.field;
  CampObjectHand& hand = *m_parts.hand;
  if (!field) return;
  // A new piece hangs unturned at the far end of the right wall.
  const CampFieldManager::WallRun run = CampFieldManager::WallRunAt(Vec2(GRID, GRID), size, false);
  const Vec2 cell = WallAreaCell(field, run);
  obj->ParentArea = field.grid.area(cell);
  obj->MoveWallPosition(true, cell);
  hand.beforeCell = {-1, -1};
  hand.beforeRotateState = obj->RotateStateID();
  if (IsInitSetup()) return;
  m_parts.marker.create();
  // The whole run has to be free, and each wall piece in it present and active: index 21 with
  // width 3 checks 21, 22 and 23 and stops at the first that fails.
  bool settable = !field.grid.wallTaken(run.right, run.index, run.width);
  for (int i = 0; i < run.width && settable; ++i) {
    const Ref<GameObject> wall = field.grid.wall(run.right, run.index + i);
    settable = wall && wall->IsActiveSelf();
  }
  m_parts.marker.tint(obj, settable, true);
  TakeInHand();
}

void CampObjectCells::TakeInHand() {
  SetBaseUI(false);
  SetControlState(State::STATE_MOVE);
  if (m_objects.requestState) m_objects.requestState(State::STATE_NONE);
}

void CampObjectCells::MoveObject(Vec2 cellID, bool setCheck) {
  const Ref<CampObject> inHand = m_parts.hand->object;
  const CampObjectField& field = m_parts.field;
  if (!inHand || !field) return;
  // A cell off the grid, such as one with y of 24, leaves the piece where it was.
  if (cellID.x < 0 || cellID.x >= GRID || cellID.y < 0 || cellID.y >= GRID) return;
  const Ref<CampArea> area = field.grid.area(cellID);
  inHand->ParentArea = area;
  inHand->MovePosition(cellID, true);
  if (!setCheck) return;
  const Vec2 size = inHand->ObjectOccupancySize();
  // Read after the move, so the reference cell is the new one.
  const bool taken = field.grid.taken(inHand->ReferenceCellID(), size);
  m_parts.marker.setCellsTaken(taken);
  m_parts.marker.move(inHand->GetTransform().WorldPosition());
  m_parts.marker.tint(inHand, !taken && area && area->IsAreaHoldSize(size), true);
}

void CampObjectCells::MoveWallObject(Vec2 cellID, bool setCheck) {
  const Ref<CampObject> inHand = m_parts.hand->object;
  const CampObjectField& field = m_parts.field;
  if (!inHand || !field) return;
  // A piece faces out of the wall that it hangs on.
  const bool right = static_cast<int>(cellID.y) == GRID;
  // The turn comes first because QuarterTurned, and with it the run below, is read from the piece.
  inHand->Rotate(right ? RotatePattern::ROTATE_0 : RotatePattern::ROTATE_90);
  const CampFieldManager::WallRun run =
      CampFieldManager::WallRunAt(cellID, inHand->ObjectOccupancySize(), QuarterTurned(*inHand));
  const int position = run.index;
  const Ref<GameObject> wall = field.grid.wall(right, position);
  inHand->ParentArea = field.grid.area(WallAreaCell(field, run));
  // Only the coordinate along the wall takes the run's index; the one that tells the wall stays.
  // On the right wall, (7, 24) with a run index of 6 becomes (6, 24).
  inHand->MoveWallPosition(right, right ? Vec2(position, cellID.y) : Vec2(cellID.x, position));
  m_parts.marker.turnToWall(inHand->GetTransform().WorldPosition(), right);
  if (!setCheck) return;
  const Vec2 at = inHand->ReferenceCellID();
  // The place along the wall is x on the right wall and y on the other.
  const bool taken = field.grid.wallTaken(right, static_cast<int>(right ? at.x : at.y), run.width);
  m_parts.marker.setCellsTaken(taken);
  m_parts.marker.tint(inHand, !taken && wall && wall->IsActiveSelf(), true);
}

void CampObjectCells::MoveToPoint(Vec3 point) {
  const Ref<CampObject> inHand = m_parts.hand->object;
  if (!inHand) return;
  if (inHand->IsWallObject()) {
    MoveWallObject(CampFieldManager::CalcWallID(point), true);
  } else {
    MoveObject(CampFieldManager::CalcCellID(point), true);
  }
  // MoveWallObject turns the marker to the wall without calling move, so the marker is brought to
  // the piece here for both kinds.
  m_parts.marker.move(inHand->GetTransform().WorldPosition());
}

void CampObjectCells::CheckWallParam(bool& right, int& index, int& wid, bool& reverse) const {
  // Needs a piece in hand. The run is worked out from where the piece stands in the world now, not
  // from a stored cell.
  const CampObject& inHand = *m_parts.hand->object;
  reverse = QuarterTurned(inHand);
  const CampFieldManager::WallRun run = CampFieldManager::WallRunAt(
      CampFieldManager::CalcWallID(inHand.GetTransform().WorldPosition()), inHand.ObjectOccupancySize(), reverse);
  right = run.right;
  index = run.index;
  wid = run.width;
}

bool CampObjectCells::WallCellsInHandTaken(Ref<GameObject>* wall) const {
  bool right = false;
  bool reverse = false;
  int index = 0;
  int wid = 0;
  CheckWallParam(right, index, wid, reverse);
  // This is the wall piece at the first cell of the run only.
  if (wall) *wall = m_parts.field.grid.wall(right, index);
  return m_parts.field.grid.wallTaken(right, index, wid);
}

void CampObjectCells::SetCellsInHand(bool occupied) {
  if (!m_parts.hand->object || !m_parts.field) return;
  // Floor pieces also book keep-out areas and the count of useful cells; a wall piece has just its
  // run to mark.
  if (!m_parts.hand->object->IsWallObject()) return SetObjectOccupancy(occupied);
  bool right = false;
  bool reverse = false;
  int index = 0;
  int wid = 0;
  CheckWallParam(right, index, wid, reverse);
  m_parts.field.grid.setWallTaken(right, index, wid, occupied);
}

void CampObjectCells::SetObjectOccupancy(bool state) {
  const CampObject& inHand = *m_parts.hand->object;
  const CampObjectField& field = m_parts.field;
  // The cells follow from where the piece stands now, so it has to be freed before it moves or
  // turns; otherwise other cells are freed and the old ones stay taken.
  const Vec2 at = inHand.ReferenceCellID();
  const Vec2 size = inHand.ObjectOccupancySize();
  field.grid.setTaken(at, size, state);
  // The flag is turned round because taking cells leaves fewer useful ones: setting a 2 by 3 piece
  // passes 6 and false, lifting it 6 and true.
  field.grid.countUsefulCells(static_cast<int>(size.x * size.y), !state);
  const auto sizes = inHand.GetKeepOutAreaSizes();
  const auto offsets = inHand.GetKeepOutAreaOffsets();
  // Sizes and offsets go in pairs, and the shorter list ends the loop. An offset counts from the
  // reference cell: (4, 5) with (0, -1) keeps out from (4, 4).
  for (size_t i = 0; i < sizes.size() && i < offsets.size(); ++i)
    field.grid.setKeptOut(at + offsets[i], sizes[i], state);
}

void CampObjectCells::FinishSet(const Ref<CampObject>& obj) {
  CampObjectHand& hand = *m_parts.hand;
  // A placed object that was moved keeps the number it had.
  if (!m_parts.records->HasObjectID(obj->ObjectID())) m_parts.records->RegistrationObjectID(obj->ObjectID());
  // Back to the values for no earlier turn or place, so nothing of this piece carries over to the
  // next one in hand.
  hand.beforeRotateState = -1;
  hand.beforeCell = {-1, -1};
  obj->IsMine = true;
  hand.object = nullptr;
}

bool CampObjectCells::SetObject(bool set_effect) {
  const Ref<CampObject> obj = m_parts.hand->object;
  const CampObjectField& field = m_parts.field;
  if (!obj || !field) return false;
  const Vec2 at = obj->ReferenceCellID();
  const Vec2 size = obj->ObjectOccupancySize();
  // This check has to come before SetObjectOccupancy(true), or the piece would find its own cells
  // taken. On failure it stays in hand and nothing is booked.
  if (field.grid.taken(at, size)) {
    SetControlState(State::STATE_MOVE);
    if (IsTutorial()) m_room.tutorialObjectSet(-1);
    return false;
  }
  SetObjectOccupancy(true);
  m_parts.actions->RebuildActionOrdersOnTurn(obj, m_parts.hand->object);
  field.grid.updateActionCells(obj, true);
  field.grid.placeMoved(m_parts.folder);
  obj->SetAreaChild();
  obj->ChangeImageColor(WHITE);
  m_parts.marker.drop();
  // A piece of the stored room is finished here at once, without sound, menus or a purchase check.
  if (IsInitSetup()) {
    if (set_effect && m_objects.sparkle) m_objects.sparkle(obj);
    FinishSet(obj);
    return true;
  }
  if (IsTutorial()) m_room.tutorialObjectSet(1);
  if (m_room.figures.motionsChanged) m_room.figures.motionsChanged();
  // A piece from the shop gets neither sparkle nor sound here, as it is not bought yet.
  if (set_effect && !m_parts.hand->fromShop) {
    if (m_objects.sparkle) m_objects.sparkle(obj);
    PlaySe(SET_FLOOR_SE);
  }
  AfterSet(obj);
  // Uses the cell and size read at the top, because AfterSet may have emptied the hand by now.
  if (m_room.figures.leaveCells) m_room.figures.leaveCells(at.x, at.y, size.x, size.y);
  return true;
}

/// A shop object waits in hand for the purchase check; an own one is set for good.
void CampObjectCells::AfterSet(const Ref<CampObject>& obj) {
  using enum CampMenuType;
  CampObjectHand& hand = *m_parts.hand;
  if (hand.fromShop) {
    // Keeps figures off the object's action cells during the check, since their use asks for
    // IsMine. FinishSet is not called on this path: the piece stays in hand and unregistered,
    // though its cells are already taken.
    obj->IsMine = false;
    if (m_menu.switchState) {
      m_menu.switchState(CAMP_MENU_OBJECT_CONTROL, -1);
      m_menu.switchState(CAMP_MENU_PURCHASE, 0);
    }
    SetControlState(State::STATE_PURCHASE_CHECK);
    if (m_objects.requestState) m_objects.requestState(State::STATE_NONE);
    return;
  }
  // Has to be read before FinishSet resets the cell, or every piece would seem to come from
  // storage. A piece lifted from (4, 7) gives false; a new one at (-1, -1) gives true and brings
  // the warehouse menu back.
  const bool fromStorage = hand.beforeCell.x < 0 || hand.beforeCell.y < 0;
  if (m_menu.switchState) {
    m_menu.switchState(CAMP_MENU_OBJECT_CONTROL, -1);
    if (fromStorage) m_menu.switchState(CAMP_MENU_WAREHOUSE, 0);
  }
  hand.drag = false;
  if (!obj->IsWallObject() && m_objects.startWorks) m_objects.startWorks();
  FinishSet(obj);
  SetBaseUI(true);
  if (obj->ObjectData()) m_parts.records->ObjectQuantityUpdate(obj->ObjectData(), 0, 1, nullptr);
  SetControlState(State::STATE_SELECT);
  // The room keeps what the player set: the queue sends it once the edits pause.
  if (m_room.saves.save) m_room.saves.save({});
}

bool CampObjectCells::SetWallObject(bool /*set_effect*/) {
  const Ref<CampObject> obj = m_parts.hand->object;
  const CampObjectField& field = m_parts.field;
  if (!obj || !field) return false;
  Ref<GameObject> wall;
  // The first call fills `wall`, so the two tests of it have to stay to its right.
  if (WallCellsInHandTaken(&wall) || !wall || !wall->IsActiveSelf()) {
    SetControlState(State::STATE_MOVE);
    if (IsTutorial()) m_room.tutorialObjectSet(-1);
    return false;
  }
  // Comes after the check above, which would otherwise see the piece's own run as taken.
  SetCellsInHand(true);
  m_parts.actions->RebuildActionOrdersOnTurn(obj, m_parts.hand->object);
  field.grid.updateActionCells(obj, true);
  field.grid.placeMoved(m_parts.folder);
  Vec3 position = obj->GetTransform().WorldPosition();
  // Only the depth changes; x and y stay where the last move along the wall put them.
  position.z = WALL_OBJECT_Z;
  obj->GetTransform().SetWorldPosition(position);
  obj->SetAreaChild();
  obj->ChangeImageColor(WHITE);
  m_parts.marker.drop();
  if (IsInitSetup()) {
    FinishSet(obj);
    return true;
  }
  if (IsTutorial()) m_room.tutorialObjectSet(1);
  if (m_room.figures.motionsChanged) m_room.figures.motionsChanged();
  // Unlike SetObject, this asks no figure to leave, since a wall piece takes no floor cells.
  AfterSet(obj);
  return true;
}

}  // namespace tunora
