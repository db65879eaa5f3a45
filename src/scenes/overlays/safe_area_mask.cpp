/*
 * Sizes the bars at the left, right and bottom from the safe area's rectangle, and switches m_mask
 * on or off.
 */
#include "scenes/overlays/safe_area_mask.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen.h"

namespace tunora {

DESCRIBE(SafeAreaMask) { REQUIRED_FIELDS(m_bg, m_mask, m_left, m_right, m_bottom); }

void SafeAreaMask::SetSafeArea(const Rect& safeArea, bool isEnabled) {
  m_mask->SetActive(isEnabled);
  // When disabled, the bars keep their last sizes and m_bg stays as it was.
  if (!isEnabled) return;
  m_left->SetSizeDelta({safeArea.min.x, Screen::Height()});
  m_right->SetSizeDelta({safeArea.min.x, Screen::Height()});
  m_bottom->SetSizeDelta({safeArea.size.x, safeArea.min.y});
  m_bg->SetActive(false);
}

}  // namespace tunora
