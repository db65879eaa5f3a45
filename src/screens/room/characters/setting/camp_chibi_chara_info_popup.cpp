/*
 * Describes the information popup, which adds no fields to its base.
 */
#include "screens/room/characters/setting/camp_chibi_chara_info_popup.h"

namespace tunora {

DESCRIBE(CampChibiCharaInfoPopup) {}

}  // namespace tunora
