/*
 * Links the records step by step: a card to its reward by gain_master_code, a reward to its
 * settings by group_code, and a setting to its character.
 */
#include "records/card/situation_card_master_dto.h"

#include "records/character/character_master_dto.h"
#include "records/item/item_master_dto.h"

namespace tunora {

void SituationSettingMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
}

void SituationRewardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_conditions = finder.FindMasters<SituationSettingMasterDTO>("group_code", m_vo->situation_setting_master_group_code);
}

void SituationCardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  const auto rewards = finder.FindMasters<SituationRewardMasterDTO>("gain_master_code", Code());
  // The first match wins. With no match the pointer is left as it was.
  if (!rewards.empty()) m_rewardMaster = rewards.front();
  m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0009");
}

}  // namespace tunora
