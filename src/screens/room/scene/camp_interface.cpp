/*
 * Joins the objects' controller, the main menu, the popups and the command bar through bundles of
 * functions. Functions that return something mostly test a captured reference first and fall back
 * to an empty list, null, zero or false. TakeMainCanvas does the joining in order: the canvas
 * gives the main menu, the menu gets its part of the room, then the command bar is set up, and the
 * objects come last because their bundle draws on all the others.
 */
#include "screens/room/scene/camp_interface.h"

#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_receipt_popup.h"
#include "screens/room/menus/camp_shop_menu_popup.h"
#include "screens/room/menus/camp_shop_purchase_check.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {

CampMainMenu::Objects MainMenuObjects(const Ref<CampObjectManager>& objects) {
  CampMainMenu::Objects menu;
  // The bundle goes back as constructed, with nothing wired into it.
  if (!objects) return menu;
  using List = std::vector<Shared<CampObjectData>>;
  // The reference is tested at each call and not just here, because the menu keeps the function
  // and may use it after the objects have gone.
  menu.shopList = [objects] { return objects ? objects->Records().GetCampShopObjectDataList() : List{}; };
  menu.ownedList = [objects] { return objects ? objects->Records().GetCampObjectDataList() : List{}; };
  menu.find = [objects](const std::string& code) { return objects ? objects->GetCampObjectData(code) : nullptr; };
  menu.current = [objects] { return objects ? objects->CurrentObject() : nullptr; };
  menu.currentFloor = [objects] { return objects ? objects->CurrentFloorData() : nullptr; };
  menu.currentWall = [objects] { return objects ? objects->CurrentWallData() : nullptr; };
  menu.placedCount = [objects] { return objects ? static_cast<int>(objects->GetAllCampObject(false).size()) : 0; };
  // The menu passes the state as a plain int, so the number it sends has to be a ControlState
  // value.
  menu.setState = Bind(objects, [objects = objects.Get()](int state) {
    objects->SetState(static_cast<CampObjectManager::ControlState>(state));
  });
  menu.startDrag = Bind(objects, [objects = objects.Get()] { objects->SetIsObjectDrag(true); });
  menu.endShopControl = Bind(objects, [objects = objects.Get()] { objects->SetIsShopObjectControl(false); });
  menu.requestLevelup = Bind(objects, &CampObjectManager::RequestCampObjectLevelup);
  menu.requestLevelupCancel = Bind(objects, &CampObjectManager::RequestCampObjectLevelupCancel);
  // The sale is entered in the controller's records and not in the controller itself, so a lambda
  // takes that extra step.
  menu.sold = Bind(objects, [cast = objects.Get()](Shared<CampObjectData> data, Shared<CampShopBuyDTO> sale) {
    cast->Records().UpdateCampObjectData(data, sale);
  });
  menu.receiptAll = Bind(objects, &CampObjectManager::StartReceiptAll);
  return menu;
}

CampObjectListBase::Objects ListObjects(const Ref<CampObjectManager>& objects) {
  CampObjectListBase::Objects list;
  list.add = Bind(objects, &CampObjectManager::AddObject);
  list.setFromShop = Bind(objects, &CampObjectManager::SetIsShopObjectControl);
  list.setState =
      Bind(objects, [cast = objects.Get()](CampObjectPlacement::ControlState state) { cast->SetState(state); });
  // True as soon as either a floor or a wall record is current.
  list.isFloorOrWallInHand = [objects] {
    return objects && (objects->CurrentFloorData() || objects->CurrentWallData());
  };
  list.current = [objects] { return objects ? objects->CurrentObject() : nullptr; };
  list.find = [objects](const std::string& code) { return objects ? objects->GetCampObjectData(code) : nullptr; };
  list.lateSetup = Bind(objects, &CampObjectManager::LateSetupObject);
  list.updateQuantity = Bind(objects, &CampObjectManager::ObjectQuantityUpdate);
  // The list names no piece and waits for nothing: it passes null and an empty callback, where the
  // layout load passes the very object that it made.
  list.putAway = Bind(objects, [cast = objects.Get()] { cast->ReceiptObject(true, false, false, false, nullptr, {}); });
  list.dropNewFloorAndWall = Bind(objects, &CampObjectManager::ResetNewFloorAndWall);
  list.adoptPurchased = Bind(objects, &CampObjectManager::AdoptPurchasedObject);
  return list;
}

