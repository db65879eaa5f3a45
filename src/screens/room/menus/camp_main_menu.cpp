/*
 * Runs the menus of the player's own room: SwitchCampMenuState turns a menu type into the opening,
 * closing or filling of a popup, after checks that drop the request while something else is under
 * way. The popups' contents and the room's objects are reached through the callback groups that
 * Initialize stores, and server requests through those of `m_room`, which has to be filled before
 * Initialize reads it. The command bar is shared state: `m_IsEnableObjectControlMenu` blocks most
 * menus while it is up, and `m_BeforeStep` lets the object information return to the step it came
 * from.
 */
#include "screens/room/menus/camp_main_menu.h"

#include "engine/text/text.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_set_alart.h"
#include "screens/room/menus/camp_item_receive_button.h"
#include "screens/room/menus/camp_menu_dock.h"
#include "screens/room/menus/camp_selector.h"
#include "screens/room/menus/camp_setting_panel.h"
#include "screens/room/menus/camp_visitor_counter.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {

namespace {

// Gives 0 when there is no camp or it has no status yet.
int NoCheckNiceCount(const Shared<CampDTO>& camp) {
  return camp && camp->CampStatus() ? camp->CampStatus()->NoCheckNiceCount() : 0;
}

}  // namespace

DESCRIBE(CampMainMenu) {
  REQUIRED_FIELDS(m_ShopButton, m_GiftButton, m_Characters);
  FIELDS(m_Dock, m_SettingPanel, m_VisitorCounter, m_MySpaceName, m_ObjectSetAlart, m_FloorAndWallMessage,
         m_ObjectControlMenu);
  FIELDS(m_NewIcon, m_CampSelector, m_ItemReceiveButton);
  ACTIONS(OpenShop, OpenWarehouse, ShareScreenShot, OpenMySpaceSetting, SwitchFriendList, RandomVisit, OpenNiceList,
          OpenChibiCharaSetting, SwitchGiftMenu, CancelBatchSelect);
}

void CampMainMenu::OnStart() {
  Super::OnStart();
  // Drops whatever was queued for hiding before the start.
  m_InvisibleObjectList.clear();
}

// The arguments are moved into members first, so everything below must read the members and not
// the parameters.
void CampMainMenu::Initialize(Objects objects, CampPopups popups, CampCharacterRoutes::Room characters, Menus menus) {
  m_objects = std::move(objects);
  m_Popups = std::move(popups);
  m_menus = std::move(menus);

  if (m_VisitorCounter) {
    // The counts are weekly, monthly and total, in that order, and stay at zero without a status.
    std::array<int, 3> counts{};
    if (const Shared<CampDTO>& camp = m_room.camp; camp && camp->CampStatus()) {
      const CampStatusDTO& status = *camp->CampStatus();
      counts = {status.WeeklyVisitedCount(), status.MonthlyVisitedCount(), status.TotalVisitedCount()};
    }
    m_VisitorCounter->Initialize(m_room.masters, counts);
  }

  // Both lists are filled from the object callbacks, so without those they are left as they are.
  if (m_objects) {
    if (m_menus.lists.fillShop) m_menus.lists.fillShop(m_objects.shopList());
    if (m_menus.lists.fillWarehouse) m_menus.lists.fillWarehouse(m_objects.ownedList());
  }
  m_Characters->Initialize(std::move(characters), m_Popups, m_menus.characterSetting, m_menus.gifts);
  UpdateFundInfomation();
  if (m_CampSelector) m_CampSelector->Initialize(m_room.camp, m_room.roomIndex, m_room.pictureOfRoom);
  // The panel gets a function and not a number, so each call reads the count the camp holds at
  // that moment. The capture shares ownership of the camp.
  if (m_SettingPanel) m_SettingPanel->Initialize([camp = m_room.camp] { return NoCheckNiceCount(camp); });
}

Ref<UIIconBuilder> CampMainMenu::IconBuilder() { return m_room.icons; }

