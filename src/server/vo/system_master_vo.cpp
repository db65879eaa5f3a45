/*
 * Registers the ten system row types during static initialisation. The unnamed namespace keeps
 * this REGISTERED apart from the ones in sibling sources.
 */
#include "server/vo/system_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

const bool REGISTERED =
    RegisterMasterTables<VoiceMasterVO, HelpMasterVO, TipsMasterVO, PriorityMasterVO, PushNotificationMasterVO,
                         FluffetMasterVO, HomeMenuMasterVO, BgImageMasterVO, UserRankMasterVO, SchoolMasterVO>();

}  // namespace
}  // namespace tunora
