/*
 * Registers the item, shop, mission and panel rows as master tables.
 */
#include "server/vo/item_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

// Initialising this constant is what makes the call, so the registration depends on this source
// being linked into the program.
const bool REGISTERED =
    RegisterMasterTables<ItemMasterVO, ItemPackMasterVO, ItemPackMemberMasterVO, ShopCategoryMasterVO,
                         ShopProductMasterVO, MissionMasterVO, MissionMusicTargetMasterVO, PanelMissionMasterVO,
                         PanelSheetMasterVO, PanelMemberMasterVO>();

}  // namespace
}  // namespace tunora