void CampMainMenu::SetIsNewItemCheck(bool isNew) {
  // The flag is kept even without an icon, because the shop's case in SwitchCampMenuState decides
  // by it whether to report the check.
  m_IsNewItemCheck = isNew;
  if (m_NewIcon) m_NewIcon->SetActive(isNew);
}

std::string CampMainMenu::GetValueText(int64_t value) {
  // A negative amount gives the word "error" instead of a number.
  if (value < 0) return "error";
  std::string digits = std::to_string(value);
  // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 at
  // position 4, then 1,234,567 at position 1. For 123 the position starts at 0 and no comma is
  // added.
  for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

void CampMainMenu::UpdateFundInfomation() {
  if (m_menus.lists.showShopFunds) m_menus.lists.showShopFunds();
}

void CampMainMenu::UpdateContent(const Shared<CampObjectData>& data) {
  if (m_menus.lists.updateWarehouseEntry) m_menus.lists.updateWarehouseEntry(data);
}

void CampMainMenu::UpdateContent() {
  if (m_menus.refreshEffects) m_menus.refreshEffects();
}

// Hands the button the records of all rooms, not only the one shown; the button itself tells them
// apart by room index.
void CampMainMenu::SetAllItemReceiveButton() {
  const Shared<CampDTO>& camp = m_room.camp;
  if (!m_ItemReceiveButton || !camp) return;
  std::vector<Shared<CampSetupObjectDTO>> records;
  for (const auto& [code, record] : camp->SetupObjectDictionary) {
    if (!record || record->LevelupStatus == 1) continue;
    // An object with no master record, or outside its active period, is left out of the total
    // altogether.
    if (!record->RoomObjectMaster || !record->RoomObjectMaster->IsActivePeriod()) continue;
    records.push_back(record);
  }
  m_ItemReceiveButton->Setup(camp, m_room.roomIndex, records,
                             [find = m_objects.find](const std::string& code) { return find ? find(code) : nullptr; });
}

void CampMainMenu::GetIconTexture(const std::string& iconName, Action<Shared<Texture>> completion) {
  LoadAssetAsync<Texture>(iconName, std::move(completion));
}

void CampMainMenu::GetIconTexture(const std::string& assetName, const std::string& iconName,
                                  Action<Shared<Texture>> completion) {
  // Passes `completion` on to the loader; without a loader it is called here with null, so the
  // caller still gets an answer.
  if (m_objects.loadIcon) return m_objects.loadIcon(assetName, iconName, std::move(completion));
  if (completion) completion(nullptr);
}

// Only queues the object: it stays active until this frame's or the next late update.
void CampMainMenu::SetInvisible(Ref<GameObject> object) { m_InvisibleObjectList.push_back(std::move(object)); }

void CampMainMenu::OnLateUpdate() {
  if (m_InvisibleObjectList.empty()) return;
  // The list is emptied before the loop, so an object queued while others are being hidden waits
  // for the next late update and can't disturb the iteration. Objects destroyed in the meantime
  // are skipped.
  for (const auto& object : std::exchange(m_InvisibleObjectList, {}))
    if (object) object->SetActive(false);
}

// ---- The state switch

void CampMainMenu::SwitchCampMenuState(CampMenuType type, int pattern) {
  // Requests refused by these checks are dropped, not kept for later; the caller has to ask again.
  if (m_Dock && m_Dock->IsMoving()) return;
  // While the command bar is up, only the type that closes it and the placement alert get through.
  if (m_IsEnableObjectControlMenu && type != CampMenuType::CAMP_MENU_OBJECT_CONTROL &&
      type != CampMenuType::CAMP_OBJECT_SET_ALART)
    return;
  if (m_Characters->IsGiftBusy()) return;
  switch (type) {
    case CampMenuType::CAMP_MENU_WAREHOUSE: WarehouseRoute(pattern); break;
    case CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTENT:
    case CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTROL_MENU:
      SwitchObjectInfo(type == CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTROL_MENU);
      break;
    case CampMenuType::CAMP_MENU_OBJECT_CONTROL: SwitchObjectControlMenu(0); break;
    case CampMenuType::CAMP_MENU_SHOP:
      ShopRoute(pattern);
      // The mark is cleared on this route whether the shop opened or closed, while
      // CAMP_MENU_SHOP_2_RETURN takes the same route and leaves the mark alone.
      if (m_IsNewItemCheck) {
        if (m_room.checkedNewItem) m_room.checkedNewItem();
        SetIsNewItemCheck(false);
      }
      break;
    case CampMenuType::CAMP_MENU_SHOP_2_RETURN: ShopRoute(pattern); break;
    case CampMenuType::CAMP_MENU_PURCHASE:
      if (m_Popups.IsOpen(CampPopup::PurchaseCheck)) {
        m_Popups.Close(CampPopup::PurchaseCheck);
      } else if (m_room.fillPurchaseCheck) {
        // Filled before it opens, so the popup appears with its contents in place. Without the
        // callback it doesn't open at all.
        m_room.fillPurchaseCheck(pattern == 0);
        m_Popups.Open(CampPopup::PurchaseCheck);
      }
      break;
    case CampMenuType::CAMP_MENU_CHIBI_CHARA_SETTING: m_Characters->ChibiCharaSettingRoute(pattern); break;
    case CampMenuType::CAMP_MENU_CHIBI_CHARA_SELECT: m_Characters->ChibiCharaSelectRoute(false); break;
    case CampMenuType::CAMP_MENU_CHIBI_CHARA_BATCH_SELECT: m_Characters->SwitchChibiCharaBatchSelectPopup(); break;
    case CampMenuType::CAMP_MENU_COSTUME_CHANGE: m_Characters->CostumeChangeRoute(pattern); break;
    case CampMenuType::CAMP_MENU_GIFT_MENU: ChangeGiftPage(m_Popups.IsOpen(CampPopup::GiftSelect) ? -1 : 0); break;
    case CampMenuType::CAMP_OBJECT_LEVEL_UP_MENU: SwitchObjectLevelupMenu(0); break;
    case CampMenuType::CAMP_OBJECT_LEVEL_UP_CANCEL_MENU: SwitchObjectLevelupMenu(1); break;
    case CampMenuType::CAMP_OBJECT_LEVEL_UP_COMPLETE_MENU: SwitchObjectLevelupMenu(2); break;
    case CampMenuType::CAMP_MENU_PURCHASE_RESULT:
      if (!m_Popups.IsOpen(CampPopup::PurchaseResult)) {
        m_Popups.Open(CampPopup::PurchaseResult);
      } else {
        m_Popups.Close(CampPopup::PurchaseResult);
        // The save check comes only on closing the result, so the player has seen it by then.
        if (m_menus.lists.shopSaveCheck) m_menus.lists.shopSaveCheck();
      }
      break;
    case CampMenuType::CAMP_MENU_SETTING:
      if (m_Popups.IsOpen(CampPopup::MyCampMenu)) {
        m_Popups.Close(CampPopup::MyCampMenu);
      } else {
        PlaySe(100002);
        m_Popups.Open(CampPopup::MyCampMenu);
      }
      break;
    case CampMenuType::CAMP_FRIEND_LIST: m_Popups.Toggle(CampPopup::FriendList); break;
    case CampMenuType::CAMP_RANDOM_VISIT: m_Popups.Open(CampPopup::RandomVisit); break;
    case CampMenuType::CAMP_MENU_COLLECT_ITEM_MENU:
      if (m_Popups.IsOpen(CampPopup::CollectItem)) {
        m_Popups.Close(CampPopup::CollectItem);
      } else {
        if (m_menus.openCollectItems) m_menus.openCollectItems(pattern, {});
      }
      break;
    case CampMenuType::CAMP_GOOD_LIST:
      m_Popups.Open(CampPopup::NiceList);
      // Opening the list is what marks the likes as seen.
      if (m_SettingPanel) m_SettingPanel->LikesSeen();
      break;
    case CampMenuType::CAMP_MENU_NAME_ENTRY:
      // This type can only close the name entry; when it is closed, nothing happens.
      if (m_Popups.IsOpen(CampPopup::NameEntry)) m_Popups.Close(CampPopup::NameEntry);
      break;
    case CampMenuType::CAMP_MENU_SELL: SwitchSellCheckMenu(); break;
    case CampMenuType::CAMP_MENU_SELL_RESULT: SwitchSellResultMenu(); break;
    case CampMenuType::CAMP_MENU_RECEIPT: SwitchReceipttPopup(); break;
    case CampMenuType::CAMP_OBJECT_SET_ALART: SwitchObjectSetAlart(); break;
    case CampMenuType::CAMP_MENU_TIPS: m_Popups.Toggle(CampPopup::Tips); break;
    default:
      // The main state, the layout and the effect menu change nothing; the other menus come with their popups.
      break;
  }
}

// A toggle, except that the warehouse stays open while the object information is up, since closing
// it would leave that popup without the list beneath it.
void CampMainMenu::WarehouseRoute(int pattern) {
  if (!m_Popups.IsOpen(CampPopup::Warehouse)) {
    if (!m_menus.lists.openWarehouseList) return;
    // The list is prepared before the popup opens; a negative pattern reaches it as true.
    m_menus.lists.openWarehouseList(pattern < 0);
    m_Popups.Open(CampPopup::Warehouse);
  } else if (!m_Popups.IsOpen(CampPopup::ObjectInfo)) {
    m_Popups.Close(CampPopup::Warehouse);
  }
}

void CampMainMenu::ShopRoute(int pattern) {
  if (m_Popups.IsOpen(CampPopup::Shop)) {
    if (m_Popups.IsOpen(CampPopup::ObjectInfo)) return;
    m_Popups.Close(CampPopup::Shop);
    // Leaving the shop also ends the control of an object that was started from it.
    if (m_objects) m_objects.endShopControl();
    return;
  }
  if (!m_menus.lists.openShopList) return;
  m_menus.lists.openShopList(pattern < 0);
  m_Popups.Open(CampPopup::Shop);
}

// Answers true for more than popups: characters that hold the camera, an open dialog, or a floor,
// wall or object being handled count as well.
bool CampMainMenu::IsMenuOpen() {
  // Before Initialize has supplied the objects, the room counts as busy.
  if (!m_objects) return true;
  const CampPopups& popups = m_Popups;
  if (popups.IsAnyOpen({CampPopup::Shop, CampPopup::Warehouse, CampPopup::ObjectInfo, CampPopup::PurchaseCheck,
                        CampPopup::CharaSetting, CampPopup::CharacterSelect, CampPopup::CharacterSelectCheck,
                        CampPopup::CharacterSelectWarning}) ||
      !m_Characters->IsCameraMoveEnable())
    return true;
  if ((m_room.isDialogOpen && m_room.isDialogOpen()) ||
      popups.IsAnyOpen({CampPopup::PurchaseResult, CampPopup::LevelupCheck, CampPopup::LevelupAbort,
                        CampPopup::LevelupComplete, CampPopup::SellCheck, CampPopup::SellResult, CampPopup::Receipt,
                        CampPopup::ReceiptAll, CampPopup::ObjectSetAlart}))
    return true;
  const auto floor = m_objects.currentFloor();
  const auto wall = m_objects.currentWall();
  // A floor or wall counts only while it is active in the hierarchy; a current object counts by
  // merely existing.
  return (floor && floor->Owner().IsActiveInHierarchy()) || (wall && wall->Owner().IsActiveInHierarchy()) ||
         m_objects.current();
}

// ---- The command bar and the alerts

void CampMainMenu::SwitchObjectControlMenu(int step) {
  // A toggle: with the bar up, `step` is ignored and the bar closes. `m_BeforeStep` survives that,
  // so the same step can be opened again later.
  if (m_IsEnableObjectControlMenu) {
    m_ObjectControlMenu->SetActive(false);
    m_IsEnableObjectControlMenu = false;
    return;
  }
  m_BeforeStep = step;
  m_IsEnableObjectControlMenu = true;
  m_ObjectControlMenu->SetActive(true);

  // Stays null when nothing fits the step, and the bar is given that null too, which replaces the
  // data of the previous object.
  Shared<CampObjectData> data;
  if (m_objects) {
    switch (step) {
      case CampObjectControlMenu::COMMAND_SHOP_FLOOR_STEP:
      case CampObjectControlMenu::COMMAND_FLOOR_CHANGE_STEP_1:
        if (const auto floor = m_objects.currentFloor()) {
          m_ObjectControlMenu->SetFloorImage(floor->IconTexture());
          data = floor->ObjectData();
        }
        break;
      case CampObjectControlMenu::COMMAND_SHOP_WALL_STEP_1:
      case CampObjectControlMenu::COMMAND_WALL_CHANGE_STEP_1:
        if (const auto wall = m_objects.currentWall()) {
          m_ObjectControlMenu->SetFloorImage(wall->IconTexture());
          data = wall->ObjectData();
        }
        break;
      case CampObjectControlMenu::COMMAND_SHOP_FOUNDATION_STEP:
      case CampObjectControlMenu::COMMAND_FOUNDATION_CHANGE_STEP_1:
        // A new foundation or background has no object in hand as a floor or wall does, so its
        // data is looked up by code.
        if (m_room.newFoundationCode) data = m_objects.find(m_room.newFoundationCode());
        break;
      case CampObjectControlMenu::COMMAND_SHOP_BG_STEP:
      case CampObjectControlMenu::COMMAND_BG_CHANGE_STEP_1:
        if (m_room.newBackgroundCode) data = m_objects.find(m_room.newBackgroundCode());
        break;
      default:
        if (const auto object = m_objects.current()) data = object->ObjectData();
        break;
    }
  }
  m_ObjectControlMenu->SetObjectData(data);
  m_ObjectControlMenu->SetCommandState(step);
}

void CampMainMenu::ActivateImageChangeObject() {
  if (!m_objects) return;
  bool started = false;
  // A floor takes precedence over a wall, and the general drag begins only if one of them started
  // its own.
  if (const auto floor = m_objects.currentFloor()) {
    floor->StartDrag();
    started = true;
  } else if (const auto wall = m_objects.currentWall()) {
    wall->StartDrag();
    started = true;
  }
  if (started) m_objects.startDrag();
}

void CampMainMenu::ObjectSetAlart(bool show, int alertType, bool isWall) {
  // The text is set before the panel is switched, so it doesn't appear with an earlier message.
  m_ObjectSetAlart->SetupObject(alertType, isWall);
  m_ObjectSetAlart->SetActive(show);
}

void CampMainMenu::WallSetAlart(bool show, bool isOutside) {
  m_ObjectSetAlart->SetupWall(isOutside);
  m_ObjectSetAlart->SetActive(show);
}

void CampMainMenu::CellLimitAlart(bool show) {
  m_ObjectSetAlart->SetupCellLimitMessage();
  m_ObjectSetAlart->SetActive(show);
}

void CampMainMenu::LevelupObjectAlart(bool show) {
  m_ObjectSetAlart->SetupLevelupObjectMessage();
  // The alert and the floor message take turns: showing one hides the other, and hiding the alert
  // brings the floor message back.
  SetMessage(!show, false);
  m_ObjectSetAlart->SetActive(show);
}

void CampMainMenu::SetMessage(bool show, bool isWall) {
  if (isWall) {
    m_FloorAndWallMessage->SetupWallMessage();
  } else {
    m_FloorAndWallMessage->SetupFloorMessage();
  }
  m_FloorAndWallMessage->SetActive(show);
}

// ---- The heads-up parts

void CampMainMenu::ShareScreenShot() { DispatchViewEvent(CampEvent::ShareCampScreenShot); }

}  // namespace tunora

