#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"

namespace tunora {

class CampShopMenu;
class CampShopPurchaseCheck;
class CampShopPurchaseResult;

/// Holds the shop's strip and its two purchase panels; its buttons ask the main menu for its states.
class CampShopMenuPopup : public BaseView {
  COMPONENT(CampShopMenuPopup, BaseView);

 public:
  void Initialize(CampMenuStateSwitch switchState) { m_switchState = std::move(switchState); }
  Ref<tunora::CampShopMenu> CampShopMenu() const { return m_CampShopMenu; }
  Ref<tunora::CampShopPurchaseCheck> CampShopPurchaseCheck() const { return m_CampShopPurchaseCheck; }
  Ref<tunora::CampShopPurchaseResult> CampShopPurchaseResult() const { return m_CampShopPurchaseResult; }
  void SwitchCampMenuState(int type);

 private:
  CampMenuStateSwitch m_switchState;
  Ref<tunora::CampShopMenu> m_CampShopMenu;
  Ref<tunora::CampShopPurchaseCheck> m_CampShopPurchaseCheck;
  Ref<tunora::CampShopPurchaseResult> m_CampShopPurchaseResult;
};

}  // namespace tunora
