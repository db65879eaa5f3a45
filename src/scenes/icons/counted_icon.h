#pragma once

#include "scenes/icons/ui_icon.h"
#include "server/master/master_dto.h"

namespace tunora {

/// A square picture with a count, which a negative quantity leaves out.
class CountedIcon : public UIIcon {
  COMPONENT(CountedIcon, UIIcon);

 protected:
  void Show(const std::string& textureName, int quantity, SizeType size);
  /// None keeps the layout's size.
  virtual std::optional<float> MaskSide(SizeType size) const;

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_Text;
  Ref<Transform> m_Mask;
};

}  // namespace tunora
