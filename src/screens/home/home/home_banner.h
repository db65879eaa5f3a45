#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
}

namespace tunora {

class BannerDTO;

/// One banner picture, which leads to a scene, an announcement or a web page.
class HomeBanner : public UIBasePage {
  COMPONENT(HomeBanner, UIBasePage);

 public:
  /// The banner's pack must be loaded.
  void SetData(Shared<BannerDTO> banner);
  const Shared<BannerDTO>& Banner() const { return m_BannerDTO; }
  void onClick();

 protected:
  virtual std::string TextureFileName() const;

 private:
  Ref<RawImage> m_BannerTex;
  Shared<BannerDTO> m_BannerDTO;
};

}  // namespace tunora
