/*
 * Marks the piece in hand as settable or refused, and draws the panels of its size beneath it. The
 * piece is asked for through a callback at the time of use and not stored, so what happens depends
 * on who is in hand at that moment. CreateSizeObject replaces the old panels and places the new
 * ones through the move or wall turn, which also lifts the pictures. ChangeObjectColor and
 * SetAlart call each other, and the state of the last tint and of the taken cells decides the
 * alert.
 */
#include "screens/room/world/objects/camp_object_size_marker.h"

#include "engine/graphics/sprite_renderer.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"

namespace tunora {
namespace {

using RotatePattern = CampObject::RotatePattern;

constexpr int GRID = 24;
// The panels: blue where the object can be set, red where it cannot.
const Color ENABLE_PANEL{0, 0, 1, 0.3f};
const Color DISABLE_PANEL{1, 0, 0, 0.3f};
/// In front of the floor and behind every object.
constexpr float SIZE_OBJECT_Z = -13;  // world units
/// How far the pictures of the object in hand rise.
constexpr float PICKUP_LIFT = 20;  // world units

}  // namespace

DESCRIBE(CampObjectSizeMarker) { REQUIRED_FIELDS(m_BaseSizePanel, m_BaseSizeWall); }

Ref<CampObject> CampObjectSizeMarker::InHand() const { return m_objects.inHand ? m_objects.inHand() : nullptr; }

void CampObjectSizeMarker::ChangeObjectColor(const Ref<CampObject>& campObject, bool enable, bool set_alert) {
  // Without an object the tint is skipped, but the set button and the panels still change.
  if (campObject) campObject->ChangeImageColor(enable ? Color::WHITE : CampObject::REFUSED_TINT);
  if (m_objects.setButtonDisabled) m_objects.setButtonDisabled(!enable);
  // Kept before the alert is chosen, because SetAlart reads it.
  m_ObjectEnable = enable;
  // Without panels the call ends here, so no alert is raised even with `set_alert`.
  if (!m_SizeObject) return;
  for (const Ref<GameObject>& panel : m_SizeObject->Children()) {
    if (const auto picture = panel->GetComponent<SpriteRenderer>())
      picture->SetColor(enable ? ENABLE_PANEL : DISABLE_PANEL);
  }
  if (set_alert) SetAlart();
}

void CampObjectSizeMarker::SetAlart() {
  const Ref<CampObject> inHand = InHand();
  if (!inHand || !m_objects.roomFull) return;
  if (m_objects.roomFull()) {
    // A full room refuses the piece even if the caller had just allowed it. The last argument is
    // false so that this call does not come back into SetAlart.
    ChangeObjectColor(inHand, false, false);
    if (m_menu.switchState) m_menu.cellLimitAlert(true);
    return;
  }
  // A wall piece's area is the one at the wall's foot, which the move has found.
  const Ref<CampArea>& area = inHand->ParentArea;
  // The size of the area is checked before the taken cells, so those count only once the piece
  // fits its area.
  if (!area || !area->IsAreaHoldSize(inHand->ObjectOccupancySize())) {
    if (m_menu.switchState) m_menu.objectSetAlert(!m_ObjectEnable, 2, false);
  } else if (m_OccupancyObject) {
    if (m_menu.switchState) m_menu.objectSetAlert(false, 1, false);
  }
}

void CampObjectSizeMarker::CreateSizeObject() {
  // Done before the hand is checked, so there is at most one set of panels and an empty hand
  // leaves none.
  DestroySizeObject();
  const Ref<CampObject> inHand = InHand();
  if (!inHand) return;
  m_SizeObject = GameObject::Create("SizeObject", GetObject());
  ObjectPickupState(true);
  const Vec2 size = inHand->ObjectOccupancySize();
  const bool wall = inHand->IsWallObject();
  const Ref<GameObject>& base = wall ? m_BaseSizeWall : m_BaseSizePanel;
  if (base) {
    if (wall) {
      // A wall piece gets a single row, as long as its x size at ROTATE_0 and its y size
      // otherwise. A width of 3 puts panels at (0, 0), (64, 32) and (128, 64).
      const int width = static_cast<int>(inHand->RotateState() != RotatePattern::ROTATE_0 ? size.y : size.x);
      for (int i = 0; i < width; ++i) {
        const Ref<GameObject> panel = base->Clone(m_SizeObject);
        panel->SetActive(true);
        panel->GetTransform().SetLocalPosition(Vec3(64 * i, 32 * i, 0));
      }
    } else {
      for (int i = 0; i < static_cast<int>(size.x); ++i) {
        for (int j = 0; j < static_cast<int>(size.y); ++j) {
          const Ref<GameObject> panel = base->Clone(m_SizeObject);
          panel->SetActive(true);
          // The cells form a slanted grid: i steps left and up, j right and up. A 2 by 2 piece
          // gets (0, 0), (64, 32), (-64, 32) and (0, 64).
          panel->GetTransform().SetLocalPosition(Vec3(-64 * i + 64 * j, 32 * i + 32 * j, 0));
        }
      }
    }
  }
  const Vec3 at = inHand->GetTransform().WorldPosition();
  if (wall) {
    m_SizeObject->GetTransform().SetLocalScale(Vec3(-1, 1, 1));
    // At ROTATE_0 the row is mirrored, so its second panel lies at -64 instead of 64.
    RotateSizeWall(at, inHand->RotateState() == RotatePattern::ROTATE_0);
  } else {
    MoveSizeObject(at);
  }
  if (m_objects.showGrid) m_objects.showGrid(true, wall);
}

void CampObjectSizeMarker::MoveSizeObject(Vec3 pos) {
  if (!m_SizeObject) return;
  // The depth of `pos` is dropped, so a move cannot bring the panels in front of the objects.
  m_SizeObject->GetTransform().SetWorldPosition(Vec3(pos.x, pos.y, SIZE_OBJECT_Z));
  ObjectPickupState(true);
}

void CampObjectSizeMarker::RotateSizePanel(Vec3 pos) {
  if (!m_SizeObject) return;
  Vec3 scale = m_SizeObject->GetTransform().LocalScale();
  // Flips whatever side is current, so two turns restore it; RotateSizeWall sets the side outright
  // and can be repeated.
  scale.x = -scale.x;
  m_SizeObject->GetTransform().SetLocalScale(scale);
  if (const Ref<CampObject> inHand = InHand()) {
    const Ref<CampObjectPresentBox>& box = inHand->ObjectPresentBox();
    if (const Ref<CampObjectReceiveItemPopup> popup = box ? box->Popup() : nullptr) {
      Vec3 local = popup->GetTransform().LocalPosition();
      // The balloon's offset is mirrored and its scale left alone.
      local.x = -local.x;
      popup->GetTransform().SetLocalPosition(local);
    }
  }
  MoveSizeObject(pos);
}

void CampObjectSizeMarker::RotateSizeWall(Vec3 pos, bool right) {
  if (!m_SizeObject) return;
  Vec3 scale = m_SizeObject->GetTransform().LocalScale();
  scale.x = right ? -1 : 1;
  m_SizeObject->GetTransform().SetLocalScale(scale);
  MoveSizeObject(pos);
}

void CampObjectSizeMarker::DestroySizeObject() {
  if (m_SizeObject) m_SizeObject->Destroy();
  m_SizeObject = nullptr;
  if (m_objects.showGrid) m_objects.showGrid(false, false);
  // Works through the piece in hand: once the hand is empty, just the panels and the grid go.
  ObjectPickupState(false);
}

void CampObjectSizeMarker::ObjectPickupState(bool up) {
  const Ref<CampObject> inHand = InHand();
  if (!inHand) return;
  const bool wall = inHand->IsWallObject();
  // The y of the reference cell tells the walls apart: 24 is the right wall.
  const bool onRightWall = static_cast<int>(inHand->ReferenceCellID().y) == GRID;
  // One group faces both ways; of two, the first faces left and the second right.
  const std::vector<Ref<CampObjectPartsGroup>>& groups = inHand->PartsGroups();
  for (size_t i = 0; i < groups.size(); ++i) {
    if (!groups[i]) continue;
    Vec3 local = groups[i]->GetTransform().LocalPosition();
    if (!up) {
      // Both axes are reset, since a floor piece is lifted along y and a wall piece along x. The
      // offsets are assigned, not added, so lifting twice still gives 20.
      local.x = local.y = 0;
    } else if (!wall) {
      local.y = PICKUP_LIFT;
    } else if (groups.size() >= 2) {
      local.x = i == 0 ? -PICKUP_LIFT : PICKUP_LIFT;
    } else {
      local.x = onRightWall ? -PICKUP_LIFT : PICKUP_LIFT;
    }
    groups[i]->GetTransform().SetLocalPosition(local);
  }
}

}  // namespace tunora
