/*
 * Connects the warehouse's strip with the main menu. Its two actions, switching the menu state and
 * ReceiptAll, only pass the request on to m_CampMainMenu. Initialize has to run before either of
 * them, since neither tests that reference for null.
 */
#include "screens/room/camp_warehouse_menu_popup.h"

#include "screens/room/camp_canvas_manager.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_warehouse_menu.h"

namespace tunora {

DESCRIBE(CampWarehouseMenuPopup) {
  REQUIRED_FIELDS(m_CampWarehouseMenu);
  ACTIONS(SwitchCampMenuState, ReceiptAll);
}

void CampWarehouseMenuPopup::Initialize(Ref<CampCanvasManager> canvasManager,
                                        Ref<tunora::CampObjectManager> objectManager, Ref<CampObjectInfo> objectInfo,
                                        Ref<CampObjectSellPopup> sellPopup) {
  m_CampObjectManager = objectManager;
  m_CampObjectInfo = objectInfo;
  // The main menu is read here, while canvasManager still holds its reference; the call below
  // moves it away.
  m_CampMainMenu = canvasManager->MainMenu();
  m_CampWarehouseMenu->Initialize(std::move(canvasManager), std::move(objectManager), std::move(objectInfo),
                                  std::move(sellPopup));
}

void CampWarehouseMenuPopup::ReceiptAll() { m_CampMainMenu->ReceiptAllCampObject(); }

void CampWarehouseMenuPopup::SwitchCampMenuState(int type) {
  m_CampMainMenu->SwitchCampMenuState(static_cast<CampMainMenu::CampMenuType>(type));
}

}  // namespace tunora
