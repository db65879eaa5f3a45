/*
 * Hands the room's managers on to the shop's menu and turns menu actions into calls on the main
 * menu. Initialize has to run before SwitchCampMenuState, which uses m_CampMainMenu without a null
 * test.
 */
#include "screens/room/camp_shop_menu_popup.h"

#include "screens/room/camp_canvas_manager.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_shop_menu.h"
#include "screens/room/camp_shop_purchase_check.h"
#include "screens/room/camp_shop_purchase_result.h"

namespace tunora {

DESCRIBE(CampShopMenuPopup) {
  REQUIRED_FIELDS(m_CampShopMenu, m_CampShopPurchaseCheck, m_CampShopPurchaseResult);
  ACTIONS(SwitchCampMenuState);
}

void CampShopMenuPopup::Initialize(Ref<tunora::CampManager> campManager, Ref<tunora::CampObjectManager> objectManager,
                                   Ref<CampCanvasManager> canvasManager, Ref<CampObjectInfo> objectInfo) {
  m_CampManager = campManager;
  m_CampObjectManager = objectManager;
  m_CampObjectInfo = objectInfo;
  m_CampMainMenu = canvasManager->MainMenu();
  // The moves come last: the members above take copies and the main menu is read while
  // canvasManager still holds its reference.
  m_CampShopMenu->Initialize(std::move(canvasManager), std::move(campManager), std::move(objectManager),
                             std::move(objectInfo));
}

void CampShopMenuPopup::SwitchCampMenuState(int type) {
  m_CampMainMenu->SwitchCampMenuState(static_cast<CampMainMenu::CampMenuType>(type));
}

}  // namespace tunora
