/*
 * Passes each order for a room object's look on to its parts and places them in the room.
 * InitDefaultPos stores the parts' local places, and SetDefaultPos later puts them back, so it
 * does nothing to the parts before that. Rotate only notes whether the turn needs the offset;
 * SetDefaultPos applies it. Lists are matched by index with m_ObjectParts, whose empty slots are
 * skipped or stand as zero.
 */
#include "screens/room/world/objects/camp_object_parts_group.h"

#include "engine/input/collider.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/objects/camp_object_parts.h"

namespace tunora {
namespace {

constexpr float FLOOR_PARTS_Z = -15;  // world units
constexpr int NO_WEIGHT = 1000;
constexpr int GRID = 24;

}  // namespace

DESCRIBE(CampObjectPartsGroup) { FIELDS(m_ObjectParts, m_RotateOffset); }

void CampObjectPartsGroup::OnCreate() { m_ObjectCollider = GetComponent<Collider>(); }

void CampObjectPartsGroup::Rotate(CampObjectRotate rotate) {
  bool mirrored = false;
  // The turns differ in two flags: 90 and 270 mirror the group, 180 and 270 ask for the rotate
  // offset. The offset shows only after the next SetDefaultPos.
  switch (rotate) {
    case CampObjectRotate::ROTATE_0: m_needRotateOffset = false; break;
    case CampObjectRotate::ROTATE_90:
      m_needRotateOffset = false;
      mirrored = true;
      break;
    case CampObjectRotate::ROTATE_180: m_needRotateOffset = true; break;
    case CampObjectRotate::ROTATE_270:
      m_needRotateOffset = true;
      mirrored = true;
      break;
  }
  for (const auto& part : m_ObjectParts) {
    if (part) part->Rotate(mirrored);
  }
  Vec3 scale = GetTransform().LocalScale();
  // Mirroring sets the x scale to exactly 1 or -1, so a repeated turn doesn't flip the group back;
  // y and z keep their scale.
  scale.x = mirrored ? -1 : 1;
  GetTransform().SetLocalScale(scale);
}

void CampObjectPartsGroup::ChangePartsColor(const Color& color) {
  for (const auto& part : m_ObjectParts) {
    if (part) part->ChangePartsColor(color);
  }
}

std::vector<Vec2> CampObjectPartsGroup::GetKeepOutAreaSizes() const {
  std::vector<Vec2> sizes;
  // An empty slot still adds a zero size, which keeps the result in step with the parts' indexes.
  for (const auto& part : m_ObjectParts) sizes.push_back(part ? part->KeepOutAreaSize() : Vec2());
  return sizes;
}

std::vector<Vec2> CampObjectPartsGroup::GetKeepOutAreaOffsets() const {
  std::vector<Vec2> offsets;
  for (const auto& part : m_ObjectParts) offsets.push_back(part ? part->KeepOutAreaOffset() : Vec2());
  return offsets;
}

void CampObjectPartsGroup::InitDefaultPos() {
  // Appends without clearing, so the indexes match the parts after a single call. An empty slot
  // stores zero to hold its place.
  for (const auto& part : m_ObjectParts)
    m_DefaultPartsPos.push_back(part ? part->GetTransform().LocalPosition() : Vec3());
}

Vec3 CampObjectPartsGroup::GetDefaultPartsPos(int index) const {
  return index >= 0 && index < std::ssize(m_DefaultPartsPos) ? m_DefaultPartsPos[index] : Vec3();
}

void CampObjectPartsGroup::ChangeDefaultPos(int index, Vec3 pos) {
  if (index >= 0 && index < std::ssize(m_DefaultPartsPos)) m_DefaultPartsPos[index] = pos;
}

void CampObjectPartsGroup::SetDefaultPos() {
  // The collider moves by the same offset as the pictures, so that taps land where the object is
  // drawn.
  if (m_ObjectCollider) m_ObjectCollider->SetOffset(m_needRotateOffset ? Vec2(m_RotateOffset) : Vec2());
  for (int i = 0; i < std::ssize(m_DefaultPartsPos) && i < std::ssize(m_ObjectParts); ++i) {
    if (!m_ObjectParts[i]) continue;
    m_ObjectParts[i]->GetTransform().SetLocalPosition(m_DefaultPartsPos[i] +
                                                      (m_needRotateOffset ? m_RotateOffset : Vec3()));
  }
}

int CampObjectPartsGroup::SetWeightPos(Vec2 refID, const std::vector<int>& weightMap) {
  const auto weightAt = [&](const Ref<CampObjectParts>& part) {
    const Vec2 cell = refID + part->KeepOutAreaOffset();
    // The cell is taken at the part's present keep-out offset, so the group must be turned first.
    // Reference cell (3, 4) with offset (1, 0) gives (4, 4) and index 4 · 24 + 4 = 100. An index
    // outside the map counts as 1000.
    const int index = static_cast<int>(cell.x) * GRID + static_cast<int>(cell.y);
    return index >= 0 && index < std::ssize(weightMap) ? weightMap[index] : NO_WEIGHT;
  };
  int weight = NO_WEIGHT;
  bool hasFloorParts = false;
  for (const auto& part : m_ObjectParts) {
    if (!part) continue;
    weight = std::min(weight, weightAt(part));
    hasFloorParts = hasFloorParts || part->IsFloorParts();
  }
  Vec3 position = GetTransform().WorldPosition();
  // One floor part is enough to lay the whole group at the floor's depth. Otherwise the least
  // weight decides: weight 7 gives 70 + CAMP_Z_LIMIT.
  position.z = hasFloorParts ? FLOOR_PARTS_Z : weight * 10 + CAMP_Z_LIMIT;
  GetTransform().SetWorldPosition(position);
  // The parts get their world depth after the group, since moving the group later would carry
  // along the parts that hang under it. Each uses its own weight, not the group's least, plus its
  // stored local z.
  for (int i = 0; i < std::ssize(m_ObjectParts); ++i) {
    if (m_ObjectParts[i]) m_ObjectParts[i]->SetWeightPos(weightAt(m_ObjectParts[i]), GetDefaultPartsPos(i).z);
  }
  return weight;
}

void CampObjectPartsGroup::StartAnimation(bool left, int pattern) {
  for (const auto& part : m_ObjectParts) {
    if (part) part->StartAnimation(left, pattern);
  }
}

void CampObjectPartsGroup::StartFixedTimeAnimation(bool left) {
  for (const auto& part : m_ObjectParts) {
    if (part) part->StartFixeTimeAnimation(left);
  }
}

void CampObjectPartsGroup::StartRandamIdleAnimation(bool left, int max_pattern) {
  for (const auto& part : m_ObjectParts) {
    if (part) part->StartRandamIdleAnimation(left, max_pattern);
  }
}

void CampObjectPartsGroup::ResetAnimation() {
  for (const auto& part : m_ObjectParts) {
    if (part) part->ResetAnimation();
  }
}

void CampObjectPartsGroup::EndAnimation() {
  for (const auto& part : m_ObjectParts) {
    if (part) part->EndAnimation();
  }
}

}  // namespace tunora
