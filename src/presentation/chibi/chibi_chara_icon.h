#pragma once

#include "engine/graphics/raw_image.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

/// The thumbnail of a chibi figure in one costume.
class ChibiCharaIcon : public UIIcon {
  COMPONENT(ChibiCharaIcon, UIIcon);

 public:
  Shared<Texture> GetTexture() const { return m_Icon->Texture(); }
  /// The code is like "myspace_chibichara_38_0101_0001". The callback runs with or without a picture.
  void SetData(const std::string& iconCode, Action<> callback) { SetData(iconCode, nullptr, std::move(callback)); }
  /// With no binder, from the icon's own.
  void SetData(const std::string& iconCode, const Shared<IAssetsBinder>& binder, Action<> callback);

 private:
  Ref<RawImage> m_Icon;
};

}  // namespace tunora
