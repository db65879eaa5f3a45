/*
 * Collects the sprite parts below its object once, then after every animation step carries the
 * values that clips wrote into them over to picture, rotation and flip. For a chibi figure the
 * collecting waits for a call of Initialize.
 */
#include "presentation/chibi/motion_parts_controller.h"

namespace tunora {

DESCRIBE(MotionPartsController) { FIELDS(m_IsChibiChara); }

void MotionPartsController::OnEnable() {
  if (!m_IsChibiChara && !m_isInitialized) Initialize();
}

void MotionPartsController::Initialize() {
  m_isInitialized = true;
  m_PartDitectors.clear();
  GetPartDitectors(Owner(), m_PartDitectors);
  for (const auto& part : m_PartDitectors) part->Initialize();
}

void MotionPartsController::GetPartDitectors(const GameObject& object, Parts& parts) {
  for (const Ref<GameObject>& child : object.Children()) {
    // A child with its own controller is left out with everything below it, or two controllers
    // would apply the same parts.
    if (child->GetComponent<MotionPartsController>()) continue;
    const auto part = child->GetComponent<ConvertOrvex2D::PartDitector>();
    if (part && std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    GetPartDitectors(*child, parts);
  }
}

void MotionPartsController::OnLateUpdate() {
  for (const auto& part : m_PartDitectors) {
    if (!part) continue;
    part->SwapCell(false);
    part->SetLocalEulerAngles();
    part->SetFlip();
  }
}

}  // namespace tunora
