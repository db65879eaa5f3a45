#include "screens/room/popups/pop_up_manager.h"

#include "engine/assets/prefab.h"
#include "records/friend/friend_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_point_reward_dialog.h"
#include "screens/room/characters/camp_chibi_chara_setting.h"
#include "screens/room/characters/camp_gift_menu.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_data_control.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/menus/camp_name_entry_popup.h"
#include "screens/room/menus/camp_object_effect_menu.h"
#include "screens/room/menus/camp_object_info.h"
#include "screens/room/menus/camp_object_levelup_menu.h"
#include "screens/room/menus/camp_object_sell_popup.h"
#include "screens/room/menus/camp_receipt_popup.h"
#include "screens/room/menus/camp_setting_menu.h"
#include "screens/room/menus/camp_shop_menu.h"
#include "screens/room/menus/camp_shop_menu_popup.h"
#include "screens/room/menus/camp_shop_purchase_check.h"
#include "screens/room/menus/camp_shop_purchase_result.h"
#include "screens/room/menus/camp_tips.h"
#include "screens/room/menus/camp_warehouse_menu.h"
#include "screens/room/menus/camp_warehouse_menu_popup.h"
#include "screens/room/visit/camp_friend_list.h"
#include "screens/room/visit/camp_nice_list.h"
#include "screens/room/visit/camp_visiter_main_menu.h"
#include "screens/room/work/camp_collect_item_menu.h"
#include "screens/room/work/camp_receive_all_popup.h"
#include "screens/room/work/camp_receive_info_popup.h"
#include "screens/room/world/camp_object.h"
#include "screens/room/world/camp_object_control_menu.h"
#include "screens/room/world/camp_object_manager.h"
#include "screens/room/world/time_limit_receive_popup.h"

