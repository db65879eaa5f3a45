#include "server/vo/card_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

const bool REGISTERED =
    RegisterMasterTables<CardMasterVO, CardLevelMasterVO, CardNodeMasterVO, CardVoiceMasterVO, CharacterMasterVO,
                         CharacterProfileMasterVO, CharacterGroupMasterVO, CharacterGroupMemberMasterVO,
                         CharacterRankMasterVO, CharacterRankRewardMasterVO, CostumeMasterVO, CostumeDetailMasterVO,
                         DeckMasterVO, DecorationMasterVO>();

}  // namespace
}  // namespace tunora
