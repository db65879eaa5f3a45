#include "server/vo/birthday_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

const bool REGISTERED = RegisterMasterTables<BirthdayRoomMasterVO, BirthdayRoomCharacterMasterVO, SituationCardMasterVO,
                                             SituationRewardMasterVO, SituationSettingMasterVO, ParadeMasterVO>();

}  // namespace
}  // namespace tunora
