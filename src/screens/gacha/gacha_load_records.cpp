/*
 * Turns cards into the names of the asset bundles that the gacha's views need, one container for
 * each use. Nothing is loaded here, and repeated cards give repeated names.
 */
#include "screens/gacha/gacha_load_records.h"

#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_result_dto.h"

namespace tunora {
namespace {

std::vector<std::string> NormalPacks(const std::vector<Shared<GachaResultCardDTO>>& cards) {
  std::vector<std::string> packs;
  for (const auto& card : cards) packs.push_back(card->cardMasterDTO()->AssetBundleNormalName());
  return packs;
}

}  // namespace

GachaPickupDataContainer::GachaPickupDataContainer(const std::vector<Shared<CardMasterDTO>>& cards) {
  for (const auto& card : cards) {
    TargetAssetBundleNames.push_back(card->AssetBundleNormalName());
    // The awakened picture is a pack of its own: three cards of which one has it give four names.
    if (card->HasAwakeFileName()) TargetAssetBundleNames.push_back(card->AssetBundleAwakeName());
  }
}

GachaQuoteDataContainer::GachaQuoteDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards) {
  for (const auto& card : cards) {
    // A draw without an SSR card leaves the list empty; the manager checks for that and then makes
    // no request.
    if (card->Rarity() == CardMasterDTO::RarityEnum::SSR)
      TargetAssetBundleNames.push_back(card->cardMasterDTO()->AssetBundleNormalName());
  }
}

GachaCardFullDataContainer::GachaCardFullDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards)
    : TargetAssetBundleNames(NormalPacks(cards)) {}

GachaIconDataContainer::GachaIconDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards)
    : TargetAssetBundleNames(NormalPacks(cards)) {}

GachaCardSelectContainer::GachaCardSelectContainer(const Shared<CardMasterDTO>& card) {
  if (!card) return;
  if (card->Rarity() == CardMasterDTO::RarityEnum::SSR) {
    BinderKey = BinderKeySSR;
  } else if (card->Rarity() == CardMasterDTO::RarityEnum::SR) {
    BinderKey = BinderKeySR;
  } else {
    // Leaves before the name is set, so a name never stands without the key to keep it under.
    return;
  }
  TargetAssetBundleName = card->AssetBundleNormalName();
}

}  // namespace tunora
