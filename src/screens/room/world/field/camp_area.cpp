/*
 * Moves one area of the room over a field of 24 by 24 cells and changes its floor and walls by way
 * of a preview. A drag updates referenceCellID in MovePosition; ConfirmPosition then snaps it,
 * places the area and shows the walls that stand on the field's edge. SetNewFloor and SetNewWall
 * fill a second set of holders, and the confirm or cancel that follows moves the preview into the
 * real holders or destroys it. Saving and putting objects away go through the callbacks from
 * Setup. ReverseArea swaps x and y in the stored sizes and cells, so these describe the current
 * orientation.
 */
#include "screens/room/world/field/camp_area.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "scenes/input/common_input.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {
namespace {

// The highest cell index on either axis; cells run from 0 to 23.
constexpr int LAST = 23;

// The parent is set first, because the position, scale and turn reset below are relative to it.
void PutInto(const Ref<GameObject>& child, const Ref<GameObject>& holder) {
  child->SetParent(holder);
  Transform& transform = child->GetTransform();
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalScale(1);
  transform.SetLocalRotation(0);
}

Ref<GameObject> FirstChild(const Ref<GameObject>& holder) {
  return holder && holder->ChildCount() > 0 ? Ref<GameObject>(&holder->Child(0)) : nullptr;
}

// Turns the picture from whatever it shows now, so a second call undoes the first; call it once
// for each change of side.
void ToggleFlip(const Ref<GameObject>& picture) {
  if (!picture) return;
  if (const auto sprite = picture->GetComponent<SpriteRenderer>()) sprite->SetFlipX(!sprite->FlipX());
}

}  // namespace

DESCRIBE(CampArea) {
  REQUIRED_FIELDS(m_FloorObject, m_NewFloorObject);
  FIELDS(AreaSizeX, AreaSizeY, sizeType, referenceCellList, m_WallObjects, m_NewWallObjects);
}

// Gives none for an index outside the bound list, so callers test the result instead of the list's
// size.
Ref<GameObject> CampArea::WallHolder(int index) const {
  return index >= 0 && index < static_cast<int>(m_WallObjects.size()) ? m_WallObjects[index] : nullptr;
}

Ref<GameObject> CampArea::NewWallHolder(int index) const {
  return index >= 0 && index < static_cast<int>(m_NewWallObjects.size()) ? m_NewWallObjects[index] : nullptr;
}

void CampArea::Setup(Field field, Objects objects) {
  m_field = std::move(field);
  m_objects = std::move(objects);
}

// Until this has run there is no collider, and SetCollisionState does nothing.
void CampArea::OnStart() { m_AreaCollider = Owner().GetComponent<PolygonCollider>(); }

void CampArea::SetCollisionState(bool active) {
  if (m_AreaCollider) m_AreaCollider->SetEnabled(active);
}

void CampArea::OnUpdate() {
  if (bDragMode && m_field.dragDiff) MovePosition({});
}

void CampArea::MovePosition(Vec2 /*cell*/) {
  const float sx = static_cast<float>(AreaSizeX), sy = static_cast<float>(AreaSizeY);
  // The finger holds the area a quarter of the way from its near corner to its far one.
  const Vec3 pointer = CommonInput::GetTapPosition_World(0);
  // An area of 4 by 2 cells is placed 32 to the right of the pointer and 48 below it.
  const Vec2 held(pointer.x + 16 * (sx - sy), pointer.y - 8 * (sx + sy));
  // Outside the field the area follows the pointer freely and has no new cell. The flag set here
  // is not cleared by this method, so once back over the field the area takes the branch below.
  if (!bInField) {
    bAddArea = true;
    GetTransform().SetWorldPosition(Vec3(held, -1001));
    return;
  }
  if (bAddArea) {
    GetTransform().SetWorldPosition(Vec3(held, -10));
    // The picture stays under the pointer while the cell already snaps, so the two can differ
    // until ConfirmPosition brings them together.
    referenceCellID = AdjustCell(CampFieldManager::CalcCellID(Vec3(held, 0)));
    return;
  }
  // dragDiff is a step from the current cell, as the result is stored back as the next call's
  // start.
  Vec2 candidate = referenceCellID + (m_field.dragDiff ? m_field.dragDiff() : Vec2());
  // Keeps the whole area on the field: a side of 4 cells can start at 20 at most and then covers
  // 20 to 23. A side must not be longer than 24, or the upper bound falls below the lower one.
  candidate.x = std::clamp(candidate.x, 0.f, LAST + 1 - sx);
  candidate.y = std::clamp(candidate.y, 0.f, LAST + 1 - sy);
  GetTransform().SetWorldPosition(Vec3(Vec2(CampFieldManager::CellPosition(candidate)), -1001));
  referenceCellID = candidate;
}

