#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class AppealAnimationDTO;
class BannerDTO;
class CardDTO;
class CharacterDTO;
class CharacterMasterDTO;
class CostumeDetailMasterDTO;
class GachaDTO;

/// Turns cards and characters into the names of the packs that show them.
class DownloadCollectionProxy : public MasterUsableProxy {
 public:
  using CostumeDetails = std::vector<Shared<CostumeDetailMasterDTO>>;
  using CharacterMasters = std::vector<Shared<CharacterMasterDTO>>;

  /// Five for each card. Names may repeat, and that of a costume without a model is empty.
  static std::vector<std::string> CollectCardAssetBundleNames(const std::vector<Shared<CardDTO>>& cards);
  /// The common animations, and the figures of the three starting characters and of these. `characterMasters` takes the
  /// place of `characters`; `costumeDetails` takes the place of all the figures and their thumbnails.
  std::vector<std::string> CollectChibiCharaAssetBundleNames(
      const std::vector<Shared<CharacterDTO>>& characters, const std::optional<CostumeDetails>& costumeDetails = {},
      const std::optional<CharacterMasters>& characterMasters = {}) const;
  /// The figures' parts within their packs.
  static std::vector<std::string> CollectChibiCharaAssetNames(const CostumeDetails& costumeDetails);

  // For the developers' viewers: everything that the server has, released or not.
  Answer<std::vector<Shared<GachaDTO>>> RequestGacha();
  Answer<std::vector<Shared<BannerDTO>>> RequestBanner();
  Answer<std::vector<Shared<AppealAnimationDTO>>> RequestAppealAnimation();
};

}  // namespace tunora
