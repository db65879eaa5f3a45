#pragma once

#include "records/reward/reward.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

class CharacterMasterDTO;
class ItemMasterDTO;

/// One condition of a situation card: a character at a rank.
class SituationSettingMasterDTO : public MasterDTO<SituationSettingMasterVO> {
 public:
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_CharacterMaster; }
  int CharacterRank() const { return m_vo->character_rank; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CharacterMasterDTO> m_CharacterMaster;
};

/// Ties a situation card to its conditions.
class SituationRewardMasterDTO : public MasterDTO<SituationRewardMasterVO> {
 public:
  const std::vector<Shared<SituationSettingMasterDTO>>& GetReward() const { return m_Reward; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::vector<Shared<SituationSettingMasterDTO>> m_Reward;
};

/// A collectable picture of a scene.
class SituationCardMasterDTO : public RewardMasterDTO<SituationCardMasterVO> {
 public:
  enum class Type { NONE, NORMAL, EVENT };

  static constexpr const char* MASTER_NAME = "SituationCardMaster";

  const std::string& FileName() const { return m_vo->file_name; }
  /// How the card is unlocked.
  const std::string& Description() const { return m_vo->unlock_description; }
  Type ViewType() const;
  int OrderIndex() const { return m_vo->order_index; }
  bool IsOriginal() const { return m_vo->is_original > 0; }
  bool IsLock() const { return m_vo->is_lock > 0; }
  /// Whether its conditions are hidden.
  bool IsSecret() const { return m_vo->is_secret > 0; }
  const Shared<SituationRewardMasterDTO>& RewardMaster() const { return m_RewardMaster; }
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_RewardIcon; }

  std::string AssetBundleName() const { return Folder() + ".orvex3d"; }
  std::string ListTextureName() const { return Folder() + "/situation_list_" + FileName() + ".png"; }
  std::string FullTextureName() const { return Folder() + "/situation_full_" + FileName() + ".png"; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;
  std::string Folder() const { return "contents/card/situation_card/" + FileName(); }

  Shared<SituationRewardMasterDTO> m_RewardMaster;
  Shared<ItemMasterDTO> m_RewardIcon;
};

/// A situation card that the player owns.
class SituationCardDTO {
 public:
  SituationCardDTO(const Shared<SituationCardVO>& vo, IMasterFinder& finder);

  const Shared<SituationCardMasterDTO>& SituationCardMaster() const { return m_SituationCardMaster; }
  bool IsNew() const { return m_IsNew; }
  void NewOff() { m_IsNew = false; }

 private:
  Shared<SituationCardMasterDTO> m_SituationCardMaster;
  bool m_IsNew;
};

}  // namespace tunora
