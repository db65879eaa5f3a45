/*
 * Resolves the masters that a decoration refers to and builds the paths of its pictures and text
 * overlays.
 */
#include "records/profile/decoration_master_dto.h"

#include "engine/format/format.h"
#include "records/item/item_master_dto.h"
#include "records/profile/school_master_dto.h"

namespace tunora {

void DecorationMasterDTO::ResolveCodes(IMasterFinder& finder) {
  // Every decoration shares this one icon; only the school depends on the record.
  m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0011");
  m_schoolMaster = finder.FindMaster<SchoolMasterDTO>(m_vo->school_master_code);
}

// File name "abc" in SIZE_S gives "contents/decoration/abc/deco_abc_s.png".
std::string DecorationMasterDTO::TextureName(SizeType size) const {
  return AssetPath + Format("{0}/deco_{0}_{1}.png", FileName(), SizeName(size));
}

// Depends on size and text layout, not on the file name: SIZE_M with pattern 7 ends in
// "m/deco_m_0007.prefab".
std::string DecorationMasterDTO::OverlayPrefabPath(SizeType size) const {
  return OverlayPath + Format("{0}/deco_{0}_{1:D4}.prefab", SizeName(size), TextPattern());
}

}  // namespace tunora
