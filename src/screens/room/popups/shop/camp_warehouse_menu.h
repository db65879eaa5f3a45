#pragma once

#include "screens/room/popups/shop/camp_object_list_base.h"

namespace tunora {

/// The room's warehouse: what the player owns, newest first, with how many are still free to place.
class CampWarehouseMenu : public CampObjectListBase {
  COMPONENT(CampWarehouseMenu, CampObjectListBase);

 public:
  void Initialize(Menu menu, Objects objects);
  void ContentSetup(const Records& records);
  void OpenList(bool defaultCategory) { ContentOpen(defaultCategory); }
  void ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) override;
  void UpdateContent(const Shared<CampObjectData>& data) override;

  void SwitchCampMenuState(int type);
};

}  // namespace tunora