namespace tunora {
namespace {

constexpr char MAIN_CANVAS_PATH[] = "in_game/camp/ui/main_canvas.prefab";
constexpr char OBJECT_INFO_PATH[] = "in_game/camp/ui/object_info_popup.prefab";
constexpr char SHOP_PATH[] = "in_game/camp/ui/camp_shop_popup.prefab";
constexpr char GIFT_PATH[] = "in_game/camp/ui/camp_gift_popup.prefab";
constexpr char CHARA_SETTING_PATH[] = "in_game/camp/ui/chibichara_setting_popup.prefab";
constexpr char SELL_PATH[] = "in_game/camp/ui/sell_popup.prefab";
constexpr char WAREHOUSE_PATH[] = "in_game/camp/ui/camp_warehouse_popup.prefab";
constexpr char LEVELUP_PATH[] = "in_game/camp/ui/object_levelup_meu.prefab";
constexpr char COLLECT_ITEM_PATH[] = "in_game/camp/ui/gift_slide_popup.prefab";
constexpr char RECEIVE_INFO_PATH[] = "in_game/camp/ui/receive_info_popup.prefab";
constexpr char RECEIVE_ALL_PATH[] = "in_game/camp/ui/receive_all_item_popup.prefab";
constexpr char TIME_LIMIT_PATH[] = "in_game/camp/ui/time_limit_receive_popup.prefab";
constexpr char VISITER_CANVAS_PATH[] = "in_game/camp/ui/visiter_main_canvas.prefab";
constexpr char NICE_REWARD_PATH[] = "in_game/camp/ui/nice_receive_info_popup.prefab";
constexpr char FRIEND_LIST_PATH[] = "in_game/camp/ui/camp_friend_list.prefab";
constexpr char NICE_LIST_PATH[] = "in_game/camp/ui/camp_nice_list.prefab";
constexpr char RANDOM_VISIT_PATH[] = "in_game/camp/ui/random_visit_popup.prefab";
constexpr char SETTING_MENU_PATH[] = "in_game/camp/ui/camp_setting_menu_popup.prefab";
constexpr char ALL_RECEIPT_PATH[] = "in_game/camp/ui/all_receipt_popup.prefab";
constexpr char RECEIPT_PATH[] = "in_game/camp/ui/receipt_popup.prefab";
constexpr char OBJECT_SET_ALERT_PATH[] = "in_game/camp/ui/object_set_alert.prefab";
constexpr char TIPS_PATH[] = "in_game/camp/ui/camp_tips_menu.prefab";

bool IsActive(const Ref<PopUpController>& controller) { return controller && controller->IsActive(); }

void OpenPopup(const Ref<PopUpController>& controller, Action<> finish = {}) {
  if (controller) controller->Open(std::move(finish), true);
}

void ClosePopup(const Ref<PopUpController>& controller, Action<> finish = {}) {
  if (controller) controller->Close(std::move(finish), true);
}

template <class T>
Ref<PopUpController> ControllerOf(const Ref<T>& view) {
  return view ? view->template GetComponent<PopUpController>() : nullptr;
}

// The main menu's part of the room, with the filling of the purchase check once it has come.
CampMainMenu::Room MainMenuRoom(const PopUpManager::Room& room, const Ref<CampShopPurchaseCheck>& purchaseCheck) {
  CampMainMenu::Room menu = room.mainMenu;
  if (purchaseCheck && room.fillPurchaseCheck)
    menu.fillPurchaseCheck = Bind(purchaseCheck, [fill = room.fillPurchaseCheck,
                                                  check = purchaseCheck](bool setPattern) { fill(check, setPattern); });
  return menu;
}

// What the popups, the main menu and the room do for the room setting page.
CampSettingMenuManager::Page SettingPage(PopUpManager& popups, const Ref<CampMainMenu>& mainMenu,
                                         const PopUpManager::Room& room) {
  CampSettingMenuManager::Page page;
  page.rooms = {room.mainMenu.camp, room.mainMenu.roomIndex};
  page.popups = popups.RoomPopups();
  page.switchState = mainMenu->StateSwitcher();
  page.shownName = [mainMenu] { return mainMenu ? mainMenu->MySpaceName() : nullptr; };
  page.icons = mainMenu->IconBuilder();
  page.pictureOf = room.mainMenu.pictureOfRoom;
  page.pictureOfText = room.pictureOfText;
  return page;
}

// What the main menu and the canvas do for the shop's and the storage's lists.
CampObjectListBase::Menu ListMenu(const Ref<CampMainMenu>& menu, const Ref<CampCanvasManager>& canvas,
                                  const Ref<CampObjectInfo>& info) {
  CampObjectListBase::Menu list;
  list.switchState = menu->StateSwitcher();
  list.switchControlMenu = Bind(menu, &CampMainMenu::SwitchObjectControlMenu);
  list.message = Bind(menu, &CampMainMenu::SetMessage);
  list.refreshWarehouse = Bind(menu, &CampMainMenu::RefreshWarehouse);
  list.updateStorageEntry =
      Bind(menu, [cast = menu.Get()](const Shared<CampObjectData>& data) { cast->UpdateContent(data); });
  list.updateTotalCount = Bind(menu, &CampMainMenu::UpdateTotalObjectNum);
  list.enableBaseUI = Bind(canvas, &CampCanvasManager::SetBaseUIEnableState);
  list.cards.gold = [menu] { return menu ? menu->GoldNum() : 0; };
  list.cards.iconsLoaded = [menu](const std::string& key) { return menu && menu->IsIconPackLoaded(key); };
  list.cards.icons = [menu] { return menu ? menu->IconBuilder() : nullptr; };
  list.cards.fetchPicture = Bind(menu, &CampMainMenu::GetIconTexture);
  list.cards.switchState = list.switchState;
  list.cards.fillInfo = Bind(info, &CampObjectInfo::SetObjectData);
  list.setTryAction = Bind(info, &CampObjectInfo::SetTryAction);
  return list;
}

// What the objects' controller does for the shop's and the storage's lists.
CampObjectListBase::Objects ListObjects(const Ref<CampObjectManager>& objects) {
  CampObjectListBase::Objects list;
  list.add = Bind(objects, &CampObjectManager::AddObject);
  list.setFromShop = Bind(objects, &CampObjectManager::SetIsShopObjectControl);
  list.setState =
      Bind(objects, [cast = objects.Get()](CampObjectPlacement::ControlState state) { cast->SetState(state); });
  list.isFloorOrWallInHand = [objects] {
    return objects && (objects->CurrentFloorData() || objects->CurrentWallData());
  };
  list.current = [objects] { return objects ? objects->CurrentObject() : nullptr; };
  list.find = [objects](const std::string& code) { return objects ? objects->GetCampObjectData(code) : nullptr; };
  list.lateSetup = Bind(objects, &CampObjectManager::LateSetupObject);
  list.updateQuantity = Bind(objects, &CampObjectManager::ObjectQuantityUpdate);
  list.putAway = Bind(objects, [cast = objects.Get()] { cast->ReceiptObject(true, false, false, false, nullptr, {}); });
  list.dropNewFloorAndWall = Bind(objects, &CampObjectManager::ResetNewFloorAndWall);
  list.adoptPurchased = Bind(objects, &CampObjectManager::AdoptPurchasedObject);
  return list;
}

// What the objects' controller does for the main menu; none without it.
CampMainMenu::Objects MainMenuObjects(const Ref<CampObjectManager>& objects) {
  CampMainMenu::Objects menu;
  if (!objects) return menu;
  using List = std::vector<Shared<CampObjectData>>;
  menu.shopList = [objects] { return objects ? objects->GetCampShopObjectDataList() : List{}; };
  menu.ownedList = [objects] { return objects ? objects->GetCampObjectDataList() : List{}; };
  menu.find = [objects](const std::string& code) { return objects ? objects->GetCampObjectData(code) : nullptr; };
  menu.current = [objects] { return objects ? objects->CurrentObject() : nullptr; };
  menu.currentFloor = [objects] { return objects ? objects->CurrentFloorData() : nullptr; };
  menu.currentWall = [objects] { return objects ? objects->CurrentWallData() : nullptr; };
  menu.placedCount = [objects] { return objects ? static_cast<int>(objects->GetAllCampObject(false).size()) : 0; };
  menu.setState = Bind(objects, [objects = objects.Get()](int state) { objects->SetState(state); });
  menu.startDrag = Bind(objects, [objects = objects.Get()] { objects->SetIsObjectDrag(true); });
  menu.endShopControl = Bind(objects, [objects = objects.Get()] { objects->SetIsShopObjectControl(false); });
  menu.requestLevelup = Bind(objects, &CampObjectManager::RequestCampObjectLevelup);
  menu.requestLevelupCancel = Bind(objects, &CampObjectManager::RequestCampObjectLevelupCancel);
  menu.sold = Bind(objects, &CampObjectManager::UpdateCampObjectData);
  menu.receiptAll = Bind(objects, &CampObjectManager::StartReceiptAll);
  return menu;
}

}  // namespace

DESCRIBE(PopUpManager) { REQUIRED_FIELDS(m_BaseRewardDialog); }

Answer<Shared<Prefab>> PopUpManager::Load(const Shared<IAssetsBinder>& binder, const std::string& path) {
  return AssetAnswer<Prefab>(*binder, path);
}

Ref<GameObject> PopUpManager::InstantiateHidden(const Shared<Prefab>& prefab, const std::string& name) {
  const Ref<GameObject> object = Instantiate(prefab, nullptr);
  object->SetName(name);
  object->SetActive(false);
  return object;
}

// A template missing from its pack stops the start here for good, with the interface built so far: the binder has
// logged what it lacks.
Task PopUpManager::CampUISetup(Shared<IAssetsBinder> binder, Room room, Ref<CampObjectManager> objectManager,
                               Ref<CampCanvasManager> canvasManager, Action<> done) {
  // Each is put under this manager, in a fixed order, once every template has arrived.
  std::map<std::string, Ref<GameObject>> attach;

  {
    const Shared<Prefab> prefab = *co_await Load(binder, MAIN_CANVAS_PATH);
    m_MainCanvas = Instantiate(prefab, canvasManager->GetObject());
    m_MainCanvas->SetName("MainCanvas");
    m_CampCanvasManager = canvasManager;
    canvasManager->SetRoom(room.isVisit, room.headerSwitch);
    m_MainMenu = canvasManager->Initialize(Popups(), m_MainCanvas);
    // The menus built below read the menu's icons; the purchase check is handed on once the shop has come.
    m_MainMenu->SetRoom(MainMenuRoom(room, nullptr));
    if (const auto bar = canvasManager->ObjectControlMenu())
      bar->Initialize(Bind(m_MainMenu, &CampMainMenu::ActivateImageChangeObject),
                      Bind(objectManager, [objects = objectManager.Get()](int state) {
                        objects->SetState(static_cast<CampObjectManager::ControlState>(state));
                      }));
    if (objectManager) {
      CampObjectManager::Menus menus;
      menus.switchState = m_MainMenu->StateSwitcher();
      menus.switchControlMenu = Bind(m_MainMenu, &CampMainMenu::SwitchObjectControlMenu);
      menus.isControlMenuShown = [menu = m_MainMenu] { return menu && menu->IsEnableObjectControlMenu(); };
      menus.objectSetAlert = Bind(m_MainMenu, &CampMainMenu::ObjectSetAlart);
      menus.wallSetAlert = Bind(m_MainMenu, &CampMainMenu::WallSetAlart);
      menus.cellLimitAlert = Bind(m_MainMenu, &CampMainMenu::CellLimitAlart);
      menus.message = Bind(m_MainMenu, &CampMainMenu::SetMessage);
      menus.updateContent = Bind(
          m_MainMenu, [menu = m_MainMenu.Get()](const Shared<CampObjectData>& data) { menu->UpdateContent(data); });
      menus.popups = Popups();
      const Ref<PopUpManager> self(this);
      menus.askWallChange = [self](const std::string& name, Action<> yes, Action<> no) {
        if (const Ref<CampChangeWallSetAlart> alert = self ? self->ObjectSetAlert() : nullptr)
          alert->SetUp(name, std::move(yes), std::move(no));
      };
      menus.isBuyAndSet = [self] {
        const CampShopPopup* shop = self ? self->ShopPopup() : nullptr;
        const auto check = shop && shop->m_CampShopPopup ? shop->m_CampShopPopup->CampShopPurchaseCheck() : nullptr;
        return check && check->IsBuyAndSet();
      };
      menus.timeLimitReceive = [self] { return self ? self->TimeLimitReceivePopup() : nullptr; };
      if (const Ref<CampObjectControlMenu> bar = canvasManager->ObjectControlMenu()) {
        menus.disableSetButton = Bind(bar, &CampObjectControlMenu::SetButtonDisableIsActive);
        menus.setCommand = Bind(bar, &CampObjectControlMenu::SetCommandState);
        menus.followPiece = Bind(bar, &CampObjectControlMenu::FollowObject);
        menus.placeCommandBar = Bind(bar, [cast = bar.Get()](Vec3 at) { cast->GetTransform().SetLocalPosition(at); });
        menus.commandBar = [bar] { return bar; };
      }
      objectManager->Initialize(std::move(menus));
    }
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, OBJECT_INFO_PATH), "object_info_popup");
    const auto view = object->GetComponent<CampObjectInfo>();
    view->Initialize(m_MainMenu->StateSwitcher(), room.mainMenu.icons);
    m_CampObjectInfoPopup = std::make_unique<CampObjectInfoPopup>(CampObjectInfoPopup{view, ControllerOf(view)});
    attach["object_info_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, SHOP_PATH), "camp_shop_popup");
    const auto view = object->GetComponent<CampShopMenuPopup>();
    view->Initialize(m_MainMenu->StateSwitcher());
    view->CampShopMenu()->Initialize(ListMenu(m_MainMenu, canvasManager, m_CampObjectInfoPopup->m_CampObjectInfo),
                                     ListObjects(objectManager));
    view->CampShopMenu()->SetFavorites(room.setFavorite);
    view->CampShopMenu()->SetRoom(room.shopMenu);
    m_CampShopPopup = std::make_unique<CampShopPopup>(
        CampShopPopup{view, ControllerOf(view->CampShopPurchaseCheck()), ControllerOf(view->CampShopPurchaseResult())});
    attach["camp_shop_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, GIFT_PATH), "camp_gift_popup");
    const auto view = object->GetComponent<tunora::CampGiftMenu>();
    m_CampGiftPopup = std::make_unique<CampGiftPopup>(CampGiftPopup{
        view, ControllerOf(view->SelectPopUp()), view->TargetSelectPopUp()->GetComponent<PopUpController>(),
        ControllerOf(view->GiftCheckPopUp()), ControllerOf(view->GiftResultPopUp()),
        ControllerOf(view->GiftRewardCardPopup()), ControllerOf(view->GiftInfoPopup())});
    view->Initialize({Bind(m_MainMenu, &CampMainMenu::ChangeGiftPage), m_MainMenu->StateSwitcher(), room.headerActivity,
                      room.isTutorial, room.mainMenu.masters, room.mainMenu.icons},
                     Popups(), room.giftFigures);
    attach["camp_gift_popup"] = object;
  }
  {
    const Ref<GameObject> object =
        InstantiateHidden(*co_await Load(binder, CHARA_SETTING_PATH), "chibichara_setting_popup");
    const auto view = object->GetComponent<CampChibiCharaSettingPopup>();
    m_CampChibiCharaSettingMenuPopup = std::make_unique<CampChibiCharaSettingMenuPopup>(
        CampChibiCharaSettingMenuPopup{view, ControllerOf(view->ChibiCharaSetting())});
    view->UIInitialize(room.characterSetting,
                       {m_MainMenu->StateSwitcher(), Bind(m_MainMenu, &CampMainMenu::ExecBatchSelect),
                        Bind(m_MainMenu, &CampMainMenu::CancelBatchSelect),
                        Bind(m_MainMenu, &CampMainMenu::SetupSelectManu), room.mainMenu.icons});
    attach["chibichara_setting_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, SELL_PATH), "sell_popup");
    const auto view = object->GetComponent<CampObjectSellPopup>();
    view->Initialize(m_MainMenu->StateSwitcher(), room.mainMenu.icons);
    m_CampSellPopup = std::make_unique<CampSellPopup>(
        CampSellPopup{view, ControllerOf(view->SellCheckPopup()), ControllerOf(view->SellResultPopup())});
    attach["sell_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, WAREHOUSE_PATH), "warehouse_popup");
    const auto view = object->GetComponent<CampWarehouseMenuPopup>();
    view->Initialize(ListMenu(m_MainMenu, canvasManager, m_CampObjectInfoPopup->m_CampObjectInfo),
                     ListObjects(objectManager), Bind(m_MainMenu, &CampMainMenu::ReceiptAllCampObject));
    m_CampWarehousePopup = std::make_unique<CampWarehousePopup>(CampWarehousePopup{view});
    attach["warehouse_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, ALL_RECEIPT_PATH), "all_receipt_popup");
    const auto view = object->GetComponent<tunora::CampReceiptAllMenu>();
    m_CampReceiptAllMenuPopup =
        std::make_unique<CampReceiptAllMenuPopup>(CampReceiptAllMenuPopup{view, ControllerOf(view)});
    attach["all_receipt_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, RECEIPT_PATH), "receipt_popup");
    const auto view = object->GetComponent<CampReceiptPopup>();
    view->Initialize(m_MainMenu->StateSwitcher());
    m_CampReceiptMenuPopup = std::make_unique<CampReceiptMenuPopup>(CampReceiptMenuPopup{view, ControllerOf(view)});
    attach["receipt_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, LEVELUP_PATH), "object_levelup_meu");
    const auto view = object->GetComponent<CampObjectLevelupMenu>();
    view->Initialize(room.mainMenu.camp, room.funds,
                     {m_MainMenu->StateSwitcher(), Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelup),
                      Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelupCancel),
                      Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelupComplete)},
                     room.mainMenu.icons);
    m_CampObjectLevelupPopup = std::make_unique<CampObjectLevelupPopup>(
        CampObjectLevelupPopup{view, view->LevelupCheck(), view->LevelupAbort(), view->LevelupComplete()});
    attach["object_levelup_meu"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, COLLECT_ITEM_PATH), "gift_slide_popup");
    const auto view = object->GetComponent<CampCollectItemMenu>();
    view->Initialize(room.mainMenu.icons);
    m_CollectItemSlidePopup = std::make_unique<CollectItemSlidePopup>(CollectItemSlidePopup{view});
    attach["gift_slide_popup"] = object;
  }
  {
    const Ref<GameObject> object =
        InstantiateHidden(*co_await Load(binder, SETTING_MENU_PATH), "camp_setting_menu_popup");
    const auto view = object->GetComponent<CampSettingMenuManager>();
    m_CampSettingMenuPopup = std::make_unique<CampSettingMenuPopup>(CampSettingMenuPopup{
        view, ControllerOf(view->SettingMenu()), ControllerOf(view->EffectMenu()), ControllerOf(view->NameEntry()),
        ControllerOf(view->ControlMenu()), ControllerOf(view->ControlCheck())});
    attach["camp_setting_menu_popup"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, OBJECT_SET_ALERT_PATH), "object_set_alert");
    const auto view = object->GetComponent<CampChangeWallSetAlart>();
    m_CampObjectSetAlertPopup =
        std::make_unique<CampObjectSetAlertPopup>(CampObjectSetAlertPopup{view, ControllerOf(view)});
    attach["object_set_alert"] = object;
  }
  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, TIPS_PATH), "camp_tips_menu");
    const auto view = object->GetComponent<CampTips>();
    view->Initialize(Popups(), m_MainMenu->StateSwitcher());
    m_CampTipsPopup = std::make_unique<CampTipsPopup>(CampTipsPopup{view, ControllerOf(view)});
    attach["camp_tips_menu"] = object;
  }

  {
    const Ref<GameObject> object = InstantiateHidden(*co_await Load(binder, RECEIVE_INFO_PATH), "receive_info_popup");
    m_CampReceiveInfoPopup = object->GetComponent<tunora::CampReceiveInfoPopup>();
    m_CampReceiveInfoPopup->Initialize(m_EventItemIconTexture);
    attach["receive_info_popup"] = object;
  }
  for (const auto& [key, path] : {std::pair{"nice_receive_info_popup", NICE_REWARD_PATH},
                                  {"camp_friend_list", FRIEND_LIST_PATH},
                                  {"camp_nice_list", NICE_LIST_PATH},
                                  {"random_visit_popup", RANDOM_VISIT_PATH}})
    attach[key] = AttachVisitPart(key, *co_await Load(binder, path));
  {
    const Ref<GameObject> object =
        InstantiateHidden(*co_await Load(binder, RECEIVE_ALL_PATH), "receive_all_item_popup");
    m_CampReceiveAllPopup = object->GetComponent<CampReceiveAllPopup>();
    m_CampReceiveAllPopup->Initialize(Bind(this, [this] { Close(CampPopup::ReceiveAll); }), m_EventItemIconTexture);
    attach["receive_all_item_popup"] = object;
  }
  {
    m_EventPointRewardDialog = Clone(m_BaseRewardDialog, GetObject());
    m_EventPointRewardDialog->Owner().SetName("event_point_reward_dialog");
    m_EventPointRewardDialog->SetCloseCallback(Bind(this, [this] {
      if (m_EventPointRewardDialog) m_EventPointRewardDialog->CloseAndHide();
    }));
    attach["event_point_reward_dialog"] = m_EventPointRewardDialog->GetObject();
  }
  {
    const Ref<GameObject> object =
        InstantiateHidden(*co_await Load(binder, TIME_LIMIT_PATH), "time_limit_receive_popup");
    m_TimeLimitReceivePopup = object->GetComponent<tunora::TimeLimitReceivePopup>();
    m_TimeLimitReceivePopup->Initialize(Bind(this, [this] { Close(CampPopup::TimeLimitReceive); }));
    attach["time_limit_receive_popup"] = object;
  }

  // Later above earlier.
  for (const char* key : {"camp_shop_popup",          "warehouse_popup",
                          "object_info_popup",        "camp_gift_popup",
                          "chibichara_setting_popup", "sell_popup",
                          "all_receipt_popup",        "receipt_popup",
                          "object_levelup_meu",       "gift_slide_popup",
                          "camp_setting_menu_popup",  "object_set_alert",
                          "camp_tips_menu",           "receive_info_popup",
                          "camp_friend_list",         "random_visit_popup",
                          "camp_nice_list",           "nice_receive_info_popup",
                          "receive_all_item_popup",   "event_point_reward_dialog",
                          "time_limit_receive_popup"}) {
    const Ref<GameObject>& object = attach.at(key);
    object->SetParent(GetObject());
    // The list of collected items shows itself when it opens, and the reward dialog with its rewards.
    object->SetActive(object != attach.at("gift_slide_popup") && object != attach.at("event_point_reward_dialog"));
    if (object == attach.at("camp_setting_menu_popup"))
      m_CampSettingMenuPopup->m_CampSettingMenuManager->Initialize(SettingPage(*this, m_MainMenu, room));
  }

  m_MainMenu->SetRoom(MainMenuRoom(room, m_CampShopPopup->m_CampShopPopup->CampShopPurchaseCheck()));
  CampMainMenu::Menus menus;
  menus.objectInfo = m_CampObjectInfoPopup->m_CampObjectInfo;
  menus.shopMenu = m_CampShopPopup->m_CampShopPopup->CampShopMenu();
  menus.sellPopup = m_CampSellPopup->m_CampObjectSellPopup;
  menus.warehouse = m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu();
  menus.levelupMenu = m_CampObjectLevelupPopup->m_CampObjectLevelupMenu;
  menus.effectMenu = m_CampSettingMenuPopup->m_CampSettingMenuManager->EffectMenu();
  menus.receiptAllMenu = m_CampReceiptAllMenuPopup->m_CampReceiptAllMenu;
  menus.receiptPopup = m_CampReceiptMenuPopup->m_CampReceiptMenu;
  menus.chibiCharaSettingPopup = m_CampChibiCharaSettingMenuPopup->m_CampChibiCharaSettingPopup;
  menus.giftMenu = m_CampGiftPopup->m_CampGiftMenu;
  RegisterOwnRoom();
  RegisterVisitParts();
  m_MainMenu->Initialize(MainMenuObjects(objectManager), Popups(),
                         room.characters ? room.characters() : CampCharacterRoutes::Room{}, menus);
  if (done) done();
}

