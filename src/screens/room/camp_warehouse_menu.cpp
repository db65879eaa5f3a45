/*
 * Runs the strip of stored objects on top of CampObjectListBase, which gets the managers, while
 * the sell popup is kept here. ContentSetup sets the page width and then fills the strip from the
 * records. UpdateContent refreshes one object and then the category that is shown.
 */
#include "screens/room/camp_warehouse_menu.h"

#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_object_content.h"

namespace tunora {

DESCRIBE(CampWarehouseMenu) { ACTIONS(SwitchCampMenuState); }

void CampWarehouseMenu::Initialize(Ref<CampCanvasManager> canvasManager, Ref<tunora::CampManager> campManager,
                                   Ref<CampObjectManager> objectManager, Ref<CampObjectInfo> objectInfo,
                                   Ref<CampObjectSellPopup> sellPopup) {
  CampObjectListBase::Initialize(std::move(canvasManager), std::move(campManager), std::move(objectManager),
                                 std::move(objectInfo));
  m_ObjectSellPopup = std::move(sellPopup);
}

void CampWarehouseMenu::ContentSetup(const Records& records) {
  SetPageWidth();
  WarehouseSetup(records);
}

void CampWarehouseMenu::ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) {
  if (data && texture && !data->iconTexture) data->iconTexture = texture;
}

void CampWarehouseMenu::UpdateContent(const Shared<CampObjectData>& data) {
  if (!data) return;
  // The effect state is renewed first, so that the base class's update and the category refresh
  // work from the new state.
  data->UpdateEffectState();
  CampObjectListBase::UpdateContent(data);
  UpdateCategoryContents();
}

int CampWarehouseMenu::GetTotalQuantityNum() const {
  int count = 0;
  // This counts entries and not pieces: quantities of 3, 0 and 5 give 2.
  for (const auto& content : GetAllContent()) count += content->ObjectQuantity() > 0 ? 1 : 0;
  return count;
}

void CampWarehouseMenu::SwitchCampMenuState(int type) {
  m_MainMenu->SwitchCampMenuState(static_cast<CampMainMenu::CampMenuType>(type));
}

}  // namespace tunora
