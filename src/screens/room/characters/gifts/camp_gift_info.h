/*
 * Declares the page that describes one gift; Initialize has to come before SetGiftData for an icon
 * to appear, since without a builder just the texts are written.
 */
#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class ItemMasterDTO;
class UIIconBuilder;

/// What a gift is.
class CampGiftInfo : public BaseView {
  COMPONENT(CampGiftInfo, BaseView);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  void SetGiftData(const Shared<ItemMasterDTO>& item, Action<> completion);

 private:
  Ref<Text> m_GiftName;
  Ref<GameObject> m_IconNode;
  Ref<Text> m_Description;
  Ref<UIIconBuilder> m_icons;
  Ref<RawImage> m_Icon;
};

}  // namespace tunora
