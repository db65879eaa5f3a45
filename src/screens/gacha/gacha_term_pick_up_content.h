#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Image;
}

namespace tunora {

class GachaDTO;
class GachaInfoDTO;
class GachaTermPickUpDTO;
class UIIconBuilder;

/// The top page's page of a term pick-up gacha: its character, its featured cards laid out by their number, each
/// with a drop shadow, and a text logo.
class GachaTermPickUpContent : public BaseView {
  COMPONENT(GachaTermPickUpContent, BaseView);

 public:
  /// How far a card's shadow lies to the right and below it.
  static constexpr float SHADOW_POSITION = 12;  // pixels of the 1280 x 720 canvas
  /// The tilt of the cards of the three-card layout.
  static constexpr float PATTERN2_ROTATION = 8;  // degrees

  void Setup(const Shared<GachaDTO>& gacha, const Ref<UIIconBuilder>& builder, const Shared<IAssetsBinder>& binder);

 private:
  void SetupTargetTextImageFileName(int layoutPattern, const IAssetsBinder& binder);
  void SetupCharaImage(const IAssetsBinder& binder);
  void SetupLayoutPattern();
  void SetupLayoutPattern1();
  void SetupLayoutPattern2();
  void SetupLayoutPattern3();
  void SetupTextLogoImage(const Ref<engine::Image>& logo);
  void CreateCardShadow(const Ref<GameObject>& holder);
  /// The card holders of one layout, as many as there are cards to place.
  template <class Place>
  void PlaceCards(const std::vector<Ref<GameObject>>& holders, Place place);

  Ref<engine::Image> m_charaImage;
  std::vector<Ref<GameObject>> m_layoutPattern1Cards;
  Ref<engine::Image> m_layoutPattern1TextLogo;
  std::vector<Ref<GameObject>> m_layoutPattern2Cards;
  /// The picture of each holder of the second pattern that its card is cut to, by holder.
  std::vector<Ref<GameObject>> m_layoutPattern2Masks;
  Ref<engine::Image> m_layoutPattern2TextLogo;
  std::vector<Ref<GameObject>> m_layoutPattern3Cards;
  Ref<engine::Image> m_layoutPattern3TextLogo;
  Ref<GameObject> m_cardShadows;
  Ref<GameObject> m_cardShadow;

  Shared<GachaInfoDTO> m_gachaInfo;
  Shared<GachaTermPickUpDTO> m_gachaTermPickUp;
  Ref<UIIconBuilder> m_builder;
  std::string m_TextImageFileName;
};

}  // namespace tunora