namespace {

// What the main menu, the popups and the command bar do for the objects' controller.
CampObjectManager::Menus ObjectMenus(const Ref<CampMainMenu>& menu, const Ref<PopUpManager>& popups,
                                     const Ref<CampObjectControlMenu>& bar) {
  // The menu and the popups are used at once and untested, so both must exist by now; the bar may
  // be null.
  CampObjectManager::Menus menus;
  menus.switchState = menu->StateSwitcher();
  menus.switchControlMenu = Bind(menu, &CampMainMenu::SwitchObjectControlMenu);
  menus.isControlMenuShown = [menu] { return menu && menu->IsEnableObjectControlMenu(); };
  menus.objectSetAlert = Bind(menu, &CampMainMenu::ObjectSetAlart);
  menus.wallSetAlert = Bind(menu, &CampMainMenu::WallSetAlart);
  menus.cellLimitAlert = Bind(menu, &CampMainMenu::CellLimitAlart);
  menus.message = Bind(menu, &CampMainMenu::SetMessage);
  menus.updateContent =
      Bind(menu, [cast = menu.Get()](const Shared<CampObjectData>& data) { cast->UpdateContent(data); });
  menus.popups = popups->Popups();
  // The alert is looked up when the question comes up, not when the bundle is made. Without an
  // alert neither answer is called.
  menus.askWallChange = [popups](const std::string& name, Action<> yes, Action<> no) {
    if (const Ref<CampChangeWallSetAlart> alert = popups ? popups->ObjectSetAlert() : nullptr)
      alert->SetUp(name, std::move(yes), std::move(no));
  };
  // The popups, the shop's popup, the menu in it and the purchase check may each be absent, and
  // any gap reads as false.
  menus.isBuyAndSet = [popups] {
    const PopUpManager::CampShopPopup* shop = popups ? popups->ShopPopup() : nullptr;
    const auto check = shop && shop->m_CampShopPopup ? shop->m_CampShopPopup->CampShopPurchaseCheck() : nullptr;
    return check && check->IsBuyAndSet();
  };
  menus.timeLimitReceive = [popups] { return popups ? popups->TimeLimitReceivePopup() : nullptr; };
  // Without a bar these five functions stay as the bundle made them.
  if (bar) {
    menus.disableSetButton = Bind(bar, &CampObjectControlMenu::SetButtonDisableIsActive);
    menus.setCommand = Bind(bar, &CampObjectControlMenu::SetCommandState);
    menus.followPiece = Bind(bar, &CampObjectControlMenu::FollowObject);
    // The position is local, so it counts from the bar's parent and not from the world's origin.
    menus.placeCommandBar = Bind(bar, [cast = bar.Get()](Vec3 at) { cast->GetTransform().SetLocalPosition(at); });
    menus.commandBar = [bar] { return bar; };
  }
  return menus;
}

}  // namespace

Ref<CampMainMenu> TakeMainCanvas(const Ref<CampCanvasManager>& canvas, const Ref<CampObjectManager>& objects,
                                 const Ref<PopUpManager>& popups, const PopUpManager::Room& room,
                                 const Ref<GameObject>& mainCanvas) {
  // The visit flag and the header switch go in before Initialize gives the main menu.
  canvas->SetRoom(room.isVisit, room.headerSwitch);
  const Ref<CampMainMenu> menu = canvas->Initialize(popups->Popups(), mainCanvas);
  // The menus that the popups build read the menu's icons.
  menu->SetRoom(room.mainMenu);
  const Ref<CampObjectControlMenu> bar = canvas->ObjectControlMenu();
  if (bar)
    bar->Initialize(Bind(menu, &CampMainMenu::ActivateImageChangeObject),
                    Bind(objects, [cast = objects.Get()](int state) {
                      cast->SetState(static_cast<CampObjectManager::ControlState>(state));
                    }));
  // The bar has had its own functions by now, so the objects receive one that can already answer.
  if (objects) objects->Initialize(ObjectMenus(menu, popups, bar));
  return menu;
}

}  // namespace tunora
