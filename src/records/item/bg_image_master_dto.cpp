#include "records/item/bg_image_master_dto.h"

namespace tunora {

void BgImageMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0008");
}

std::string BgImageMasterDTO::BgImageRewardAssetBundleName() const {
  if (IconFileName().empty()) return m_rewardIconMaster->AssetBundleName();
  return ItemMasterDTO::AssetPath + IconFileName() + ".orvex3d";
}

std::string BgImageMasterDTO::BgImageRewardIconTextureName(SizeType size) const {
  // Unlike an item's, the smallest picture has no suffix.
  const std::string suffix = size == SizeType::SIZE_S ? "" : ItemMasterDTO::SizeName(size);
  return fmt::format("{0}{1}/item_{1}{2}.png", ItemMasterDTO::AssetPath, IconFileName(), suffix);
}

}  // namespace tunora