Ref<GameObject> PopUpManager::AttachVisitPart(const std::string& key, const Shared<Prefab>& prefab) {
  const Ref<GameObject> object = InstantiateHidden(prefab, key);
  if (key == "nice_receive_info_popup") {
    m_CampNiceRewardPopup = object->GetComponent<CampNiceRewardPopup>();
  } else if (key == "camp_friend_list") {
    m_CampFriendListMgr = object->GetComponent<CampFriendListManager>();
  } else if (key == "camp_nice_list") {
    m_CampNiceListManager = object->GetComponent<CampNiceListManager>();
  } else if (key == "random_visit_popup") {
    m_VisitRandomCampDialog = object->GetComponent<PopUpController>();
  }
  return object;
}

Task PopUpManager::CampUISetup_Visiter(Shared<IAssetsBinder> binder, Room room, Ref<CampCanvasManager> canvasManager,
                                       Shared<FriendDTO> owner, bool isFriend, Action<> done) {
  {
    const Shared<Prefab> prefab = *co_await Load(binder, VISITER_CANVAS_PATH);
    m_MainCanvas = Instantiate(prefab, canvasManager->GetObject());
    m_MainCanvas->SetName("MainCanvas");
    m_CampCanvasManager = canvasManager;
    canvasManager->SetRoom(room.isVisit, room.headerSwitch);
    m_VisiterMainMenu = canvasManager->InitializeVisiter(Popups(), m_MainCanvas);
    bool ready = false;
    if (m_VisiterMainMenu) {
      m_VisiterMainMenu->Initialize(Popups(), room.roomName, owner, isFriend, room.likes, room.unseenLikes,
                                    Bind(this, [&ready] { ready = true; }));
      while (!ready) co_await NextFrame();
    }
  }
  std::map<std::string, Ref<GameObject>> attach;
  for (const auto& [key, path] : {std::pair{"camp_friend_list", FRIEND_LIST_PATH},
                                  {"camp_nice_list", NICE_LIST_PATH},
                                  {"nice_receive_info_popup", NICE_REWARD_PATH},
                                  {"random_visit_popup", RANDOM_VISIT_PATH}})
    attach[key] = AttachVisitPart(key, *co_await Load(binder, path));
  for (const char* key : {"camp_friend_list", "camp_nice_list", "nice_receive_info_popup", "random_visit_popup"}) {
    const Ref<GameObject>& object = attach.at(key);
    object->SetParent(GetObject());
    object->SetActive(true);
  }
  RegisterVisitParts();
  if (done) done();
}

