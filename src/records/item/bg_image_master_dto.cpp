/*
 * Finds the shared icon item and hands it, with the background's own icon name, to OwnRewardIcon,
 * which builds the reward icon's names.
 */
#include "records/item/bg_image_master_dto.h"

namespace tunora {

void BgImageMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0008");
}

std::string BgImageMasterDTO::BgImageRewardAssetBundleName() const {
  return OwnRewardIcon::BundleName(IconFileName(), m_rewardIconMaster);
}

std::string BgImageMasterDTO::BgImageRewardIconTextureName(SizeType size) const {
  return OwnRewardIcon::TextureName(IconFileName(), size);
}

}  // namespace tunora
