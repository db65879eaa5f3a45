/*
 * Derives the key, card master and default costume of a profile choice from its card, so SetCard
 * must come first.
 */
#include "records/profile/profile_card_dto.h"

#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"

namespace tunora {

// The costume is not part of the key: code "X" gives "X_1" awake and "X_0" otherwise, whatever is
// worn.
std::string ProfileCardDTO::GetKey() const { return GetKeyStr(CardMaster()->Code(), m_isProfileAwake); }

Shared<CardMasterDTO> ProfileCardDTO::CardMaster() const { return m_card->CardMaster(); }

Shared<CostumeMasterDTO> ProfileCardDTO::DefaultCostumeMaster() const {
  return CardMaster()->CharacterMaster()->ChibiCharaMaster()->CostumeMaster();
}

}  // namespace tunora