void PopUpManager::ClearCampUI() {
  const auto drop = [](auto& record, auto member) {
    if (!record) return;
    if (auto& view = (*record).*member) {
      view->RemoveComponent();
      view = nullptr;
    }
  };
  drop(m_CampObjectInfoPopup, &CampObjectInfoPopup::m_CampObjectInfo);
  drop(m_CampShopPopup, &CampShopPopup::m_CampShopPopup);
  drop(m_CampGiftPopup, &CampGiftPopup::m_CampGiftMenu);
  drop(m_CampChibiCharaSettingMenuPopup, &CampChibiCharaSettingMenuPopup::m_CampChibiCharaSettingPopup);
  drop(m_CampSellPopup, &CampSellPopup::m_CampObjectSellPopup);
  drop(m_CampWarehousePopup, &CampWarehousePopup::m_CampWarehousePopup);
  drop(m_CampObjectLevelupPopup, &CampObjectLevelupPopup::m_CampObjectLevelupMenu);
  drop(m_CollectItemSlidePopup, &CollectItemSlidePopup::m_CampCollectItemMenu);
  drop(m_CampSettingMenuPopup, &CampSettingMenuPopup::m_CampSettingMenuManager);
  drop(m_CampReceiptAllMenuPopup, &CampReceiptAllMenuPopup::m_CampReceiptAllMenu);
  drop(m_CampReceiptMenuPopup, &CampReceiptMenuPopup::m_CampReceiptMenu);
  drop(m_CampObjectSetAlertPopup, &CampObjectSetAlertPopup::m_CampObjectSetAlert);
  drop(m_CampTipsPopup, &CampTipsPopup::m_CampTips);
}

