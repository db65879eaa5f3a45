/*
 * Passes the eleven room and chibi row types to RegisterMasterTables while static objects are
 * initialised, so no function here has to make the call.
 */
#include "server/vo/room_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

// A row type added to the header is registered only once it is also named in this list.
const bool REGISTERED =
    RegisterMasterTables<RoomObjectMasterVO, RoomObjectDetailMasterVO, RoomObjectGrowthMasterVO, RoomObjectTermMasterVO,
                         RoomPopItemLevelMasterVO, RoomStatusUpMasterVO, RoomActionMasterVO, RoomActionCellMasterVO,
                         RoomActionCharacterMasterVO, RoomCharacterVoiceMasterVO, ChibiCharaMasterVO>();

}  // namespace
}  // namespace tunora
