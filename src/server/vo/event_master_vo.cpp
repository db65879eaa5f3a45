/*
 * Registers the event master row types while this source file's statics are initialised, so no
 * caller has to start it.
 */
#include "server/vo/event_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

// The template argument list decides what this call registers: a row struct added to the header is
// not covered until its name is added here too.
const bool REGISTERED =
    RegisterMasterTables<EventMasterVO, EventDetailMasterVO, EventBonusCardMasterVO, EventPointRewardMasterVO,
                         EventRankingRewardMasterVO, EventRankingRewardDetailMasterVO, EventRepeatMasterVO,
                         RepeatRewardMasterVO, ExtraRewardMasterVO, EventShopMasterVO, EventShopDetailMasterVO,
                         EventCharacterGradeMasterVO, EventCharacterRankMasterVO, EventCharacterRankRewardMasterVO,
                         EventChibiCharaCostumeMasterVO, EventCoopMasterVO, EventCoopCharacterMasterVO,
                         EventCoopLevelMasterVO, EventCoopPointRewardMasterVO, EventEncounterMasterVO,
                         EventEncounterCharacterMasterVO, EventEncounterLevelMasterVO>();

}  // namespace
}  // namespace tunora
