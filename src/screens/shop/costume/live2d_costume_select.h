#pragma once

#include <map>

#include "engine/core/json.h"
#include "records/character/character_master_dto.h"
#include "screens/shop/costume/costume_select.h"

namespace engine {
class RawImage;
class Sprite;
class Texture;
}  // namespace engine

namespace tunora {

class Live2DCostumeSelectNode : public CostumeSelectNode {
  COMPONENT(Live2DCostumeSelectNode, CostumeSelectNode);

 public:
  void Setup(const GameShopListDTO& entry, const Shared<Sprite>& picture, Live2dSizes size);
  Live2dSizes CharaSize() const { return m_CharaSize; }

 private:
  ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const override;

  Ref<Image> m_CharaIcon;
  Live2dSizes m_CharaSize = Live2dSizes::Invalid;
};

/// How large a sample picture is shown for one size class of the 2D models, and at what height.
struct Live2DSample {
  /// Percent of the full size.
  int m_ScaleDownRate = 100;
  float m_PositionY = 0;
  RECORD_FIELDS(m_ScaleDownRate, m_PositionY)
};

/// The 2D-model shop's character page. Its preview is a prepared picture of each character in the costume.
class Live2DCostumeSelect : public CostumeSelect {
  COMPONENT(Live2DCostumeSelect, CostumeSelect);

 public:
  static constexpr char AssetsBinderKeyName[] = "Live2DCostumeSelect";
  static constexpr char SampleTextureAssetBundleFormat[] = "contents/game_shop/live2d_costume_shop/{0}.orvex3d";
  static constexpr char SampleTexturePathFormat[] = "contents/game_shop/live2d_costume_shop/{0}.png";

  /// The picture shown; none when no character is on show.
  Shared<Texture> SampleOnShow() const;

 private:
  Task Setup(ProductInfo info) override;
  Task ChangePreview(std::string productCode) override;
  void HidePreview() override;
  void ShowPreview() override;
  void ResetPreview() override;
  void AfterPurchase() override { m_SelectedNode = nullptr; }
  Guide::GuideTips GuideKind() const override { return Guide::GuideTips::Live2DCostumeShop; }
  ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const override;
  std::string AssetsBinderKey() const override { return AssetsBinderKeyName; }

  Ref<RawImage> m_SampleImage;
  Vec2 m_BaseSampleSize;
  Vec3 m_BaseSamplePos;
  std::vector<Live2DSample> m_Live2DSamples;

  std::map<std::string, Shared<Texture>> m_SampleTextures;
};

}  // namespace tunora