// ---- The table

void PopUpManager::Register(CampPopup popup, Ref<PopUpController> controller) {
  Register(popup, {[controller](Action<> finish) { OpenPopup(controller, std::move(finish)); },
                   [controller](Action<> finish) { ClosePopup(controller, std::move(finish)); },
                   [controller] { return IsActive(controller); }});
}

void PopUpManager::RegisterOwnRoom() {
  const auto register_list = [this](CampPopup popup, Ref<CampObjectListBase> list) {
    Register(popup, {[list](Action<> finish) {
                       if (list) list->OpenMenu(std::move(finish));
                     },
                     [list](Action<> finish) {
                       if (list) list->CloseMenu(std::move(finish));
                     },
                     [list] { return list && list->IsOpen(); }});
  };
  register_list(CampPopup::Shop, m_CampShopPopup->m_CampShopPopup->CampShopMenu());
  Register(CampPopup::PurchaseCheck, m_CampShopPopup->m_PurchaseCheckPopupController);
  Register(CampPopup::PurchaseResult, m_CampShopPopup->m_PurchaseResultPopupController);
  register_list(CampPopup::Warehouse, m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu());
  Register(CampPopup::ObjectInfo, m_CampObjectInfoPopup->m_ObjectInfoPopupController);
  Register(CampPopup::SellCheck, m_CampSellPopup->m_SellCheckPopupController);
  Register(CampPopup::SellResult, m_CampSellPopup->m_SellResultPopupController);
  Register(CampPopup::LevelupCheck, m_CampObjectLevelupPopup->m_LevelUpCheck);
  Register(CampPopup::LevelupAbort, m_CampObjectLevelupPopup->m_LevelupAbort);
  Register(CampPopup::LevelupComplete, m_CampObjectLevelupPopup->m_LevelupComplete);
  Register(CampPopup::ReceiptAll, m_CampReceiptAllMenuPopup->m_AllReceiptPopupController);
  Register(CampPopup::Receipt, m_CampReceiptMenuPopup->m_ReceiptPopupController);
  Register(CampPopup::ObjectSetAlart, m_CampObjectSetAlertPopup->m_MySpaceObjectSetAlartPopupController);
  Register(CampPopup::Tips, m_CampTipsPopup->m_CampTipsPopupController);

  // The setting page opens its list once it stands, and closes it before it goes.
  const Ref<CampSettingMenuManager> setting = m_CampSettingMenuPopup->m_CampSettingMenuManager;
  const Ref<PopUpController> settingController = m_CampSettingMenuPopup->m_SettingMenuController;
  Register(CampPopup::MyCampMenu, {[setting, settingController](Action<> finish) {
                                     OpenPopup(settingController, [setting, finish = std::move(finish)] {
                                       if (setting) setting->SettingMenu()->OpenMenu();
                                       if (finish) finish();
                                     });
                                   },
                                   [setting, settingController](Action<> finish) {
                                     if (setting) setting->SettingMenu()->CloseMenu();
                                     ClosePopup(settingController, std::move(finish));
                                   },
                                   [settingController] { return IsActive(settingController); }});
  Register(CampPopup::Effect, m_CampSettingMenuPopup->m_EffectMenuController);
  Register(CampPopup::NameEntry, m_CampSettingMenuPopup->m_NameEntryController);
  Register(CampPopup::ControlMenu, m_CampSettingMenuPopup->m_ControlMenuController);
  Register(CampPopup::ControlCheck, m_CampSettingMenuPopup->m_ControlCheckController);

  const Ref<CampCollectItemMenu> collect = m_CollectItemSlidePopup->m_CampCollectItemMenu;
  Register(CampPopup::CollectItem, {[collect](Action<> finish) {
                                      if (collect) collect->Open(std::move(finish), {});
                                    },
                                    [collect](Action<> finish) {
                                      if (collect) collect->Close();
                                      if (finish) finish();
                                    },
                                    [collect] { return collect && collect->Owner().IsActiveSelf(); }});
  Register(CampPopup::ReceiveInfo, ControllerOf(m_CampReceiveInfoPopup));
  const Ref<PopUpController> points = ControllerOf(m_CampReceiveInfoPopup);
  Register(CampPopup::CollectItemWithPoints, {[collect, points](Action<> finish) {
                                                if (!collect) return;
                                                OpenPopup(points);
                                                collect->Open(std::move(finish), [points] { ClosePopup(points); });
                                              },
                                              [collect](Action<> finish) {
                                                if (collect) collect->Close();
                                                if (finish) finish();
                                              },
                                              [collect] { return collect && collect->Owner().IsActiveSelf(); }});
  // The totals fill their rows once the popup stands, and let them go before it closes.
  const Ref<CampReceiveAllPopup> receiveAll = m_CampReceiveAllPopup;
  const Ref<PopUpController> receiveAllController = ControllerOf(receiveAll);
  Register(CampPopup::ReceiveAll, {[receiveAll, receiveAllController](Action<> finish) {
                                     OpenPopup(receiveAllController, [receiveAll, finish = std::move(finish)] {
                                       if (receiveAll) receiveAll->OnOpen();
                                       if (finish) finish();
                                     });
                                   },
                                   [receiveAll, receiveAllController](Action<> finish) {
                                     if (receiveAll) receiveAll->OnClose();
                                     ClosePopup(receiveAllController, std::move(finish));
                                   },
                                   [receiveAllController] { return IsActive(receiveAllController); }});
  Register(CampPopup::TimeLimitReceive, ControllerOf(m_TimeLimitReceivePopup));

  // The slots show their characters as they are at each opening.
  const Ref<CampChibiCharaSettingPopup> chara = m_CampChibiCharaSettingMenuPopup->m_CampChibiCharaSettingPopup;
  const Ref<PopUpController> charaController = m_CampChibiCharaSettingMenuPopup->m_CharaSettingPopupController;
  Register(CampPopup::CharaSetting,
           {[chara, charaController](Action<> finish) {
              if (chara) chara->ChibiCharaSetting()->UpdateContents();
              OpenPopup(charaController, std::move(finish));
            },
            [charaController](Action<> finish) { ClosePopup(charaController, std::move(finish)); },
            [charaController] { return IsActive(charaController); }});
  // The setting page opens these itself; the table tells only whether they are open.
  Register(CampPopup::CharacterSelect, {{}, {}, [chara] { return chara && chara->IsSelectPopUpActove(); }});
  Register(CampPopup::CharacterSelectCheck, {{}, {}, [chara] { return chara && chara->IsSelectCheckActive(); }});
  Register(CampPopup::CharacterSelectWarning, {{}, {}, [chara] { return chara && chara->IsSelectWarningActive(); }});

  Register(CampPopup::GiftSelect, m_CampGiftPopup->m_GiftSelectPopupController);
  // The room's menus step aside while the receiver is chosen.
  const Ref<PopUpController> target = m_CampGiftPopup->m_GiftTargetSelectPopupController;
  const Ref<CampCanvasManager> canvas = m_CampCanvasManager;
  Register(CampPopup::GiftTargetSelect, {[target, canvas](Action<> finish) {
                                           OpenPopup(target, std::move(finish));
                                           if (canvas) canvas->SetBaseUIEnableState(false);
                                         },
                                         [target, canvas](Action<> finish) {
                                           ClosePopup(target, std::move(finish));
                                           if (canvas) canvas->SetBaseUIEnableState(true);
                                         },
                                         [target] { return IsActive(target); }});
  Register(CampPopup::GiftCheck, m_CampGiftPopup->m_GiftCheckPopupController);
  Register(CampPopup::GiftRewardItem, m_CampGiftPopup->m_GiftRewardItemPopupController);
  Register(CampPopup::GiftRewardCard, m_CampGiftPopup->m_GiftRewardCardPopupController);
  Register(CampPopup::GiftInfo, m_CampGiftPopup->m_GiftInfoPopupController);
}

