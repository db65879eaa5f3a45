/*
 * Picks a localization key for each situation and puts its text into one shared text field, so
 * each setup call replaces the alert before it. Showing and hiding the view is not done here.
 */
#include "screens/room/common/camp_set_alart.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {

DESCRIBE(CampSetAlart) { REQUIRED_FIELDS(m_AlartText); }

void CampSetAlart::SetKey(const std::string& key) {
  // An empty key clears the line without a lookup, which is how SetupObject handles a type outside
  // 0 to 2.
  m_AlartText->SetText(key.empty() ? std::string() : LocalizationManager::GetText(key));
}

void CampSetAlart::SetupObject(int alertType, bool isWall) {
  switch (alertType) {
    case 0: SetKey(isWall ? "camp_set_alert/out_door_wall" : "camp_set_alert/out_door"); break;
    case 1: SetKey(isWall ? "camp_set_alert/in_door_wall" : "camp_set_alert/in_door"); break;
    // isWall plays no part here: walls and other pieces share this text.
    case 2: SetKey("camp_set_alert/out_of_hold_size"); break;
    default: SetKey(""); break;
  }
}

void CampSetAlart::SetupWall(bool isOutside) {
  SetKey(isOutside ? "camp_set_alert/out_wall_door" : "camp_set_alert/in_wall_door");
}

void CampSetAlart::SetupCellLimitMessage() { SetKey("camp_set_alert/cell_limit"); }
void CampSetAlart::SetupLevelupObjectMessage() { SetKey("camp_set_alert/levelup"); }
void CampSetAlart::SetupWallMessage() { SetKey("camp_set_alert/wall_change"); }
void CampSetAlart::SetupFloorMessage() { SetKey("camp_set_alert/floor_change"); }
void CampSetAlart::SetupCharacter(bool batch) {
  SetKey(batch ? "camp_set_alert/character_multiple" : "camp_set_alert/character_single");
}

}  // namespace tunora
