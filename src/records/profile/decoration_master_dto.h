#pragma once

#include "records/reward/reward.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

class ItemMasterDTO;
class SchoolMasterDTO;

/// A title that a player can wear on the profile: a plate with a text laid over it.
class DecorationMasterDTO : public RewardMasterDTO<DecorationMasterVO> {
 public:
  enum class EViewType { NORMAL = 1, LIMITED };
  enum class SizeType { SIZE_S, SIZE_M };

  static constexpr char MASTER_NAME[] = "DecorationMaster";
  static constexpr char AssetPath[] = "contents/decoration/";
  static constexpr char OverlayPath[] = "out_game/common/decoration_overlay/";

  static std::string SizeName(SizeType size) { return size == SizeType::SIZE_S ? "s" : "m"; }

  const std::string& Description() const { return m_vo->description; }
  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& OverlayText() const { return m_vo->overlay_text; }
  const std::string& UnlockDescription() const { return m_vo->unlock_description; }
  EViewType ViewType() const { return ToEnum<EViewType>(m_vo->view_type); }
  int OrderIndex() const { return m_vo->order_index; }
  /// The number of the layout of the text.
  int TextPattern() const { return m_vo->text_pattern; }
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }
  /// None for a title of no school.
  const Shared<SchoolMasterDTO>& SchoolMaster() const { return m_schoolMaster; }

  // The finder lists a decoration whatever its window: ask IsReleaseTerm.
  int64_t ReleaseStartAt() const override { return 0; }
  int64_t ReleaseEndAt() const override { return 0; }
  int64_t StartAt() const { return m_vo->release_start_at; }
  int64_t EndAt() const { return m_vo->release_end_at; }
  /// Unlike IsAppeared, neither end counts.
  bool IsReleaseTerm(int64_t time) const { return StartAt() < time && (EndAt() == 0 || time < EndAt()); }

  std::string AssetBundleName() const { return AssetPath + FileName() + ".orvex3d"; }
  std::string TextureName(SizeType size) const;
  std::string OverlayPrefabPath(SizeType size) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<ItemMasterDTO> m_rewardIconMaster;
  Shared<SchoolMasterDTO> m_schoolMaster;
};

}  // namespace tunora