void PopUpManager::RegisterVisitParts() {
  const Ref<CampFriendListManager> friends = m_CampFriendListMgr;
  Register(CampPopup::FriendList, {[friends](Action<> finish) {
                                     if (friends) friends->Open();
                                     if (finish) finish();
                                   },
                                   [friends](Action<> finish) {
                                     if (friends) friends->Close();
                                     if (finish) finish();
                                   },
                                   [friends] { return friends && friends->IsActive(); }});
  const Ref<CampNiceListManager> likes = m_CampNiceListManager;
  Register(CampPopup::NiceList, {[likes](Action<> finish) {
                                   if (likes) likes->Open();
                                   if (finish) finish();
                                 },
                                 [likes](Action<> finish) {
                                   if (likes) likes->Close();
                                   if (finish) finish();
                                 },
                                 [likes] { return likes && likes->IsActive(); }});
  Register(CampPopup::RandomVisit, m_VisitRandomCampDialog);
  const Ref<CampNiceRewardPopup> reward = m_CampNiceRewardPopup;
  Register(CampPopup::NiceReward, {[reward](Action<> finish) {
                                     if (reward) reward->Open(std::move(finish), {});
                                   },
                                   [reward](Action<> finish) {
                                     if (reward) ClosePopup(reward->Controller(), std::move(finish));
                                   },
                                   [reward] { return reward && IsActive(reward->Controller()); }});
}

