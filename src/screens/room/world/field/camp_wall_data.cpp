/*
 * Carries a wallpaper's icon under the finger until the touch ends, then hides it and raises
 * m_IsSet for the placement, and picks the template of the wall piece that fits a holder and a
 * side length.
 */
#include "screens/room/world/field/camp_wall_data.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"

namespace tunora {

DESCRIBE(CampWallContent) { FIELDS(m_IsDecoration); }

void CampWallContent::Initialize() { m_SpriteRenderer = Owner().GetComponent<engine::SpriteRenderer>(); }

void CampWallContent::ChangeImageColor(Color color) {
  // Has no effect until Initialize has found a renderer on the node.
  if (m_SpriteRenderer) m_SpriteRenderer->SetColor(color);
}

DESCRIBE(CampWallData) {
  REQUIRED_FIELDS(m_CenterWallName, m_LeftWallNames, m_RightWallNames);
  FIELDS(m_IsDecoration);
}

void CampWallData::Initialize(Shared<engine::Texture> icon, Ref<CommonInput> input) {
  m_Texture = std::move(icon);
  m_CommonInput = std::move(input);
}

void CampWallData::StartDrag() {
  m_IsDrag = true;
  m_IsSet = false;
  Owner().SetActive(true);
  Vec3 at = CommonInput::GetTapPosition_World(0);
  at.z = 10;
  GetTransform().SetWorldPosition(at);
}

void CampWallData::OnUpdate() {
  if (!m_IsDrag) return;
  // An empty touch list counts as letting go too, so the icon cannot stay in hand after its touch
  // has vanished.
  const bool held = engine::Input::TouchCount() > 0 && !engine::Input::Touches()[0].IsOver();
  if (held) {
    Vec3 at = CommonInput::GetTapPosition_World(0);
    at.z = CAMP_Z_LIMIT;
    GetTransform().SetWorldPosition(at);
    return;
  }
  m_IsDrag = false;
  Owner().SetActive(false);
  m_IsSet = true;
}

Ref<CampWallContent> CampWallData::GetWallContent(int wallType, int size) const {
  const auto piece = [&](const std::vector<Ref<CampWallContent>>& pieces) -> Ref<CampWallContent> {
    // A length of 24 gives 24 / 8 = 3, the fourth piece; an index outside the list gives none.
    const int index = Size2Index(size);
    return index >= 0 && index < static_cast<int>(pieces.size()) ? pieces[index] : nullptr;
  };
  switch (wallType) {
    case WALL_CENTER: return m_CenterWallName;
    case WALL_LEFT: return piece(m_LeftWallNames);
    case WALL_RIGHT: return piece(m_RightWallNames);
    default: return nullptr;
  }
}

}  // namespace tunora
