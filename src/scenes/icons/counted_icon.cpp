/*
 * Shows an icon's count and picture, and sizes the mask to a square that depends on the size asked
 * for.
 */
#include "scenes/icons/counted_icon.h"

namespace tunora {

DESCRIBE(CountedIcon) { REQUIRED_FIELDS(m_Icon, m_Text, m_Mask); }

void CountedIcon::Show(const std::string& textureName, int quantity, SizeType size) {
  m_Text->SetText(CountText(quantity));
  // Tests whether a side is given, not its value: SIZE_L gives a square of 100, while a size
  // without a case leaves the mask alone.
  if (const auto side = MaskSide(size)) m_Mask->SetSize(Vec2(*side));
  LoadPicture(m_Icon, textureName, Fit::Frame);
}

std::optional<float> CountedIcon::MaskSide(SizeType size) const {
  switch (size) {
    case SizeType::SIZE_M: return 70;
    case SizeType::SIZE_L: return 100;
    case SizeType::SIZE_2L: return 150;
    case SizeType::SIZE_3L: return 250;
    default: return std::nullopt;
  }
}

}  // namespace tunora
