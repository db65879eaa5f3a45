/*
 * Declares a view that keeps references to the shop's panels and to the room objects they work
 * with. Initialize supplies the room's side, and the getters let other code reach the panels.
 */
#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

// Forward declarations are enough, since this header uses these types only inside Ref.
class CampCanvasManager;
class CampMainMenu;
class CampManager;
class CampObjectInfo;
class CampObjectManager;
class CampShopMenu;
class CampShopPurchaseCheck;
class CampShopPurchaseResult;

/// Holds the shop's strip and its two purchase panels, and wires them to the room.
class CampShopMenuPopup : public BaseView {
  COMPONENT(CampShopMenuPopup, BaseView);

 public:
  void Initialize(Ref<tunora::CampManager> campManager, Ref<tunora::CampObjectManager> objectManager,
                  Ref<CampCanvasManager> canvasManager, Ref<CampObjectInfo> objectInfo);
  // A getter named like its type hides that type inside the class, so such types are written with
  // tunora::, while CampMainMenu needs no prefix.
  Ref<tunora::CampObjectManager> CampObjectManager() const { return m_CampObjectManager; }
  Ref<tunora::CampShopMenu> CampShopMenu() const { return m_CampShopMenu; }
  Ref<tunora::CampShopPurchaseCheck> CampShopPurchaseCheck() const { return m_CampShopPurchaseCheck; }
  Ref<tunora::CampShopPurchaseResult> CampShopPurchaseResult() const { return m_CampShopPurchaseResult; }
  void SwitchCampMenuState(int type);

 private:
  Ref<tunora::CampManager> m_CampManager;
  Ref<tunora::CampObjectManager> m_CampObjectManager;
  Ref<CampMainMenu> m_CampMainMenu;
  Ref<CampObjectInfo> m_CampObjectInfo;
  Ref<tunora::CampShopMenu> m_CampShopMenu;
  Ref<tunora::CampShopPurchaseCheck> m_CampShopPurchaseCheck;
  Ref<tunora::CampShopPurchaseResult> m_CampShopPurchaseResult;
};

}  // namespace tunora
