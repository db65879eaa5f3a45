/*
 * Links a pack to its lines and each line to its item, then gathers the asset bundles through
 * those links.
 */
#include "records/item/item_pack_master_dto.h"

namespace tunora {

void ItemPackMemberMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_itemMaster = finder.FindMaster<ItemMasterDTO>(GainMasterCode());
}

void ItemPackMasterDTO::ResolveCodes(IMasterFinder& finder) {
  members = finder.FindMasters<ItemPackMemberMasterDTO>("item_pack_master_code", Code());
}

std::vector<std::string> ItemPackMasterDTO::GetAssetBundleNames() const {
  std::vector<std::string> names{AssetBundleName()};
  for (const auto& member : members) {
    // Lines without an item add nothing. Two lines with the same item add its bundle twice.
    if (member->ItemMaster()) names.push_back(member->ItemMaster()->AssetBundleName());
  }
  return names;
}

}  // namespace tunora