namespace tunora {

// ---- The object's popups

void CampMainMenu::SwitchObjectInfo(bool fromController) {
  if (m_Popups.IsOpen(CampPopup::ObjectInfo)) {
    // Read before the close, which is handed `resetInfo`, so the answer doesn't depend on what
    // that does.
    const bool wasFromController = m_menus.info.infoFromController();
    m_Popups.Close(CampPopup::ObjectInfo, m_menus.info.resetInfo);
    if (wasFromController) {
      m_menus.info.setInfoFromController(false);
      // SwitchObjectControlMenu is a toggle, so this counts on the bar being down.
      // SwitchCampMenuState ensures it by refusing the information while the bar is up.
      SwitchObjectControlMenu(m_BeforeStep);
      if (m_objects) m_objects.setState(static_cast<int>(CampObjectManager::ControlState::STATE_SELECTED));
    }
    return;
  }
  m_menus.info.setInfoFromController(fromController);
  if (!fromController) {
    // Opened from a list, the popup waits for that list to stand still; a tap during the movement
    // is dropped.
    if (m_menus.lists.listsMoving && m_menus.lists.listsMoving()) return;
    m_Popups.Open(CampPopup::ObjectInfo);
    return;
  }
  if (!m_objects) return;
  Shared<CampObjectData> data;
  if (const auto object = m_objects.current()) {
    data = object->ObjectData();
  } else if (const auto floor = m_objects.currentFloor()) {
    data = floor->ObjectData();
  }
  if (!data) return;
  // The popup opens from the callback that `fillInfo` receives, not directly here, so opening is
  // left to the filling.
  m_menus.info.fillInfo(data, Bind(this, [this] { m_Popups.Open(CampPopup::ObjectInfo); }));
}

// Pages are 0 for the level-up, 1 for its cancellation and 2 for its completion, as
// SwitchCampMenuState passes them. If one is already shown, the call closes it, whichever page was
// asked for.
void CampMainMenu::SwitchObjectLevelupMenu(int page) {
  if (!m_menus.levelup.levelupPageShown) return;
  if (m_menus.levelup.levelupPageShown()) {
    m_menus.levelup.closeLevelupPages();
    // The command bar comes back at the step that suits the page: the first for page 0, the second
    // for pages 1 and 2. A negative page closes without bringing the bar back.
    if (page == 0) SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP);
    if (page > 0) SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP);
    if (m_objects) m_objects.setState(static_cast<int>(CampObjectManager::ControlState::STATE_SELECTED));
    return;
  }
  if (page < 0 || !m_objects) return;
  if (const auto object = m_objects.current()) m_menus.levelup.openLevelupPage(object->ObjectData(), page);
}

