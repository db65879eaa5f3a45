/*
 * Runs a piece placed in the room: its turning, its position on floor or walls, its draw depth,
 * its animations, and the props it lends to figures. The turn state selects the current parts
 * group and the side whose action cells are used, and nearly everything else goes through that
 * choice. Moves clamp the piece to its area or the grid, place it on a cell node, store the
 * reference cell and, on the floor, derive the depth from that cell. Field lookups come through
 * optional callbacks, so a callback that isn't set skips its step. Figure actions collect props
 * under a key made from the figure's code and return them under the same key.
 */
#include "screens/room/world/objects/camp_object.h"

#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/input/collider.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_sound.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_attach_manager.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"

namespace tunora {
namespace {

using RotatePattern = CampObject::RotatePattern;

// Cells along each side of the field: the limit for moves not held to one area, and the fixed
// coordinate of pieces on a wall.
constexpr int GRID = 24;
const Color WHITE{1, 1, 1, 1};
/// The debug aid's mark stands this far in front of its action cell, world units.
constexpr float DEBUG_MARKER_Z = 4100;

/// Keeps a coordinate and the size from it within [min, max]: the far end first, then the near end, then 0.
float Clamp(float coordinate, float size, int min, int max) {
  // The size loses its fraction first. On a range of 0 to 24, a piece 4 long at 22 would reach 26
  // and is pulled back to 20; one at -3 goes to 0.
  const int whole = static_cast<int>(size);
  if (coordinate + whole > max) {
    coordinate = static_cast<float>(max - whole);
  } else if (coordinate < min) {
    coordinate = static_cast<float>(min);
  }
  return std::max(coordinate, 0.0f);
}

/// "chara_" and the figure code in four digits.
std::string FigureKey(const CampChibiChara& chara) {
  // A figure without a body gets "chara_0000". Lending and returning both build their key here, so
  // they match as long as the body and its code stay the same.
  const Ref<ChibiCharaBase>& body = chara.ChibiCharaBaseData();
  return fmt::format("chara_{:04}", body ? body->ChibiCharaCode() : 0);
}

}  // namespace

DESCRIBE(CampObject) {
  FIELDS(m_IsPartitionObject, m_IsWallObject, m_PositionAdjust, m_ObjectPratsGroup, m_NormalActionCells,
         m_ReverceActionCells, m_AttachManager, m_AnimationType, m_AnimationPattern, m_SoundDirector, m_ObjectGrowth,
         m_ObjectPresentBox, m_UseDefaultPopupCollider);
}
DESCRIBE(CampObjectEX) {}

// Turns a footprint about its middle and gives its new reference cell. `size` is the footprint
// before the turn. A 4 × 2 piece at (10, 10) has hx 1 and hy 0 and goes to (11, 9); as 2 × 4 it
// still has its centre at (12, 11).
Vec2 CampObject::RotatedReferenceCell(Vec2 cell, Vec2 size, RotatePattern before, RotatePattern after) {
  const int hx = static_cast<int>(size.x) / 2 - 1;
  const int hy = static_cast<int>(size.y) / 2 - 1;
  Vec2 correction{};
  // The corrections of a full circle, (0, 1), (1, -1) and (-1, 0), add up to zero, so four quarter
  // turns bring a piece back to its first cell. Changing one alone would make it creep with each
  // circle.
  if (after == RotatePattern::ROTATE_270) {
    correction = {1, -1};
  } else if (after == RotatePattern::ROTATE_180) {
    correction = {0, 1};
  } else if (after == RotatePattern::ROTATE_0 && before == RotatePattern::ROTATE_270) {
    correction = {-1, 0};
  }
  return {cell.x + hx - hy + correction.x, cell.y + hy - hx + correction.y};
}

void CampObject::OnCreate() { AwakeFunc(); }
void CampObject::OnStart() { StartFunc(); }
void CampObject::OnUpdate() { UpdateFunc(); }

void CampObject::AwakeFunc() {
  SetRotateState(RotatePattern::ROTATE_0);
  m_BeforeSettedRotateState = RotatePattern::ROTATE_270;
  for (const auto& group : m_ObjectPratsGroup) {
    if (group) group->InitDefaultPos();
  }
  // Two groups mean separate pictures for the two facings, so the piece swaps groups when it turns
  // instead of mirroring one.
  if (m_ObjectPratsGroup.size() >= 2) m_IsMirroringObject = false;
  IsMine = false;
}

// Props for "all" are collected before an idle animation starts. For RANDOM_ANIMATION the pattern
// field is the highest pattern to choose from, not a fixed choice.
void CampObject::StartFunc() {
  CheckAttach("all", "", false);
  switch (m_AnimationType) {
    case AnimationType::RANDOM_ANIMATION: StartRandamIdleAnimation(m_AnimationPattern); break;
    case AnimationType::RANDOM_IDLING_TIMING: StartFixedTimeAnimation(); break;
    case AnimationType::DEFAULT_OR_NONE: break;
  }
}

void CampObject::UpdateFunc() {
  // While dragged, the piece follows the cell under the finger; with no cell there it stays where
  // it is.
  if (!bDragMode || !m_field.cellUnderFinger) return;
  if (const std::optional<Vec2> cell = m_field.cellUnderFinger()) MovePosition(*cell, true);
}

void CampObject::SetRotateState(RotatePattern rotate) { m_RotateState = rotate; }

// Each quarter turn flips this answer, which is why two groups and two sets of action cells cover
// four turns.
bool CampObject::FacesLeft() const {
  return m_RotateState == RotatePattern::ROTATE_0 || m_RotateState == RotatePattern::ROTATE_180;
}

// Null when the chosen index has no group, so callers test the result. The answer changes with a
// turn and shouldn't be kept across one.
Ref<CampObjectPartsGroup> CampObject::GetCurrentGroup() const {
  const size_t index = !m_IsMirroringObject && !FacesLeft() ? 1 : 0;
  return index < m_ObjectPratsGroup.size() ? m_ObjectPratsGroup[index] : nullptr;
}

// Takes one step round. Ordinary pieces go back and forth between 0 and 90; partitions go through
// all four turns. With `viewer` set, the picture and footprint turn but the piece isn't moved to
// its new cell.
void CampObject::Rotate(bool viewer) {
  const RotatePattern before = m_RotateState;
  RotatePattern after = before;
  bool swapped = false;
  switch (before) {
    case RotatePattern::ROTATE_0:
      after = RotatePattern::ROTATE_90;
      swapped = true;
      break;
    case RotatePattern::ROTATE_90:
      after = m_IsPartitionObject ? RotatePattern::ROTATE_180 : RotatePattern::ROTATE_0;
      break;
    case RotatePattern::ROTATE_180:
      after = RotatePattern::ROTATE_270;
      swapped = true;
      break;
    case RotatePattern::ROTATE_270: after = RotatePattern::ROTATE_0; break;
  }
  SetRotateState(after);

  if (m_IsMirroringObject) {
    if (!m_ObjectPratsGroup.empty() && m_ObjectPratsGroup[0]) m_ObjectPratsGroup[0]->Rotate(after);
  } else {
    // Both groups are flipped, which shows the right one as long as exactly one was active before.
    for (size_t i = 0; i < 2 && i < m_ObjectPratsGroup.size(); ++i) {
      if (m_ObjectPratsGroup[i]) m_ObjectPratsGroup[i]->SetActive(!m_ObjectPratsGroup[i]->IsActiveSelf());
    }
  }
  // The new state is already set, so the colour goes to the group now shown.
  ChangeImageColor(WHITE);

  // This needs the footprint from before the turn, so it comes before the size is changed. The new
  // size is taken from the default one, so repeated turns can't mix up the sides.
  const Vec2 cell = RotatedReferenceCell(referenceCellID, m_OccupancyAreaSize, before, after);
  m_OccupancyAreaSize =
      swapped ? Vec2(m_DefaultOccupancyAreaSize.y, m_DefaultOccupancyAreaSize.x) : m_DefaultOccupancyAreaSize;
  if (!viewer) MovePosition(cell, true);
}

void CampObject::Rotate(RotatePattern rotate) {
  // Asking for the present turn must stop here: the step below would end in the same state but
  // swap the shown group of a piece that has two.
  if (rotate == m_RotateState) return;
  // One step on from the turn before the one asked for.
  switch (rotate) {
    case RotatePattern::ROTATE_0: SetRotateState(RotatePattern::ROTATE_270); break;
    case RotatePattern::ROTATE_90: SetRotateState(RotatePattern::ROTATE_0); break;
    case RotatePattern::ROTATE_180: SetRotateState(RotatePattern::ROTATE_90); break;
    case RotatePattern::ROTATE_270: SetRotateState(RotatePattern::ROTATE_180); break;
  }
  Rotate(false);
}

void CampObject::ChangeImageColor(const Color& color) {
  if (const auto group = GetCurrentGroup()) group->ChangePartsColor(color);
}

void CampObject::SetCollisionState(bool active) {
  if (const auto collider = GetComponent<PolygonCollider>()) collider->SetEnabled(active);
}

// Sizes and offsets both come from the current group, so read them together and again after a
// turn. Without a group both lists are empty.
std::vector<Vec2> CampObject::GetKeepOutAreaSizes() const {
  const auto group = GetCurrentGroup();
  return group ? group->GetKeepOutAreaSizes() : std::vector<Vec2>();
}

std::vector<Vec2> CampObject::GetKeepOutAreaOffsets() const {
  const auto group = GetCurrentGroup();
  return group ? group->GetKeepOutAreaOffsets() : std::vector<Vec2>();
}

Ref<GameObject> CampObject::GetActionCellParent() const { return GetActionCellParent(!FacesLeft()); }

Ref<GameObject> CampObject::GetActionCellParent(bool reverse) const {
  return reverse ? m_ReverceActionCells : m_NormalActionCells;
}

bool CampObject::AddActionCell(const Ref<CampObjectActionCell>& action, bool reverce) {
  const Ref<GameObject> parent = GetActionCellParent(reverce);
  if (!parent || !action) return false;
  // The local position is read before the change of parent and written back after it, so the cell
  // keeps the same offset under its new parent.
  const Vec3 at = action->GetTransform().LocalPosition();
  action->Owner().SetParent(parent);
  action->GetTransform().SetLocalPosition(at);
  return true;
}

void CampObject::CreateDebugActionCell(const Ref<GameObject>& cellObject, const Ref<CampObjectManager>& manager) {
  if (!cellObject) return;
  for (const bool reverse : {false, true}) {
    const Ref<GameObject> parent = GetActionCellParent(reverse);
    if (!parent) continue;
    // Numbers start again at 0 for each side and count only children that are action cells.
    int index = 0;
    for (const Ref<GameObject>& child : parent->Children()) {
      const Ref<CampObjectActionCell> cell = child->GetComponent<CampObjectActionCell>();
      if (!cell) continue;
      const Ref<GameObject> marker = cellObject->Clone(child);
      marker->SetActive(true);
      marker->GetTransform().SetLocalPosition(Vec3(0, 0, DEBUG_MARKER_Z));
      if (manager) manager->CreateActionOrder(index, cell);
      ++index;
      if (reverse) child->SetActive(false);
    }
  }
}

// With `isAdjust` the piece stays inside its present area; without it the whole grid is open and
// the area follows the cell. In an area that starts at (8, 0) and measures 8 × 8, a 4 × 2 piece
// sent to (14, 7) lands on (12, 6).
void CampObject::MovePosition(Vec2 cell, bool isAdjust) {
  if (bInField && ParentArea) {
    Vec2 min{0, 0};
    Vec2 max{GRID, GRID};
    if (isAdjust) {
      const Vec2 reference = ParentArea->ReferenceCellID();
      min = {static_cast<int>(reference.x), static_cast<int>(reference.y)};
      const Vec2 size = ParentArea->GetAreaSize();
      max = min + Vec2(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    cell.x = Clamp(cell.x, m_OccupancyAreaSize.x, static_cast<int>(min.x), static_cast<int>(max.x));
    cell.y = Clamp(cell.y, m_OccupancyAreaSize.y, static_cast<int>(min.y), static_cast<int>(max.y));
    // The area is looked up with the clamped cell, and an empty answer keeps the old one.
    if (!isAdjust && m_field.area) {
      if (auto area = m_field.area(cell)) ParentArea = std::move(area);
    }
    if (const auto node = m_field.cell ? m_field.cell(cell) : nullptr) {
      const Vec3 at = node->GetTransform().WorldPosition();
      GetTransform().SetWorldPosition({at.x, at.y, CAMP_Z_LIMIT});
    }
    for (const auto& group : m_ObjectPratsGroup) {
      if (group) group->GetTransform().SetLocalPosition(Vec3());
    }
    // Stored even when no node was found for the cell, so the logical position can change while
    // the picture stays put.
    referenceCellID = cell;
  } else if (const std::optional<Vec3> at = m_field.touch ? m_field.touch() : std::nullopt) {
    GetTransform().SetWorldPosition({at->x, at->y, CAMP_Z_LIMIT});
  }
  // Comes after the groups' local positions are zeroed; the other way round, the zeroing would
  // wipe out the default position.
  if (const auto group = GetCurrentGroup()) group->SetDefaultPos();
  // On its cells it is drawn in depth order with the pieces about it, in hand as well as placed: behind what stands
  // in front of it, over what stands behind.
  if (bInField && ParentArea && m_field.weights) {
    // Depth is worked out from the reference cell, so this must follow its update. It also
    // replaces the z set above.
    if (const std::vector<int>* weights = m_field.weights()) SetZPosition(*weights);
  }
}

void CampObject::MoveWallPosition(bool right, Vec2 cell) {
  if (bInField && ParentArea) {
    const Vec2 reference = ParentArea->ReferenceCellID();
    const Vec2 size = ParentArea->GetAreaSize();
    // The right wall runs along x and the other along y. Only that coordinate is clamped.
    const int axis = right ? 0 : 1;
    const int min = static_cast<int>(reference[axis]);
    const int max = static_cast<int>(size[axis] + static_cast<float>(min));
    const float along = Clamp(cell[axis], m_OccupancyAreaSize[axis], min, max);
    if (const auto wall = m_field.wall ? m_field.wall(right, static_cast<int>(along)) : nullptr) {
      const Vec3 at = wall->GetTransform().WorldPosition();
      GetTransform().SetWorldPosition({at.x, at.y, CAMP_Z_LIMIT});
    }
    for (const auto& group : m_ObjectPratsGroup) {
      if (group) group->GetTransform().SetLocalPosition(Vec3());
    }
    const float x = right ? along : cell.x;
    const float y = right ? cell.y : along;
    // The wall is found by `right`, but the stored cell goes by the facing. A piece 4 long sent to
    // x 14 on the right wall, in an area from 8 to 16, is held at 12 and, facing left, stored as
    // (12, 24).
    referenceCellID = FacesLeft() ? Vec2(x, GRID) : Vec2(GRID, y);
  } else if (const std::optional<Vec3> at = m_field.touch ? m_field.touch() : std::nullopt) {
    GetTransform().SetWorldPosition({at->x, at->y, CAMP_Z_LIMIT});
  }
  if (const auto group = GetCurrentGroup()) group->SetDefaultPos();
}

// The piece itself goes to z 0 and its group takes its depth from the weights. This comes before
// the action cells are placed, as moving the parent later would shift their world z too.
void CampObject::SetZPosition(const std::vector<int>& weightMap) {
  Vec3 position = GetTransform().WorldPosition();
  position.z = 0;
  GetTransform().SetWorldPosition(position);
  if (const auto group = GetCurrentGroup()) posWeight = group->SetWeightPos(referenceCellID, weightMap);
  for (const auto& cells : {m_NormalActionCells, m_ReverceActionCells}) {
    if (!cells || cells->ChildCount() == 0) continue;
    Vec3 at = cells->GetTransform().WorldPosition();
    // Ten units of depth per weight: a weight of 7 puts the cells at CAMP_Z_LIMIT + 70. Both sides
    // are set, so a later turn finds its cells in place.
    at.z = CAMP_Z_LIMIT + posWeight * 10;
    cells->GetTransform().SetWorldPosition(at);
  }
}

void CampObject::CheckAttach(const std::string& chara_code, const std::string& clipName, bool ramdom) {
  if (m_AttachManager) m_lending.Collect(*m_AttachManager, chara_code, clipName, ramdom);
}

void CampObject::ResetState() {
  if (const auto group = GetCurrentGroup()) group->ResetAnimation();
  m_lending.ReturnAll(m_AttachManager);
  // Only the cells of the present facing are cleared, so a reset must come before a turn, not
  // after it. Each user is broken off through the controller before the cell resets it.
  if (const Ref<GameObject> cells = GetActionCellParent()) {
    for (const Ref<GameObject>& child : cells->Children()) {
      const Ref<CampObjectActionCell> cell = child->GetComponent<CampObjectActionCell>();
      if (!cell) continue;
      if (auto* controller = cell->Controller()) controller->BreakOffUser();
      cell->ResetController();
    }
  }
  if (m_SoundDirector) m_SoundDirector->StopAllSE();
}

void CampObject::StartChibiCharaAction(const Ref<CampChibiChara>& chara, const std::string& clipName, int pattern) {
  if (!chara) return;
  const bool left = FacesLeft();
  StartAnimation(pattern);
  const std::string key = FigureKey(*chara);
  // Props are collected for this figure and clip before they are lent under the same key.
  CheckAttach(key, clipName, false);
  m_lending.Lend(chara, key, left);
}

void CampObject::EndChibiCharaAction(const Ref<CampChibiChara>& chara) {
  // Figures that carry nothing are passed over. The piece's own animation goes on until
  // EndAnimation is called.
  if (!chara || !chara->HasAttach()) return;
  m_lending.Return(chara, FigureKey(*chara), m_AttachManager);
}

void CampObject::StartAnimation(int pattern) {
  if (const auto group = GetCurrentGroup()) group->StartAnimation(FacesLeft(), pattern);
}

void CampObject::StartFixedTimeAnimation() {
  if (const auto group = GetCurrentGroup()) group->StartFixedTimeAnimation(FacesLeft());
}

void CampObject::StartRandamIdleAnimation(int max_pattern) {
  if (const auto group = GetCurrentGroup()) group->StartRandamIdleAnimation(FacesLeft(), max_pattern);
}

void CampObject::EndAnimation() {
  if (const auto group = GetCurrentGroup()) group->EndAnimation();
}

void CampObject::SetGrowthData(Shared<CampDTO> camp, const CampObjectPopupMakers& popups, Shared<bool> collecting) {
  // Components not set by the layout are looked up on the object. The present box is looked up
  // even when the piece has no growth, as that check comes after.
  if (!m_ObjectGrowth) m_ObjectGrowth = GetComponent<CampObjectGrowthBase>();
  if (!m_ObjectPresentBox) m_ObjectPresentBox = GetComponent<CampObjectPresentBox>();
  if (!m_ObjectGrowth) return;
  // The callbacks hold a Ref and test it, so they answer null once the piece has gone. Group and
  // record are fetched at each call, since a turn or new data may change them after this setup.
  const Ref<CampObject> self(this);
  CampObjectGrowthBase::Parent object;
  object.data = m_ObjectData;
  object.camp = std::move(camp);
  object.record = [self] { return self ? self->ObjectData() : nullptr; };
  object.size = ObjectOccupancySize();
  object.currentGroup = [self] { return self ? self->GetCurrentGroup() : nullptr; };
  object.giveTouchShape = PopupTouchShape();
  object.makePopup = popups.levelUp;
  object.makeItemPopup = popups.items;
  object.collecting = std::move(collecting);
  m_ObjectGrowth->Initialize(std::move(object), {});
}

Ref<CampObjectLevelupPopup> CampObject::LevelupPopup() const {
  return m_ObjectGrowth ? m_ObjectGrowth->Popup() : nullptr;
}

Ref<CampObjectTimeLimitReceive> CampObject::TimeLimitReceive() const {
  return GetComponent<CampObjectTimeLimitReceive>();
}

Action<Ref<GameObject>, Vec2> CampObject::PopupTouchShape() const {
  // An empty action stands for the default collider, so GiveTouchShape isn't bound then.
  if (m_UseDefaultPopupCollider) return {};
  return Bind(this, &CampObject::GiveTouchShape);
}

void CampObject::GiveTouchShape(const Ref<GameObject>& node, Vec2 offset) const {
  if (!node) return;
  // The old shapes go first and at once, so they can't add to the new one. They go even when the
  // piece has no group or no enabled polygon, and the node is then left without a circle or
  // polygon shape.
  for (const auto& circle : node->GetComponents<CircleCollider>()) circle->RemoveComponentImmediate();
  for (const auto& polygon : node->GetComponents<PolygonCollider>()) polygon->RemoveComponentImmediate();
  const Ref<CampObjectPartsGroup> group = GetCurrentGroup();
  if (!group) return;
  for (const auto& polygon : group->GetObject()->GetComponents<PolygonCollider>()) {
    // The first enabled polygon is copied and the rest are ignored. Its points are taken over, but
    // the offset is the caller's, not the polygon's own.
    if (!polygon->IsEnabled()) continue;
    const auto shape = node->AddComponent<PolygonCollider>();
    shape->SetPoints(polygon->Points());
    shape->SetOffset(offset);
    return;
  }
}

}  // namespace tunora
