/*
 * Describes the warning popup, which adds no fields to its base.
 */
#include "screens/room/characters/setting/camp_character_select_warning_popup.h"

namespace tunora {

DESCRIBE(CampCharacterSelectWarningPopup) {}

}  // namespace tunora
