/*
 * Runs the list of owned room objects on top of the shared list base, and puts an object into the
 * room when its card is tapped. The tap first switches the main menu's state, then asks for the
 * object's node, and the command bar's layout is chosen when the node comes back. The menu and
 * object functions used here arrive through Initialize, which therefore has to run before a tap.
 */
#include "screens/room/popups/shop/camp_warehouse_menu.h"

#include "records/room/room_object_master_dto.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"

namespace tunora {

DESCRIBE(CampWarehouseMenu) { ACTIONS(SwitchCampMenuState); }

void CampWarehouseMenu::Initialize(Menu menu, Objects objects) {
  CampObjectListBase::Initialize(std::move(menu), std::move(objects));
}

void CampWarehouseMenu::ContentSetup(const Records& records) {
  SetPageWidth();
  WarehouseSetup(records);
}

void CampWarehouseMenu::ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) {
  if (!data) return;
  // The card's picture is kept only when the record has none yet, so an icon already there is not
  // replaced.
  if (texture && !data->iconTexture) data->iconTexture = texture;
  m_menu.switchState(CampMenuType::CAMP_MENU_WAREHOUSE, 0);
  m_objects.add(data, Bind(this, [this, data](Ref<GameObject> node) {
                  // Without a node neither the command bar nor the from-shop flag is touched.
                  if (!node) return;
                  using Command = CampObjectControlMenu::CommandID;
                  // Stays -1 for a type that no case names, and the bar then keeps the layout it
                  // has.
                  int layout = -1;
                  switch (data->Master().object_type()) {
                    case RoomObjectType::ROOM_BG: layout = Command::COMMAND_BG_CHANGE_STEP_1; break;
                    case RoomObjectType::ROOM_BASE: layout = Command::COMMAND_FOUNDATION_CHANGE_STEP_1; break;
                    case RoomObjectType::ROOM_WALL: layout = Command::COMMAND_WALL_CHANGE_STEP_1; break;
                    case RoomObjectType::ROOM_FLOOR: layout = Command::COMMAND_FLOOR_CHANGE_STEP_1; break;
                    case RoomObjectType::ROOM_OBJECT:
                      // A target type other than 1 takes the wall layout; for 1, only a partition
                      // gets the layout with the spin.
                      if (data->Master().target_type() != 1) {
                        layout = Command::COMMAND_WALL_OBJECT_STEP_2;
                      } else {
                        const auto object = node->GetComponent<CampObject>();
                        layout = object && object->IsPartitionObject() ? Command::COMMAND_FLOOR_OBJECT_STEP_2_SPIN
                                                                       : Command::COMMAND_FLOOR_OBJECT_STEP_2;
                      }
                      break;
                  }
                  if (layout >= 0) m_menu.switchControlMenu(layout);
                  m_objects.setFromShop(false);
                }));
}

void CampWarehouseMenu::UpdateContent(const Shared<CampObjectData>& data) {
  if (!data) return;
  data->UpdateEffectState();
  CampObjectListBase::UpdateContent(data);
  UpdateCategoryContents();
}

void CampWarehouseMenu::SwitchCampMenuState(int type) { m_menu.switchState(static_cast<CampMenuType>(type), -1); }

}  // namespace tunora
