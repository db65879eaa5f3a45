#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

class CampCanvasManager;
class CampMainMenu;
class CampObjectInfo;
class CampObjectManager;
class CampObjectSellPopup;
class CampWarehouseMenu;

/// Holds the warehouse's strip and wires it to the room.
class CampWarehouseMenuPopup : public BaseView {
  COMPONENT(CampWarehouseMenuPopup, BaseView);

 public:
  void Initialize(Ref<CampCanvasManager> canvasManager, Ref<tunora::CampObjectManager> objectManager,
                  Ref<CampObjectInfo> objectInfo, Ref<CampObjectSellPopup> sellPopup);
  Ref<tunora::CampObjectManager> CampObjectManager() const { return m_CampObjectManager; }
  Ref<tunora::CampWarehouseMenu> CampWarehouseMenu() const { return m_CampWarehouseMenu; }
  void SwitchCampMenuState(int type);
  /// The question before everything placed goes into the storage.
  void ReceiptAll();

 private:
  Ref<tunora::CampObjectManager> m_CampObjectManager;
  Ref<CampMainMenu> m_CampMainMenu;
  Ref<CampObjectInfo> m_CampObjectInfo;
  Ref<tunora::CampWarehouseMenu> m_CampWarehouseMenu;
};

}  // namespace tunora
