#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class CardMasterDTO;
class GachaOmakeDTO;
class GachaResultCardDTO;
class IAssetsBindable;

// The packs that the gacha's pages and views load, each kept by the gacha scene under a key of its own.

/// The pictures of cards shown in full, with their awakened ones.
struct GachaPickupDataContainer {
  static constexpr char PICKUP_CARD_BINDER_KEY[] = "PickupCard";

  explicit GachaPickupDataContainer(const std::vector<Shared<CardMasterDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
};

/// The quotes of a draw's SSR cards.
struct GachaQuoteDataContainer {
  explicit GachaQuoteDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
};

/// The full pictures of every drawn card, in draw order.
struct GachaCardFullDataContainer {
  explicit GachaCardFullDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
};

/// The icons of the result list: the same packs.
struct GachaIconDataContainer {
  explicit GachaIconDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
};

/// The picture of a card picked as a target, kept under a key for each rarity.
struct GachaCardSelectContainer {
  static constexpr char BinderKeySSR[] = "GachaCardSelectSSR";
  static constexpr char BinderKeySR[] = "GahcaCardSelectSR";

  /// Empty for a card that is neither SR nor SSR.
  explicit GachaCardSelectContainer(const Shared<CardMasterDTO>& card);

  std::string TargetAssetBundleName;
  std::string BinderKey;
};

}  // namespace tunora
