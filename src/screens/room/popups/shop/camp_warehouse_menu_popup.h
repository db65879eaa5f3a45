#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"

namespace tunora {

/// Holds the warehouse's strip and wires it to the room.
class CampWarehouseMenuPopup : public BaseView {
  COMPONENT(CampWarehouseMenuPopup, BaseView);

 public:
  /// `receiptAll` asks before everything placed goes into the storage.
  void Initialize(CampWarehouseMenu::Menu menu, CampWarehouseMenu::Objects objects, Action<> receiptAll);
  Ref<tunora::CampWarehouseMenu> CampWarehouseMenu() const { return m_CampWarehouseMenu; }
  void SwitchCampMenuState(int type);
  /// The question before everything placed goes into the storage.
  void ReceiptAll();

 private:
  CampMenuStateSwitch m_switchState;
  Action<> m_receiptAll;
  Ref<tunora::CampWarehouseMenu> m_CampWarehouseMenu;
};

}  // namespace tunora
