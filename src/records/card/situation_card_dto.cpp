/*
 * Turns the codes in situation card records into links to other master records: a setting finds
 * its character, a reward finds the settings of its group, and a card finds its reward and one
 * fixed icon item. An owned card looks its master up once, when it is built.
 */
#include "records/card/situation_card_dto.h"

#include "records/character/character_master_dto.h"
#include "records/item/item_master_dto.h"

namespace tunora {

void SituationSettingMasterDTO::ResolveCodes(IMasterFinder& finder) { m_CharacterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code); }

void SituationRewardMasterDTO::ResolveCodes(IMasterFinder& finder) { m_Reward = finder.FindMasters<SituationSettingMasterDTO>("group_code", m_vo->situation_setting_master_group_code); }

void SituationCardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  const auto rewards = finder.FindMasters<SituationRewardMasterDTO>("gain_master_code", Code());
  if (!rewards.empty()) m_RewardMaster = rewards.front();
  m_RewardIcon = finder.FindMaster<ItemMasterDTO>("C_ICON_0009");
}

SituationCardMasterDTO::Type SituationCardMasterDTO::ViewType() const {
  const auto type = ToEnum<Type>(m_vo->view_type);
  // Whatever the conversion gives, a result other than NORMAL or EVENT falls back to NONE.
  return type == Type::NORMAL || type == Type::EVENT ? type : Type::NONE;
}

SituationCardDTO::SituationCardDTO(const Shared<SituationCardVO>& vo, IMasterFinder& finder) : m_SituationCardMaster(finder.FindMaster<SituationCardMasterDTO>(vo->code)), m_IsNew(vo->is_new > 0) {}

}  // namespace tunora