void CampMainMenu::ExecuteObjectLevelup() {
  // The pages close first, which sets the state to STATE_SELECT, and the request follows.
  // SwitchObjectLevelupMenu goes back to STATE_SELECTED instead, because there the object stays in
  // hand.
  CloseLevelupPages();
  if (m_objects) m_objects.requestLevelup();
}

void CampMainMenu::ExecuteObjectLevelupCancel() {
  CloseLevelupPages();
  if (m_objects) m_objects.requestLevelupCancel();
}

/// Finishes at once for gems: the growth part moves up a level and asks the controller to tell the server.
void CampMainMenu::ExecuteObjectLevelupComplete() {
  CloseLevelupPages();
  const Ref<CampObject> object = m_objects ? m_objects.current() : nullptr;
  // Objects without a growth part have no level to complete; the pages are closed by then all the
  // same.
  if (!object || !object->ObjectGrowth()) return;
  object->ObjectGrowth()->LevelUpComplete(object->GetObject(), true, {});
}

void CampMainMenu::CloseLevelupPages() {
  m_menus.levelup.closeLevelupPages();
  if (m_objects) m_objects.setState(static_cast<int>(CampObjectManager::ControlState::STATE_SELECT));
}

void CampMainMenu::SwitchSellCheckMenu() { m_Popups.Toggle(CampPopup::SellCheck); }

