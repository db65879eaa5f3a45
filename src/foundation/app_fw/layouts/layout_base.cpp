/*
 * Measures each inset from the offsets that Setup last recorded, so a rectangle changed elsewhere
 * needs another Setup first.
 */
#include "foundation/app_fw/layouts/layout_base.h"

namespace tunora::AppFw {

DESCRIBE(LayoutBase) {}

void LayoutBase::Setup() {
  m_offsetMin = GetTransform().OffsetMin();
  m_offsetMax = GetTransform().OffsetMax();
}

void LayoutBase::SetOffsetUDLR(float up, float down, float left, float right) {
  GetTransform().SetOffsets(m_offsetMin + Vec2(left, down), m_offsetMax - Vec2(right, up));
}

}  // namespace tunora::AppFw