void PopUpManager::Open(CampPopup popup, Action<> finish) {
  const auto entry = m_popups.find(popup);
  if (entry != m_popups.end() && entry->second.open) entry->second.open(std::move(finish));
}

void PopUpManager::Close(CampPopup popup, Action<> finish) {
  const auto entry = m_popups.find(popup);
  if (entry != m_popups.end() && entry->second.close) entry->second.close(std::move(finish));
}

bool PopUpManager::IsOpen(CampPopup popup) const {
  const auto entry = m_popups.find(popup);
  return entry != m_popups.end() && entry->second.isOpen && entry->second.isOpen();
}

CampPopups PopUpManager::Popups() {
  const Ref<PopUpManager> self = this;
  return {Bind(self, [this](CampPopup popup, Action<> finish) { Open(popup, std::move(finish)); }),
          Bind(self, [this](CampPopup popup, Action<> finish) { Close(popup, std::move(finish)); }),
          [self](CampPopup popup) { return self && self->IsOpen(popup); }};
}

CampRoomPopups PopUpManager::RoomPopups() {
  const Ref<PopUpManager> self = this;
  CampRoomPopups popups;
  popups.table = Popups();
  popups.nameEntry = Bind(self, &PopUpManager::MySpaceNameEntryOpen);
  popups.controlCheck = Bind(self, &PopUpManager::MySpaceControlCheckOpen);
  popups.effect = Bind(self, &PopUpManager::EffectOpen);
  popups.controlMenu = Bind(self, &PopUpManager::MySpaceControlMenuOpen);
  return popups;
}

