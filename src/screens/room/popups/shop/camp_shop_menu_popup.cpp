/*
 * Turns the number sent by a button into a camp menu state and passes it to the switch stored by
 * Initialize; until one is stored, the call does nothing.
 */
#include "screens/room/popups/shop/camp_shop_menu_popup.h"

#include "screens/room/popups/shop/camp_shop_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_shop_purchase_result.h"

namespace tunora {

DESCRIBE(CampShopMenuPopup) {
  REQUIRED_FIELDS(m_CampShopMenu, m_CampShopPurchaseCheck, m_CampShopPurchaseResult);
  ACTIONS(SwitchCampMenuState);
}

void CampShopMenuPopup::SwitchCampMenuState(int type) {
  if (m_switchState) m_switchState(static_cast<CampMenuType>(type), -1);
}

}  // namespace tunora
