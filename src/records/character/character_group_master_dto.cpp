/*
 * Resolves a character group into its members, and each member into a card, a character and a
 * costume. A group collects its members by its own code, and callers then take the first or a
 * random one. A single member can also be found directly, by a code pieced together from the codes
 * of its group and character.
 */
#include "records/character/character_group_master_dto.h"

#include "engine/core/random.h"
#include "engine/format/strings.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"

namespace tunora {

Shared<CharacterGroupMemberMasterDTO> CharacterGroupMemberMasterDTO::GetCharacterGroupMemberMaster(
    IMasterFinder& finder, const std::string& characterGroupMasterCode, const std::string& characterMasterCode) {
  // The prefixes are stripped before joining: CG_005 and chara_012 give CGM_005_012.
  return finder.FindMaster<CharacterGroupMemberMasterDTO>("CGM_" + ReplaceAll(characterGroupMasterCode, "CG_", "") +
                                                          "_" + ReplaceAll(characterMasterCode, "chara_", ""));
}

void CharacterGroupMemberMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_cardMaster = finder.FindMaster<CardMasterDTO>(m_vo->card_master_code);
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
}

void CharacterGroupMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_members = finder.FindMasters<CharacterGroupMemberMasterDTO>("character_group_master_code", Code());
}

Shared<CharacterGroupMemberMasterDTO> CharacterGroupMasterDTO::EnemyCharacterGroupMemberMaster() const {
  return m_members.empty() ? nullptr : m_members.front();
}

Shared<CharacterGroupMemberMasterDTO> CharacterGroupMasterDTO::GetRandomCharacterGroupMemberMaster() const {
  // The size is passed as the upper bound, so Range has to leave it out: three members need an
  // index from 0 to 2.
  return m_members.empty() ? nullptr : m_members[Random::Range(0, static_cast<int>(m_members.size()))];
}

}  // namespace tunora