void CampMainMenu::SwitchSellResultMenu() {
  // With the result shown, the call closes it; otherwise it starts the sale, and the result opens
  // only once the sale has gone through.
  if (m_Popups.IsOpen(CampPopup::SellResult)) {
    m_Popups.Close(CampPopup::SellResult);
    return;
  }
  if (!m_menus.levelup.sellData || !m_menus.levelup.sellData() || !m_room.requestSell) return;
  const Shared<CampObjectData> data = m_menus.levelup.sellData();
  // The room's own request shows the funds everywhere, the header's too.
  StartTask(Sell(data, m_menus.levelup.sellQuantity()));
}

// Takes its arguments by value, since they must outlive the wait for the request; references to
// the caller's locals would be gone by then.
Task CampMainMenu::Sell(Shared<CampObjectData> data, int quantity) {
  const auto sold = co_await m_room.requestSell(data->roomObjectID, quantity);
  // On failure the check popup stays open with the data and quantity untouched, so the player can
  // try again.
  if (!sold) co_return;
  m_Popups.Close(CampPopup::SellCheck);
  // The records take the new counts, which the warehouse shows.
  if (m_objects) m_objects.sold(data, *sold);
  m_Popups.Open(CampPopup::SellResult);
  // The selection is cleared last, and only after a completed sale.
  m_menus.levelup.resetSell();
}

