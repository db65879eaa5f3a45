#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

class CardMasterDTO;
class CharacterMasterDTO;
class CostumeMasterDTO;

/// One of a song's opponents, with the card and the costume that they appear in.
class CharacterGroupMemberMasterDTO : public MasterDTO<CharacterGroupMemberMasterVO> {
 public:
  static Shared<CharacterGroupMemberMasterDTO> GetCharacterGroupMemberMaster(
      IMasterFinder& finder, const std::string& characterGroupMasterCode, const std::string& characterMasterCode);

  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CardMasterDTO> m_cardMaster;
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

/// The opponents of a song. The group's name is shown as the song's artist.
class CharacterGroupMasterDTO : public MasterDTO<CharacterGroupMasterVO> {
 public:
  const std::vector<Shared<CharacterGroupMemberMasterDTO>>& CharacterGroupMemberMasters() const { return m_members; }
  void SetCharacterGroupMemberMasters(std::vector<Shared<CharacterGroupMemberMasterDTO>> members) {
    m_members = std::move(members);
  }

  /// The first member. Both give none for an empty group.
  Shared<CharacterGroupMemberMasterDTO> EnemyCharacterGroupMemberMaster() const;
  Shared<CharacterGroupMemberMasterDTO> GetRandomCharacterGroupMemberMaster() const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::vector<Shared<CharacterGroupMemberMasterDTO>> m_members;
};

}  // namespace tunora
