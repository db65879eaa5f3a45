/*
 * Describes a situation card and the chain that unlocks it: the card points to one reward record,
 * the reward to a list of settings, and each setting to a character and a rank. Plain values are
 * read straight from the record, while the links are filled by the ResolveCodes overrides and mean
 * nothing before those have run. The asset names are all built from the card's file name.
 */
#pragma once

#include "records/reward/reward.h"
#include "server/master/master_dto.h"
#include "server/vo/birthday_master_vo.h"

namespace tunora {

// Declared only, as this header holds no more than Shared pointers to them; code that reads
// through the pointers needs the full headers.
class CharacterMasterDTO;
class ItemMasterDTO;

/// One condition of a situation card: a character has reached a rank.
class SituationSettingMasterDTO : public MasterDTO<SituationSettingMasterVO> {
 public:
  int CharacterRank() const { return m_vo->character_rank; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CharacterMasterDTO> m_characterMaster;
};

/// Ties a situation card to the conditions that unlock it.
class SituationRewardMasterDTO : public MasterDTO<SituationRewardMasterVO> {
 public:
  const std::vector<Shared<SituationSettingMasterDTO>>& GetReward() const { return m_conditions; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::vector<Shared<SituationSettingMasterDTO>> m_conditions;
};

/// A collectable picture of a scene.
class SituationCardMasterDTO : public RewardMasterDTO<SituationCardMasterVO> {
 public:
  enum class Type { NONE, NORMAL, EVENT };

  static constexpr char MASTER_NAME[] = "SituationCardMaster";
  static constexpr char AssetPath[] = "contents/card/situation_card/";

  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& Description() const { return m_vo->unlock_description; }
  int OrderIndex() const { return m_vo->order_index; }
  Type ViewType() const {
    // Only 1 and 2, the values of NORMAL and EVENT, are converted; 0, 3 or a negative number gives
    // NONE.
    return m_vo->view_type == 1 || m_vo->view_type == 2 ? ToEnum<Type>(m_vo->view_type) : Type::NONE;
  }
  bool IsOriginal() const { return m_vo->is_original > 0; }
  bool IsLock() const { return m_vo->is_lock > 0; }
  /// Its conditions are not shown.
  bool IsSecret() const { return m_vo->is_secret > 0; }
  /// None for a card that no ranks unlock.
  const Shared<SituationRewardMasterDTO>& RewardMaster() const { return m_rewardMaster; }
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }

  std::string AssetBundleName() const { return AssetPath + FileName() + ".orvex3d"; }
  // The file name is used twice, as folder and as suffix: abc gives
  // contents/card/situation_card/abc/situation_list_abc.png.
  std::string ListTextureName() const { return fmt::format("{0}{1}/situation_list_{1}.png", AssetPath, FileName()); }
  std::string FullTextureName() const { return fmt::format("{0}{1}/situation_full_{1}.png", AssetPath, FileName()); }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<SituationRewardMasterDTO> m_rewardMaster;
  Shared<ItemMasterDTO> m_rewardIconMaster;
};

}  // namespace tunora