Vec2 CampArea::AdjustCell(Vec2 cell) const {
  if (referenceCellList.empty()) return {0, 0};
  const float x = std::trunc(cell.x), y = std::trunc(cell.y);
  Vec2 snapped{};
  float bestX = 24, bestY = 24;
  // The axes are matched apart, so the result may join two entries: with (0, 0) and (12, 12)
  // listed, cell (2, 11) snaps to (0, 12). At equal distance the later entry wins, so 6 on either
  // axis goes to 12.
  for (const Vec2& snap : referenceCellList) {
    if (const float distance = std::fabs(std::trunc(snap.x) - x); distance <= bestX) {
      bestX = distance;
      snapped.x = snap.x;
    }
    if (const float distance = std::fabs(std::trunc(snap.y) - y); distance <= bestY) {
      bestY = distance;
      snapped.y = snap.y;
    }
  }
  return snapped;
}

void CampArea::ConfirmPosition() {
  referenceCellID = AdjustCell(referenceCellID);
  subReferenceCellID = referenceCellID;
  const Vec2 farCorner = referenceCellID + GetAreaSize();
  Vec3 position = CampFieldManager::CellPosition(referenceCellID);
  // Depth grows with the far corner's distance from cell (0, 0), which gives areas at different
  // places different depths. A far corner of (12, 16) lies 20 away, so z is 2 - 15 = -13.
  position.z = glm::length(farCorner) * 0.1f - 15;
  GetTransform().SetWorldPosition(position);
  // Comes last, since it reads the snapped cell.
  WallCheck();
}

void CampArea::WallCheck() {
  const int rx = static_cast<int>(referenceCellID.x), ry = static_cast<int>(referenceCellID.y);
  // True when the area's last cell is the field's last one: 8 cells from 16 end at 23 and pass,
  // from 15 they end at 22 and do not.
  const bool alongX = rx + AreaSizeX - 1 > LAST - 1;
  const bool alongY = ry + AreaSizeY - 1 > LAST - 1;
  // ReverseArea has swapped x and y, so in a reversed area the left wall follows the y test and
  // the right wall the x test.
  const bool left = m_ReverseState ? alongY : alongX;
  const bool right = m_ReverseState ? alongX : alongY;
  if (WallHolder(WALL_LEFT)) WallHolder(WALL_LEFT)->SetActive(left);
  if (WallHolder(WALL_RIGHT)) WallHolder(WALL_RIGHT)->SetActive(right);
  if (WallHolder(WALL_LEFT) && WallHolder(WALL_RIGHT) && WallHolder(WALL_CENTER))
    WallHolder(WALL_CENTER)->SetActive(left && right);
}

void CampArea::SetWallState(bool left, bool right) {
  if (WallHolder(WALL_LEFT)) WallHolder(WALL_LEFT)->SetActive(left);
  if (WallHolder(WALL_RIGHT)) WallHolder(WALL_RIGHT)->SetActive(right);
  if (WallHolder(WALL_CENTER)) WallHolder(WALL_CENTER)->SetActive(left && right);
}

bool CampArea::IsInArea(Vec2 cell) const {
  const float x = std::trunc(referenceCellID.x), y = std::trunc(referenceCellID.y);
  // The far edge is left out, so neighbouring areas share no cell: a side of 4 from cell 4 covers
  // 4 to 7.
  return x <= cell.x && cell.x < x + AreaSizeX && y <= cell.y && cell.y < y + AreaSizeY;
}

