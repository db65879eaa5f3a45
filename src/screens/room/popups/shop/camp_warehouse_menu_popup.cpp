/*
 * Hands the room's functions to the warehouse list and keeps two for its own buttons: the state
 * switch and the storing of everything placed.
 */
#include "screens/room/popups/shop/camp_warehouse_menu_popup.h"

namespace tunora {

DESCRIBE(CampWarehouseMenuPopup) {
  REQUIRED_FIELDS(m_CampWarehouseMenu);
  ACTIONS(SwitchCampMenuState, ReceiptAll);
}

void CampWarehouseMenuPopup::Initialize(CampWarehouseMenu::Menu menu, CampWarehouseMenu::Objects objects,
                                        Action<> receiptAll) {
  // Copied before the bundle is moved into the list below, after which it could be empty.
  m_switchState = menu.switchState;
  m_receiptAll = std::move(receiptAll);
  m_CampWarehouseMenu->Initialize(std::move(menu), std::move(objects));
}

void CampWarehouseMenuPopup::ReceiptAll() {
  if (m_receiptAll) m_receiptAll();
}

void CampWarehouseMenuPopup::SwitchCampMenuState(int type) {
  if (m_switchState) m_switchState(static_cast<CampMenuType>(type), -1);
}

}  // namespace tunora
