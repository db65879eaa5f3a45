/*
 * Describes a home screen background and derives its asset paths and music name from the master
 * record. The picture and the effect lie in a folder for each background, while the thumbnails
 * share one bundle. The reward icon also needs an item master, which ResolveCodes looks up.
 */
#pragma once

#include "records/item/item_master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// A background of the home screen.
class BgImageMasterDTO : public RewardMasterDTO<BgImageMasterVO> {
 public:
  static constexpr char MASTER_NAME[] = "BgImageMaster";

  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& UnlockDescription() const { return m_vo->unlock_description; }
  const std::string& IconFileName() const { return m_vo->icon_file_name; }
  bool HasScreenEffect() const { return m_vo->effect; }
  bool HasBgm() const { return !m_vo->bgm_file_name.empty(); }
  // A record naming "x" gives "bgm_x"; one without music gives the default track, so the result is
  // not empty. Use HasBgm to tell them apart.
  std::string BgmFileName() const { return HasBgm() ? "bgm_" + m_vo->bgm_file_name : "bgm_32_0001_0011"; }

  std::string AssetBundlelName() const { return Folder() + ".orvex3d"; }
  std::string TextureName() const { return Folder() + "/bg_" + FileName() + ".png"; }
  std::string EffectName() const { return Folder() + "/effect.prefab"; }
  static std::string ThumbnailAssetBundlelName() { return "contents/bg_thumbnail.orvex3d"; }
  std::string ThumbnailTextureName() const { return "contents/bg_thumbnail/bg_thumbnail_" + FileName() + ".png"; }

  /// The icon of a background that has none of its own.
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }
  std::string BgImageRewardAssetBundleName() const;
  std::string BgImageRewardIconTextureName(SizeType size) const;

 private:
  // Must have run before the reward bundle name is asked for, as that passes m_rewardIconMaster
  // on.
  void ResolveCodes(IMasterFinder& finder) override;
  std::string Folder() const { return "contents/bg/bg_" + FileName(); }

  Shared<ItemMasterDTO> m_rewardIconMaster;
};

}  // namespace tunora
