#pragma once

#include "records/item/item_master_dto.h"

namespace tunora {

struct ItemPackMasterVO;
struct ItemPackMemberMasterVO;

/// One line of an item pack.
class ItemPackMemberMasterDTO : public MasterDTO<ItemPackMemberMasterVO> {
 public:
  const std::string& ItemPackMasterCode() const { return m_vo->item_pack_master_code; }
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  /// None when the line is no item.
  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<ItemMasterDTO> m_itemMaster;
};

/// Several items that are sold or given as one.
class ItemPackMasterDTO : public RewardMasterDTO<ItemPackMasterVO> {
 public:
  static constexpr char MASTER_NAME[] = "ItemPackMaster";
  static constexpr char AssetPath[] = "contents/itempack/";

  const std::string& FileName() const { return m_vo->file_name; }
  std::string GetIconName() const { return fmt::format("{0}{1}/{1}_l.png", AssetPath, FileName()); }
  std::string GetBannerName() const { return fmt::format("{0}{1}/{1}_b.png", AssetPath, FileName()); }
  std::string AssetBundleName() const { return AssetPath + FileName() + ".orvex3d"; }
  /// Its own, then those of its items.
  std::vector<std::string> GetAssetBundleNames() const;

  std::vector<Shared<ItemPackMemberMasterDTO>> members;

 private:
  void ResolveCodes(IMasterFinder& finder) override;
};

}  // namespace tunora