bool CampArea::IsAreaHoldSize(Vec2 size) const { return size.x <= AreaSizeX && size.y <= AreaSizeY; }

void CampArea::SetNewFloor(const Ref<GameObject>& floor, bool custom_mode) {
  m_IsCustomMode = custom_mode;
  if (const Ref<GameObject> previewed = FirstChild(m_NewFloorObject)) {
    // This method takes over `floor`. When the same picture is already previewed the new one is
    // destroyed at once, so callers must not use it after the call.
    if (previewed->Name() == floor->Name()) {
      floor->DestroyImmediate();
      return;
    }
    previewed->DestroyImmediate();
  }
  PutInto(floor, m_NewFloorObject);
  if (custom_mode) m_BeforeFloorStatus = m_FloorObject->IsActiveSelf();
  m_FloorObject->SetActive(false);
  // The new picture arrives unmirrored and has to match an area that is already reversed.
  if (m_ReverseState) ToggleFlip(floor);
}

void CampArea::CancelNewFloor() {
  if (m_IsCustomMode) m_FloorObject->SetActive(m_BeforeFloorStatus);
  if (const Ref<GameObject> previewed = FirstChild(m_NewFloorObject)) previewed->DestroyImmediate();
}

// Gives the code of the floor that was replaced, or an empty string when nothing was previewed or
// no floor was there.
std::string CampArea::ConfirmNewFloor(const std::string& master_code, bool is_save) {
  const Ref<GameObject> previewed = FirstChild(m_NewFloorObject);
  if (!previewed) return "";
  std::string replaced;
  if (const Ref<GameObject> current = FirstChild(m_FloorObject)) {
    replaced = m_FloorObjectMasterCode;
    // The old floor has to go before the new one moves in, because FirstChild takes a holder's
    // first child as its floor.
    current->DestroyImmediate();
  }
  if (!m_IsCustomMode || m_BeforeFloorStatus) m_FloorObject->SetActive(true);
  m_FloorObjectMasterCode = master_code;
  PutInto(previewed, m_FloorObject);
  if (is_save && m_objects.save) m_objects.save();
  return replaced;
}

Ref<GameObject> CampArea::GetFloor() const { return FirstChild(m_FloorObject); }

bool CampArea::HasNewFloor() const { return static_cast<bool>(FirstChild(m_NewFloorObject)); }

bool CampArea::CheckExistLevelupObject() const {
  if (!m_objects.placed) return false;
  return std::ranges::any_of(m_objects.placed(), [this](const Ref<CampObject>& object) {
    if (!object || object->AreaStoodIn().Get() != this) return false;
    // A level-up counts while it runs and also once it is complete but the object still reports
    // it.
    const Ref<CampObjectGrowthBase>& growth = object->ObjectGrowth();
    return growth && (growth->IsBuilding() || growth->IsCompleted());
  });
}