bool PopUpManager::IsAnyOpen(std::initializer_list<CampPopup> popups) const {
  return std::any_of(popups.begin(), popups.end(), [this](CampPopup popup) { return IsOpen(popup); });
}

bool PopUpManager::ShopIsMove() const {
  return m_CampShopPopup && m_CampShopPopup->m_CampShopPopup && m_CampShopPopup->m_CampShopPopup->CampShopMenu() &&
         m_CampShopPopup->m_CampShopPopup->CampShopMenu()->IsMoving();
}

bool PopUpManager::WareHouseIsMove() const {
  return m_CampWarehousePopup && m_CampWarehousePopup->m_CampWarehousePopup &&
         m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu() &&
         m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu()->IsMoving();
}

bool PopUpManager::IsCameraMoveEnable() const {
  const auto view = GiftMenu();
  return view && view->IsCameraMoveEnable();
}

// ---- The popups that are filled before they open

void PopUpManager::CollectItemOpen(int pattern, Action<> callback) {
  Open(pattern < 0 ? CampPopup::CollectItem : CampPopup::CollectItemWithPoints, std::move(callback));
}

void PopUpManager::EventRewardDialogOpen(const std::vector<Shared<EventRewardDTO>>& rewards) {
  if (rewards.empty() || !m_EventPointRewardDialog) return;
  m_EventPointRewardDialog->SetActive(true);
  m_EventPointRewardDialog->Setup(rewards, m_MainMenu ? m_MainMenu->IconBuilder() : nullptr, nullptr);
  m_EventPointRewardDialog->Open();
}

Ref<CampSettingMenuManager> PopUpManager::SettingMenuManager() const {
  return m_CampSettingMenuPopup ? m_CampSettingMenuPopup->m_CampSettingMenuManager : nullptr;
}

void PopUpManager::EffectOpen(int uiType, const std::optional<std::vector<int>>& roomObjectIds, int targetRoomIndex) {
  if (!m_CampSettingMenuPopup) return;
  Open(CampPopup::Effect);
  const Ref<CampObjectEffectMenu> menu = SettingMenuManager()->EffectMenu();
  if (!menu) return;
  if (roomObjectIds) {
    menu->OpenMenu(uiType, *roomObjectIds, targetRoomIndex);
  } else {
    menu->OpenMenu(uiType, std::nullopt);
  }
}

void PopUpManager::MySpaceNameEntryOpen(int roomIndex, Ref<Text> nameText, const std::string& currentName) {
  if (!m_CampSettingMenuPopup) return;
  Open(CampPopup::NameEntry);
  SettingMenuManager()->NameEntry()->Setup(roomIndex, std::move(nameText), currentName);
}

void PopUpManager::MySpaceControlMenuOpen(int uiType, int roomIndex) {
  if (!m_CampSettingMenuPopup) return;
  SettingMenuManager()->ControlMenu()->SetUIType(uiType, roomIndex,
                                                 Bind(this, [this] { Open(CampPopup::ControlMenu); }));
}

void PopUpManager::MySpaceControlCheckOpen(int uiType, int roomIndex, int targetRoomIndex) {
  if (!m_CampSettingMenuPopup) return;
  SettingMenuManager()->ControlCheck()->SetUIType(uiType, roomIndex, targetRoomIndex);
  Open(CampPopup::ControlCheck);
}

}  // namespace tunora
