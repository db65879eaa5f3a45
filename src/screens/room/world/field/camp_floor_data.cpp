/*
 * Moves a floor's icon with the finger from StartDrag until the release, then hides it and raises
 * m_IsSet, which stays up until the setter or the next StartDrag clears it.
 */
#include "screens/room/world/field/camp_floor_data.h"

#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"

namespace tunora {

DESCRIBE(CampFloorData) {}

void CampFloorData::Initialize(Shared<Texture> iconTexture, Ref<CommonInput> input) {
  m_Texture = std::move(iconTexture);
  m_CommonInput = std::move(input);
}

void CampFloorData::StartDrag() {
  m_IsDrag = true;
  m_IsSet = false;
  SetActive(true);
  const Vec3 at = CommonInput::GetTapPosition_World(0);
  GetTransform().SetLocalPosition(Vec3(at.x, at.y, 10));
}

void CampFloorData::OnUpdate() {
  if (!m_IsDrag || !m_CommonInput) return;
  // A frame with neither a drag nor a release leaves the icon in hand.
  if (m_CommonInput->IsDrag()) {
    const Vec3 at = CommonInput::GetTapPosition_World(0);
    GetTransform().SetLocalPosition(Vec3(at.x, at.y, CAMP_Z_LIMIT));
  } else if (m_CommonInput->IsRelease(0)) {
    m_IsDrag = false;
    SetActive(false);
    m_IsSet = true;
  }
}

}  // namespace tunora