bool CampArea::SetNewWall(const Ref<CampWallData>& wallData, bool custom_mode) {
  if (!wallData) return false;
  m_CurrentWallData = wallData;
  m_IsCustomMode = custom_mode;
  // The left wall runs along y and the right one along x, the same pairing that ConfirmNewWall
  // uses for the field's segments.
  const std::array<int, WALL_MAX> sides{AreaSizeY, AreaSizeX, -1};
  for (int i = 0; i < WALL_MAX; ++i) {
    if (!WallHolder(i) || !NewWallHolder(i)) continue;
    if (const Ref<GameObject> old = FirstChild(NewWallHolder(i))) {
      old->DestroyImmediate();
    } else {
      // Read only while no preview stands here. An earlier preview in custom mode has already
      // hidden the holder, and reading it again would record that as its normal state.
      m_BeforeWallStatus[i] = WallHolder(i)->IsActiveSelf();
    }
    // A wall that was not shown gets no preview.
    if (!m_BeforeWallStatus[i]) continue;
    const Ref<CampWallContent> piece = wallData->GetWallContent(i, sides[i]);
    if (!piece) continue;
    const Ref<GameObject> made = piece->Owner().Clone(NewWallHolder(i));
    made->SetName(wallData->Owner().Name());
    made->SetActive(true);
    const Ref<CampWallContent> content = made->GetComponent<CampWallContent>();
    content->Initialize();
    content->SetIsDecoration(wallData->IsDecoration());
    content->ChangeImageColor(Color::WHITE);
    if (custom_mode) WallHolder(i)->SetActive(false);
    if (m_ReverseState) ToggleFlip(made);
    PutInto(made, NewWallHolder(i));
    m_IsNewWall = true;
  }
  m_HasRemoveObject = false;
  // A full wallpaper drives out what hangs on the wall, so those objects are tinted as a warning;
  // a decoration leaves them alone. Confirming puts them away, cancelling gives them back their
  // colour.
  if (!wallData->IsDecoration()) {
    for (const Ref<CampObject>& object : WallObjects()) {
      object->ChangeImageColor(CampObject::REFUSED_TINT);
      m_HasRemoveObject = true;
    }
  }
  // The source is only hidden, as m_CurrentWallData still points to it; CancelNewWall or
  // ConfirmNewWall destroys it.
  wallData->Owner().SetActive(false);
  return true;
}

void CampArea::CancelNewWall() {
  m_IsNewWall = false;
  for (int i = 0; i < WALL_MAX; ++i) {
    // The custom mode flag decides this, so it is cleared only after the loop.
    if (m_IsCustomMode && WallHolder(i)) WallHolder(i)->SetActive(m_BeforeWallStatus[i]);
    if (const Ref<GameObject> previewed = FirstChild(NewWallHolder(i))) previewed->DestroyImmediate();
  }
  for (const Ref<CampObject>& object : WallObjects()) object->ChangeImageColor(Color::WHITE);
  if (m_CurrentWallData) m_CurrentWallData->Owner().DestroyImmediate();
  m_CurrentWallData = nullptr;
  m_IsCustomMode = false;
  m_HasRemoveObject = false;
}

// Gives the code of the wallpaper that was replaced, or an empty string when there was none.
std::string CampArea::ConfirmNewWall(const std::string& master_code, bool saveFlg) {
  m_IsNewWall = false;
  std::string replaced;
  bool confirmed = false;
  bool allDecoration = true;
  for (int i = 0; i < WALL_MAX; ++i) {
    const Ref<GameObject> previewed = FirstChild(NewWallHolder(i));
    if (previewed && WallHolder(i)) {
      if (const Ref<GameObject> current = FirstChild(WallHolder(i))) {
        replaced = m_WallObjectMasterCode;
        current->DestroyImmediate();
      }
      PutInto(previewed, WallHolder(i));
      const Ref<CampWallContent> content = previewed->GetComponent<CampWallContent>();
      if (content) content->ChangeImageColor(Color::WHITE);
      const bool decoration = content && content->IsDecoration();
      if (m_field.wall && i != WALL_CENTER) {
        const bool left = i == WALL_LEFT;
        const int first = static_cast<int>(left ? referenceCellID.y : referenceCellID.x);
        const int count = left ? AreaSizeY : AreaSizeX;
        for (int index = first; index < first + count; ++index) {
          // The field's own wall segments stay visible behind a decoration and are hidden by a
          // full wallpaper. A left wall of 8 cells from y = 16 switches segments 16 to 23.
          if (const Ref<GameObject> segment = m_field.wall(!left, index)) segment->SetActive(decoration);
        }
      }
      confirmed = true;
      // Starts as true, so it means something only together with `confirmed`; one full piece is
      // enough to make it false.
      allDecoration = allDecoration && decoration;
    }
    if (m_IsCustomMode && WallHolder(i)) WallHolder(i)->SetActive(m_BeforeWallStatus[i]);
  }
  if (confirmed) m_WallObjectMasterCode = master_code;
  // A full wallpaper leaves no room for what hangs on the wall: it goes to the storage, and the room is saved after.
  bool saveHandedOn = false;
  if (confirmed && !allDecoration) {
    if (std::vector<Ref<CampObject>> hung = WallObjects(); !hung.empty()) {
      saveHandedOn = true;
      StartTask(PutAwayThenSave(std::move(hung)));
    }
  }
  if (m_CurrentWallData) m_CurrentWallData->Owner().DestroyImmediate();
  m_CurrentWallData = nullptr;
  m_HasRemoveObject = false;
  m_IsCustomMode = false;
  // When hung objects are being put away, PutAwayThenSave saves instead, so that the room is not
  // saved before they are gone.
  if (confirmed && saveFlg && !saveHandedOn && m_objects.save) m_objects.save();
  return replaced;
}