void CampMainMenu::UpdateTotalUseNum(int count, int limit) {
  if (m_menus.lists.showCount) m_menus.lists.showCount(count, limit);
}

void CampMainMenu::UpdateTotalObjectNum() {
  if (!m_objects) return;
  // One count serves both the list's display and the popup for putting everything away, so the two
  // agree.
  const int count = m_objects.placedCount();
  if (m_menus.lists.showCount) m_menus.lists.showCount(count, 0);
  if (m_menus.receipt.showReceiptAllCount) m_menus.receipt.showReceiptAllCount(count);
}

void CampMainMenu::SwitchReceipttPopup() {
  if (m_Popups.IsOpen(CampPopup::Receipt)) {
    m_Popups.Close(CampPopup::Receipt);
    return;
  }
  if (!m_menus.receipt.setReceiptWord || !m_objects) return;
  const auto object = m_objects.current();
  // The name is set before the popup opens; an object in hand without data gives no name, and the
  // popup opens nevertheless.
  m_menus.receipt.setReceiptWord(object && object->ObjectData() ? object->ObjectData()->Master().Name() : "");
  m_Popups.Open(CampPopup::Receipt);
}

void CampMainMenu::ReceiptAllCampObject() {
  // Makes the checks on dock and command bar itself, as it doesn't pass through
  // SwitchCampMenuState.
  if ((m_Dock && m_Dock->IsMoving()) || m_IsEnableObjectControlMenu || !m_menus.receipt.openReceiptAll || !m_objects)
    return;
  // One closing routine serves both answers. The confirming callback holds its own copy, since
  // both outlive this call.
  const auto close = Bind(this, [this] {
    m_Popups.Close(CampPopup::ReceiptAll);
    m_menus.receipt.closeReceiptAll();
  });
  m_menus.receipt.openReceiptAll(Bind(this,
                                      [this, close](bool floors, bool walls, bool effects) {
                                        // The count is refreshed right after the call and once
                                        // more when `receiptAll` reports back, which covers
                                        // changes that arrive later.
                                        m_objects.receiptAll(floors, walls, effects,
                                                             Bind(this, [this] { UpdateTotalObjectNum(); }));
                                        UpdateTotalObjectNum();
                                        close();
                                      }),
                                 close);
  // Refreshed before opening, so the popup doesn't start with an old count.
  UpdateTotalObjectNum();
  m_Popups.Open(CampPopup::ReceiptAll);
}

// Reachable while the command bar is up, as SwitchCampMenuState exempts this type from that check.
void CampMainMenu::SwitchObjectSetAlart() {
  if (m_Popups.IsOpen(CampPopup::ObjectSetAlart)) {
    m_Popups.Close(CampPopup::ObjectSetAlart);
  } else {
    m_Popups.Open(CampPopup::ObjectSetAlart);
  }
}

}  // namespace tunora
