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

// What a gacha view asks the gacha scene to load, raised with a view event; the scene calls back with what it loaded.

using GachaBinderCallback = Action<Shared<IAssetsBindable>>;

/// The pictures of cards shown in full, with their awakened ones.
struct GachaPickupDataContainer {
  static constexpr char PICKUP_CARD_BINDER_KEY[] = "PickupCard";

  explicit GachaPickupDataContainer(const std::vector<Shared<CardMasterDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
  GachaBinderCallback OnFinish;
};

/// The quotes of a draw's SSR cards.
struct GachaQuoteDataContainer {
  explicit GachaQuoteDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
  GachaBinderCallback FinishLoad;
};

/// The full pictures of every drawn card, in draw order.
struct GachaCardFullDataContainer {
  explicit GachaCardFullDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
  GachaBinderCallback Finish;
};

/// The icons of the result list: the same packs.
struct GachaIconDataContainer {
  explicit GachaIconDataContainer(const std::vector<Shared<GachaResultCardDTO>>& cards);

  std::vector<std::string> TargetAssetBundleNames;
  GachaBinderCallback Finish;
};

/// The icons of the bonus items.
struct GachaItemIconDataContainer {
  explicit GachaItemIconDataContainer(std::vector<std::string> packs) : TargetAssetBundleNames(std::move(packs)) {}

  std::vector<std::string> TargetAssetBundleNames;
  Action<> FinishPreload;
};

/// The picture of a card picked as a target, kept under a key for each rarity.
struct GachaCardSelectContainer {
  static constexpr char BinderKeySSR[] = "GachaCardSelectSSR";
  static constexpr char BinderKeySR[] = "GahcaCardSelectSR";

  /// Empty for a card that is neither SR nor SSR.
  explicit GachaCardSelectContainer(const Shared<CardMasterDTO>& card);

  std::string TargetAssetBundleName;
  std::string BinderKey;
  GachaBinderCallback OnFinish;
};

}  // namespace tunora
