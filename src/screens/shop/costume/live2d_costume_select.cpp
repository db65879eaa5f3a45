/*
 * Fills the 2D-model shop's character page and sizes its preview picture. Setup preloads the asset
 * packs, adds a node per shop entry and stores the loaded sample pictures by product code.
 * ChangePreview and SampleOnShow look pictures up in that same map. The size class that Setup
 * gives a node decides the scale and height ChangePreview applies. ResetPreview empties the map,
 * so a picture can be found again after another Setup.
 */
#include "screens/shop/costume/live2d_costume_select.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "records/profile/school_master_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/shop/costume/costume_shop.h"

namespace tunora {

DESCRIBE(Live2DCostumeSelectNode) { REQUIRED_FIELDS(m_CharaIcon); }

void Live2DCostumeSelectNode::Setup(const GameShopListDTO& entry, const Shared<Sprite>& picture, Live2dSizes size) {
  CostumeSelectNode::Setup(entry);
  m_CharaIcon->SetSprite(picture);
  m_CharaSize = size;
}

ViewEvent<Ref<CostumeSelectNode>> Live2DCostumeSelectNode::SelectEvent() const {
  return Live2DCostumeShop::SelectChara;
}

DESCRIBE(Live2DCostumeSelect) {
  REQUIRED_FIELDS(m_SampleImage, m_Live2DSamples);
  FIELDS(m_BaseSampleSize, m_BaseSamplePos);
}

ViewEvent<Ref<CostumeSelectNode>> Live2DCostumeSelect::SelectEvent() const { return Live2DCostumeShop::SelectChara; }

// Null when the image is hidden, when no code is selected, or when Setup stored no picture under
// that code.
Shared<Texture> Live2DCostumeSelect::SampleOnShow() const {
  if (!m_SampleImage->IsActiveSelf() || m_NowSelectCharaCode.empty()) return nullptr;
  const auto sample = m_SampleTextures.find(m_NowSelectCharaCode);
  return sample == m_SampleTextures.end() ? nullptr : sample->second;
}

Task Live2DCostumeSelect::Setup(ProductInfo info) {
  SetupHead(std::move(info));
  // The first pass gathers the pack paths so that one preload covers them; the second pass loads
  // from the binder. An entry with neither a character nor a sample name adds no path.
  PackPaths packs;
  for (const auto& entry : m_ShopList) {
    const Shared<CharacterMasterDTO> character = CharacterOf(*entry);
    if (character) packs.push_back(character->CharacterCardAssetBundleName());
    const std::string& sample = entry->ShopProductMaster()->SampleCostumeFileName();
    if (!sample.empty()) packs.push_back(Format(SampleTextureAssetBundleFormat, sample));
  }
  co_await PreloadOwnBinder(packs);
  const Shared<IAssetsBinder> binder = OwnBinder();
  if (!binder) co_return;

  for (const auto& entry : m_ShopList) {
    const Shared<CharacterMasterDTO> character = CharacterOf(*entry);
    Shared<Sprite> picture;
    if (character) {
      const auto card = AssetAnswer<Sprite>(*binder, character->CharacterCardSmallTextureName());
      if (const auto loaded = co_await card) picture = *loaded;
    }
    // The node is added even without a character or a loaded card; it then gets a null picture.
    const auto node = AddNode(entry).As<Live2DCostumeSelectNode>();
    node->Setup(*entry, picture, character ? character->Live2DSize() : Live2dSizes::Invalid);
    if (character && character->SchoolMaster()) {
      DispatchViewEvent(CostumeShopScene::SetSchoolLabel, character->SchoolMaster()->SchoolType(), node->SchoolLabel());
    }
    const std::string& sample = entry->ShopProductMaster()->SampleCostumeFileName();
    if (sample.empty()) continue;
    const auto texture = AssetAnswer<Texture>(*binder, Format(SampleTexturePathFormat, sample));
    // An empty or null answer stores nothing, so a missing key tells the lookups that there is no
    // picture.
    if (const auto loaded = co_await texture; loaded && *loaded) m_SampleTextures[node->ProductCode()] = *loaded;
  }
}

Task Live2DCostumeSelect::ChangePreview(std::string productCode) {
  const auto node = std::ranges::find(m_SelectNodeList, productCode, &CostumeSelectNode::ProductCode);
  if (node == m_SelectNodeList.end()) {
    // Taps are accepted again on this early exit too, as at the normal end.
    AcceptTaps();
    co_return;
  }
  // The cast to an unsigned type turns a negative class into a huge number, which the range test
  // below rejects.
  const auto size = static_cast<size_t>((*node).As<Live2DCostumeSelectNode>()->CharaSize());
  // A character of no size class is shown at full size.
  const bool isSized = size >= 1 && size <= m_Live2DSamples.size();
  // Classes count from 1, so class 2 reads element 1. A rate of 80 there gives 0.8 of the base
  // size, and the entry's height replaces the base y while x and z stay.
  const Live2DSample sample = isSized ? m_Live2DSamples[size - 1] : Live2DSample{100, m_BaseSamplePos.y};
  m_SampleImage->GetTransform().SetSize(m_BaseSampleSize * (static_cast<float>(sample.m_ScaleDownRate) / 100.f));
  m_SampleImage->GetTransform().SetLocalPosition(Vec3(m_BaseSamplePos.x, sample.m_PositionY, m_BaseSamplePos.z));
  const auto texture = m_SampleTextures.find(productCode);
  m_SampleImage->SetTexture(texture == m_SampleTextures.end() ? nullptr : texture->second);
  AcceptTaps();
  co_return;
}

void Live2DCostumeSelect::HidePreview() { m_SampleImage->SetActive(false); }

void Live2DCostumeSelect::ShowPreview() { m_SampleImage->SetActive(true); }

void Live2DCostumeSelect::ResetPreview() {
  m_SampleImage->SetActive(false);
  m_SampleTextures.clear();
}

}  // namespace tunora
