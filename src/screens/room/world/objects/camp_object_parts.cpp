/*
 * Turns, colours, layers and animates one drawn part. OnCreate keeps a copy of the keep-out area
 * as set up and looks for an animator; Rotate works from that copy, and the animation calls do
 * nothing while no animator was found. State names are put together from a side letter and a
 * suffix, as in "L_Start".
 */
#include "screens/room/world/objects/camp_object_parts.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "screens/room/common/camp_depth.h"

namespace tunora {
namespace {

constexpr float FLOOR_PARTS_Z = -15;    // world units
constexpr float FIXED_TIME_RANGE = 10;  // seconds

std::string Side(bool left) { return left ? "L" : "R"; }

}  // namespace

DESCRIBE(CampObjectParts) { FIELDS(m_IsFloorParts, m_KeepOutAreaSize, m_KeepOutAreaOffset, m_SpriteRendererList); }

void CampObjectParts::OnCreate() {
  m_DefaultKeepOutAreaSize = m_KeepOutAreaSize;
  m_DefaultKeepOutAreaOffset = m_KeepOutAreaOffset;
  if (Owner().ChildCount() > 0) {
    // The part's own animator comes before its first child's. A part without children is not
    // searched at all, so it stays still even with an animator of its own.
    m_ObjectAnimator = GetComponent<Animator>();
    if (!m_ObjectAnimator) m_ObjectAnimator = Owner().Child(0).GetComponent<Animator>();
  }
}

void CampObjectParts::Rotate(bool rotate) {
  // Starts from the stored defaults, so repeated calls don't add up: a 3 × 1 area becomes 1 × 3
  // and stays so on a second mirrored call.
  m_KeepOutAreaSize = rotate ? Vec2(m_DefaultKeepOutAreaSize.y, m_DefaultKeepOutAreaSize.x) : m_DefaultKeepOutAreaSize;
  m_KeepOutAreaOffset =
      rotate ? Vec2(m_DefaultKeepOutAreaOffset.y, m_DefaultKeepOutAreaOffset.x) : m_DefaultKeepOutAreaOffset;
}

void CampObjectParts::ChangePartsColor(const Color& color) {
  // A renderer on the part itself takes the colour alone; the list is then left untouched.
  if (const auto own = GetComponent<SpriteRenderer>()) {
    own->SetColor(color);
    return;
  }
  for (const auto& renderer : m_SpriteRendererList) {
    if (renderer) renderer->SetColor(color);
  }
}

void CampObjectParts::SetWeightPos(int weight, float defaultZ) {
  Vec3 position = GetTransform().WorldPosition();
  // Weight 5 with a default z of -1 gives CAMP_Z_LIMIT + 49. Floor parts ignore both values.
  position.z = m_IsFloorParts ? FLOOR_PARTS_Z : weight * 10 + CAMP_Z_LIMIT + defaultZ;
  GetTransform().SetWorldPosition(position);
}

void CampObjectParts::Play(const std::string& state) {
  if (m_ObjectAnimator) m_ObjectAnimator->Play(state);
}

void CampObjectParts::StartAnimation(bool left, int pattern) {
  if (!m_ObjectAnimator) return;
  // A negative pattern keeps the one that the animator already has.
  if (pattern >= 0) m_ObjectAnimator->SetFloat("pattern", static_cast<float>(pattern));
  Play(Side(left) + "_Start");
}

void CampObjectParts::StartFixeTimeAnimation(bool left) {
  if (!m_ObjectAnimator) return;
  m_ObjectAnimator->PlayFromSeconds(Side(left) + "_Random", Random::Range(0.0f, FIXED_TIME_RANGE));
}

void CampObjectParts::StartRandamIdleAnimation(bool left, int max_pattern) {
  if (!m_ObjectAnimator) return;
  const int pattern = max_pattern > 1 ? Random::Range(0, max_pattern) : 0;
  m_ObjectAnimator->SetFloat("pattern", static_cast<float>(pattern));
  Play(Side(left) + "_Random");
}

void CampObjectParts::ResetAnimation() { Play("NONE"); }

void CampObjectParts::EndAnimation() { Play("END"); }

}  // namespace tunora