Task CampArea::ObjectForceRemove(std::vector<Ref<CampObject>> targets) {
  for (const Ref<CampObject>& target : targets) {
    // Each object is waited for before the next one starts.
    if (target && m_objects.putAway) co_await m_objects.putAway(target);
  }
}

Task CampArea::PutAwayThenSave(std::vector<Ref<CampObject>> targets) {
  co_await ObjectForceRemove(std::move(targets));
  if (m_objects.save) m_objects.save();
}

Ref<GameObject> CampArea::GetWall(int index) const {
  // A hidden holder counts as having no wall, even when a piece is still inside it.
  if (index < 0 || index >= WALL_MAX || !WallHolder(index) || !WallHolder(index)->IsActiveSelf()) return nullptr;
  return FirstChild(WallHolder(index));
}

bool CampArea::IsWallActive() const { return GetWall(WALL_LEFT) || GetWall(WALL_RIGHT) || GetWall(WALL_CENTER); }

std::vector<Ref<CampObject>> CampArea::WallObjects() const {
  std::vector<Ref<CampObject>> hung;
  if (!m_objects.placed) return hung;
  for (const Ref<CampObject>& object : m_objects.placed()) {
    if (object && object->IsWallObject() && object->AreaStoodIn().Get() == this) hung.push_back(object);
  }
  return hung;
}

void CampArea::ReverseArea(bool reverse) {
  // The steps below negate, swap or toggle, so running them twice for the same state would turn
  // the area back.
  if (reverse == m_ReverseState) return;
  m_ReverseState = reverse;
  Transform& transform = GetTransform();
  Vec3 local = transform.LocalPosition();
  local.x = -local.x;
  transform.SetLocalPosition(local);
  // Sizes, cells and snap points must swap together: 8 by 4 cells at (4, 16) become 4 by 8 at (16,
  // 4). With only some of them swapped, IsInArea, AdjustCell and WallCheck would work on mixed
  // axes.
  std::swap(AreaSizeX, AreaSizeY);
  const auto swapped = [](Vec2 cell) { return Vec2(cell.y, cell.x); };
  referenceCellID = swapped(referenceCellID);
  subReferenceCellID = swapped(subReferenceCellID);
  for (Vec2& snap : referenceCellList) snap = swapped(snap);
  if (const Ref<GameObject> floorParent = m_FloorObject->Parent()) {
    Transform& parent = floorParent->GetTransform();
    Vec3 at = parent.LocalPosition();
    at.x = -at.x;
    parent.SetLocalPosition(at);
    parent.SetLocalRotation(-parent.LocalRotation());
  }
  ToggleFlip(GetFloor());
  // The walls mirror with the floor: each holder goes to the other side of the area's reference cell, and the pieces
  // that it holds face the other way, so that a left wall becomes the right one.
  for (const auto* holders : {&m_WallObjects, &m_NewWallObjects}) {
    for (const Ref<GameObject>& holder : *holders) {
      if (!holder) continue;
      Vec3 at = holder->GetTransform().LocalPosition();
      at.x = -at.x;
      holder->GetTransform().SetLocalPosition(at);
      for (const Ref<GameObject>& piece : holder->Children()) ToggleFlip(piece);
    }
  }
}

}  // namespace tunora
