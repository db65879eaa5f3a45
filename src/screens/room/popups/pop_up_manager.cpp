#include "screens/room/popups/pop_up_manager.h"

#include "engine/assets/prefab.h"
#include "records/friend/friend_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_point_reward_dialog.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_popup.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/objects/camp_object_info.h"
#include "screens/room/popups/objects/camp_object_levelup_menu.h"
#include "screens/room/popups/objects/camp_object_sell_popup.h"
#include "screens/room/popups/objects/camp_receipt_popup.h"
#include "screens/room/popups/setting/camp_data_control.h"
#include "screens/room/popups/setting/camp_name_entry_popup.h"
#include "screens/room/popups/setting/camp_object_effect_menu.h"
#include "screens/room/popups/setting/camp_setting_menu.h"
#include "screens/room/popups/shop/camp_shop_menu.h"
#include "screens/room/popups/shop/camp_shop_menu_popup.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_shop_purchase_result.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"
#include "screens/room/popups/shop/camp_warehouse_menu_popup.h"
#include "screens/room/popups/tips/camp_tips.h"
#include "screens/room/visit/camp_friend_list.h"
#include "screens/room/visit/camp_nice_list.h"
#include "screens/room/visit/camp_visiter_main_menu.h"
#include "screens/room/work/camp_collect_item_menu.h"
#include "screens/room/work/camp_receive_all_popup.h"
#include "screens/room/work/camp_receive_info_popup.h"
#include "screens/room/world/objects/time_limit_receive_popup.h"

namespace tunora {
namespace {

constexpr char MAIN_CANVAS_PATH[] = "in_game/camp/ui/main_canvas.prefab";
constexpr char VISITER_CANVAS_PATH[] = "in_game/camp/ui/visiter_main_canvas.prefab";

/// A popup's template: the key under which it is named and put in place, and its path.
struct Template {
  const char* key;
  const char* path;
};

/// The own room's popups, in the order in which they load.
constexpr Template OWN_ROOM_POPUPS[] = {
    {"object_info_popup", "in_game/camp/ui/object_info_popup.prefab"},
    {"camp_shop_popup", "in_game/camp/ui/camp_shop_popup.prefab"},
    {"camp_gift_popup", "in_game/camp/ui/camp_gift_popup.prefab"},
    {"chibichara_setting_popup", "in_game/camp/ui/chibichara_setting_popup.prefab"},
    {"sell_popup", "in_game/camp/ui/sell_popup.prefab"},
    {"warehouse_popup", "in_game/camp/ui/camp_warehouse_popup.prefab"},
    {"all_receipt_popup", "in_game/camp/ui/all_receipt_popup.prefab"},
    {"receipt_popup", "in_game/camp/ui/receipt_popup.prefab"},
    {"object_levelup_meu", "in_game/camp/ui/object_levelup_meu.prefab"},
    {"gift_slide_popup", "in_game/camp/ui/gift_slide_popup.prefab"},
    {"camp_setting_menu_popup", "in_game/camp/ui/camp_setting_menu_popup.prefab"},
    {"object_set_alert", "in_game/camp/ui/object_set_alert.prefab"},
    {"camp_tips_menu", "in_game/camp/ui/camp_tips_menu.prefab"},
    {"receive_info_popup", "in_game/camp/ui/receive_info_popup.prefab"},
    {"nice_receive_info_popup", "in_game/camp/ui/nice_receive_info_popup.prefab"},
    {"camp_friend_list", "in_game/camp/ui/camp_friend_list.prefab"},
    {"camp_nice_list", "in_game/camp/ui/camp_nice_list.prefab"},
    {"random_visit_popup", "in_game/camp/ui/random_visit_popup.prefab"},
    {"receive_all_item_popup", "in_game/camp/ui/receive_all_item_popup.prefab"},
    {"time_limit_receive_popup", "in_game/camp/ui/time_limit_receive_popup.prefab"},
};
/// The own room's popups and its reward dialog put in place, later above earlier.
constexpr const char* OWN_ROOM_ORDER[] = {"camp_shop_popup",          "warehouse_popup",
                                          "object_info_popup",        "camp_gift_popup",
                                          "chibichara_setting_popup", "sell_popup",
                                          "all_receipt_popup",        "receipt_popup",
                                          "object_levelup_meu",       "gift_slide_popup",
                                          "camp_setting_menu_popup",  "object_set_alert",
                                          "camp_tips_menu",           "receive_info_popup",
                                          "camp_friend_list",         "random_visit_popup",
                                          "camp_nice_list",           "nice_receive_info_popup",
                                          "receive_all_item_popup",   "event_point_reward_dialog",
                                          "time_limit_receive_popup"};
/// A visit's popups, in the order in which they load and are put in place.
constexpr Template VISIT_POPUPS[] = {
    {"camp_friend_list", "in_game/camp/ui/camp_friend_list.prefab"},
    {"camp_nice_list", "in_game/camp/ui/camp_nice_list.prefab"},
    {"nice_receive_info_popup", "in_game/camp/ui/nice_receive_info_popup.prefab"},
    {"random_visit_popup", "in_game/camp/ui/random_visit_popup.prefab"},
};

bool IsActive(const Ref<PopUpController>& controller) { return controller && controller->IsActive(); }

void OpenPopup(const Ref<PopUpController>& controller, Action<> finish = {}) {
  if (controller) controller->Open(std::move(finish), true);
}

void ClosePopup(const Ref<PopUpController>& controller, Action<> finish = {}) {
  if (controller) controller->Close(std::move(finish), true);
}

// The view of one of the templates put in place.
template <class T>
Ref<T> ViewOf(const std::map<std::string, Ref<GameObject>>& attach, const char* key) {
  return attach.at(key)->GetComponent<T>();
}

template <class T>
Ref<PopUpController> ControllerOf(const Ref<T>& view) {
  return view ? view->template GetComponent<PopUpController>() : nullptr;
}

// What the popups, the main menu and the room do for the room setting page.
CampSettingMenuManager::Page SettingPage(PopUpManager& popups, const Ref<CampMainMenu>& mainMenu,
                                         const PopUpManager::Room& room) {
  CampSettingMenuManager::Page page;
  page.rooms = {room.mainMenu.camp, room.mainMenu.roomIndex, room.mainMenu.changeSetting};
  page.popups = popups.RoomPopups();
  page.switchState = mainMenu->StateSwitcher();
  page.shownName = [mainMenu] { return mainMenu ? mainMenu->MySpaceName() : nullptr; };
  page.icons = mainMenu->IconBuilder();
  page.pictureOf = room.mainMenu.pictureOfRoom;
  page.pictureOfText = room.pictureOfText;
  page.pictureTaskOf = room.pictureTaskOf;
  return page;
}

// What the main menu, the room's interface and the object's information do for the shop's and the storage's lists.
CampObjectListBase::Menu ListMenu(const Ref<CampMainMenu>& menu, const PopUpManager::Room& room,
                                  const Ref<CampObjectInfo>& info) {
  CampObjectListBase::Menu list;
  list.switchState = menu->StateSwitcher();
  list.switchControlMenu = Bind(menu, &CampMainMenu::SwitchObjectControlMenu);
  list.message = Bind(menu, &CampMainMenu::SetMessage);
  list.updateTotalCount = Bind(menu, &CampMainMenu::UpdateTotalObjectNum);
  list.enableBaseUI = room.enableBaseUI;
  list.cards.gold = [menu] { return menu ? menu->GoldNum() : 0; };
  list.cards.iconsLoaded = [menu](const std::string& key) { return menu && menu->IsIconPackLoaded(key); };
  list.cards.icons = [menu] { return menu ? menu->IconBuilder() : nullptr; };
  list.cards.fetchPicture = Bind(menu, [cast = menu.Get()](const std::string& name, Action<Shared<Texture>> done) {
    cast->GetIconTexture(name, std::move(done));
  });
  list.cards.switchState = list.switchState;
  list.cards.fillInfo = Bind(info, &CampObjectInfo::SetObjectData);
  list.setTryAction = Bind(info, &CampObjectInfo::SetTryAction);
  return list;
}

// What the character setting does for the main menu's characters' routes.
CampCharacterRoutes::Setting CharacterSetting(const Ref<CampChibiCharaSettingPopup>& popup) {
  if (!popup) return {};
  using Popup = CampChibiCharaSettingPopup;
  CampCharacterRoutes::Setting setting;
  setting.build = Bind(
      popup, [cast = popup.Get()](const std::vector<Shared<CampChibiCharaManager::CampCharacterData>>& characters,
                                  const std::vector<std::string>& active) { cast->Initialize(characters, active); });
  setting.ready = [popup] { return popup && popup->IsSetupEnd(); };
  setting.slotCharacters = [popup](bool dropBatchMarks) {
    return popup ? popup->SlotCharacters(dropBatchMarks) : std::vector<std::string>{};
  };
  setting.setBatchMode =
      Bind(popup, [cast = popup.Get()](bool batch) { cast->CharacterSelectPopup()->SetBatchSelectMode(batch); });
  setting.selectOpen = [popup] { return popup && popup->IsSelectPopUpActove(); };
  setting.openSelect = Bind(popup, &Popup::OpenSelectPopUp);
  setting.closeSelect = Bind(popup, &Popup::CloseSelectPopUp);
  setting.refreshBatch =
      Bind(popup, [cast = popup.Get()] { cast->CharacterSelectPopup()->RefreshBatchSelectContent(); });
  setting.placeBatch = [popup] { return popup && popup->CharacterSelectPopup()->BatchSelectSwitch(); };
  setting.clearBatch = Bind(popup, &Popup::ClearBatchSelection);
  setting.selectSlot = Bind(popup, &Popup::SelectSlot);
  setting.switchCostume = Bind(popup, &Popup::SwitchCostumeChange);
  setting.showCostumeFigure = Bind(popup, &Popup::ShowCostumeFigure);
  setting.updateCard = Bind(popup, &Popup::UpdateMiniInfo);
  return setting;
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
Task PopUpManager::CampUISetup(Shared<IAssetsBinder> binder, Room room) {
  // The templates load together, and are built in the table's order.
  const Answer<Shared<Prefab>> canvas = Load(binder, MAIN_CANVAS_PATH);
  std::vector<Answer<Shared<Prefab>>> templates;
  for (const Template& popup : OWN_ROOM_POPUPS) templates.push_back(Load(binder, popup.path));
  m_MainCanvas = PlaceMainCanvas(*co_await canvas, room.canvasParent);
  m_MainMenu = room.mainCanvas ? room.mainCanvas(m_MainCanvas) : nullptr;
  std::map<std::string, Ref<GameObject>> attach;
  for (size_t at = 0; at < templates.size(); ++at)
    attach[OWN_ROOM_POPUPS[at].key] = InstantiateHidden(*co_await templates[at], OWN_ROOM_POPUPS[at].key);
  attach["event_point_reward_dialog"] = MakeRewardDialog();
  TakeOwnRoomPopups(attach, room);
  if (room.listsMade) room.listsMade(ObjectLists());
  TakeVisitParts(attach);
  for (const char* key : OWN_ROOM_ORDER) {
    const Ref<GameObject>& object = attach.at(key);
    object->SetParent(GetObject());
    // The list of collected items shows itself when it opens, and the reward dialog with its rewards.
    object->SetActive(object != attach.at("gift_slide_popup") && object != attach.at("event_point_reward_dialog"));
    if (object == attach.at("camp_setting_menu_popup"))
      m_CampSettingMenuPopup->m_CampSettingMenuManager->Initialize(SettingPage(*this, m_MainMenu, room));
  }
  RegisterOwnRoom(room);
  RegisterVisitParts();
  m_MainMenu->Initialize(room.objects, Popups(), room.characters ? room.characters() : CampCharacterRoutes::Room{},
                         MainMenuPopups());
}

Task PopUpManager::CampUISetup_Visiter(Shared<IAssetsBinder> binder, Room room, Shared<FriendDTO> owner,
                                       bool isFriend) {
  m_MainCanvas = PlaceMainCanvas(*co_await Load(binder, VISITER_CANVAS_PATH), room.canvasParent);
  m_VisiterMainMenu = room.visiterCanvas ? room.visiterCanvas(m_MainCanvas) : nullptr;
  if (m_VisiterMainMenu)
    co_await m_VisiterMainMenu->Initialize(Popups(), room.roomName, owner, isFriend, room.likes, room.unseenLikes);
  std::map<std::string, Ref<GameObject>> attach;
  for (const Template& popup : VISIT_POPUPS)
    attach[popup.key] = InstantiateHidden(*co_await Load(binder, popup.path), popup.key);
  TakeVisitParts(attach);
  for (const Template& popup : VISIT_POPUPS) {
    attach.at(popup.key)->SetParent(GetObject());
    attach.at(popup.key)->SetActive(true);
  }
  RegisterVisitParts();
}

Ref<GameObject> PopUpManager::PlaceMainCanvas(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  const Ref<GameObject> canvas = Instantiate(prefab, parent);
  canvas->SetName("MainCanvas");
  return canvas;
}

Ref<GameObject> PopUpManager::MakeRewardDialog() {
  m_EventPointRewardDialog = Clone(m_BaseRewardDialog, GetObject());
  m_EventPointRewardDialog->Owner().SetName("event_point_reward_dialog");
  m_EventPointRewardDialog->SetCloseCallback(Bind(this, [this] {
    if (m_EventPointRewardDialog) m_EventPointRewardDialog->CloseAndHide();
  }));
  return m_EventPointRewardDialog->GetObject();
}

// Each view is handed what it uses, and its record takes its controllers from the view's parts.
void PopUpManager::TakeOwnRoomPopups(const std::map<std::string, Ref<GameObject>>& attach, const Room& room) {
  const CampMainMenu::StateSwitch switchState = m_MainMenu->StateSwitcher();
  const Ref<UIIconBuilder>& icons = room.mainMenu.icons;

  const auto sell = ViewOf<CampObjectSellPopup>(attach, "sell_popup");
  const auto info = ViewOf<CampObjectInfo>(attach, "object_info_popup");
  info->Initialize(switchState, icons, Bind(sell, [cast = sell.Get(), menu = m_MainMenu](Shared<CampObjectData> data) {
                     cast->StartSale(std::move(data), menu ? menu->GoldNum() : 0);
                   }));
  m_CampObjectInfoPopup = std::make_unique<CampObjectInfoPopup>(CampObjectInfoPopup{info, ControllerOf(info)});

  const auto shop = ViewOf<CampShopMenuPopup>(attach, "camp_shop_popup");
  shop->Initialize(switchState);
  shop->CampShopMenu()->Initialize(ListMenu(m_MainMenu, room, info), room.listObjects);
  shop->CampShopMenu()->SetFavorites(room.setFavorite);
  shop->CampShopMenu()->SetRoom(room.shopMenu);
  m_CampShopPopup = std::make_unique<CampShopPopup>(
      CampShopPopup{shop, ControllerOf(shop->CampShopPurchaseCheck()), ControllerOf(shop->CampShopPurchaseResult())});

  const auto gift = ViewOf<tunora::CampGiftMenu>(attach, "camp_gift_popup");
  m_CampGiftPopup = std::make_unique<CampGiftPopup>(
      CampGiftPopup{gift, ControllerOf(gift->SelectPopUp()), gift->TargetSelectPopUp()->GetComponent<PopUpController>(),
                    ControllerOf(gift->GiftCheckPopUp()), ControllerOf(gift->GiftResultPopUp()),
                    ControllerOf(gift->GiftRewardCardPopup()), ControllerOf(gift->GiftInfoPopup())});
  gift->Initialize({Bind(m_MainMenu, &CampMainMenu::ChangeGiftPage), switchState, room.headerActivity, room.isTutorial,
                    room.mainMenu.masters, icons},
                   Popups(), room.giftFigures);

  const auto chara = ViewOf<CampChibiCharaSettingPopup>(attach, "chibichara_setting_popup");
  m_CampChibiCharaSettingMenuPopup = std::make_unique<CampChibiCharaSettingMenuPopup>(
      CampChibiCharaSettingMenuPopup{chara, ControllerOf(chara->ChibiCharaSetting())});
  chara->UIInitialize(room.characterSetting, {switchState, Bind(m_MainMenu, &CampMainMenu::ExecBatchSelect),
                                              Bind(m_MainMenu, &CampMainMenu::CancelBatchSelect),
                                              Bind(m_MainMenu, &CampMainMenu::SetupSelectManu), icons});

  sell->Initialize(switchState, icons);
  m_CampSellPopup = std::make_unique<CampSellPopup>(
      CampSellPopup{sell, ControllerOf(sell->SellCheckPopup()), ControllerOf(sell->SellResultPopup())});

  const auto warehouse = ViewOf<CampWarehouseMenuPopup>(attach, "warehouse_popup");
  warehouse->Initialize(ListMenu(m_MainMenu, room, info), room.listObjects,
                        Bind(m_MainMenu, &CampMainMenu::ReceiptAllCampObject));
  m_CampWarehousePopup = std::make_unique<CampWarehousePopup>(CampWarehousePopup{warehouse});

  const auto receiptAll = ViewOf<tunora::CampReceiptAllMenu>(attach, "all_receipt_popup");
  m_CampReceiptAllMenuPopup =
      std::make_unique<CampReceiptAllMenuPopup>(CampReceiptAllMenuPopup{receiptAll, ControllerOf(receiptAll)});

  const auto receipt = ViewOf<CampReceiptPopup>(attach, "receipt_popup");
  receipt->Initialize(switchState);
  m_CampReceiptMenuPopup = std::make_unique<CampReceiptMenuPopup>(CampReceiptMenuPopup{receipt, ControllerOf(receipt)});

  const auto levelup = ViewOf<CampObjectLevelupMenu>(attach, "object_levelup_meu");
  levelup->Initialize(room.mainMenu.camp, room.funds,
                      {switchState, Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelup),
                       Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelupCancel),
                       Bind(m_MainMenu, &CampMainMenu::ExecuteObjectLevelupComplete)},
                      icons);
  m_CampObjectLevelupPopup = std::make_unique<CampObjectLevelupPopup>(
      CampObjectLevelupPopup{levelup, levelup->LevelupCheck(), levelup->LevelupAbort(), levelup->LevelupComplete()});

  const auto collect = ViewOf<CampCollectItemMenu>(attach, "gift_slide_popup");
  collect->Initialize(icons);
  m_CollectItemSlidePopup = std::make_unique<CollectItemSlidePopup>(CollectItemSlidePopup{collect});

  const auto setting = ViewOf<CampSettingMenuManager>(attach, "camp_setting_menu_popup");
  m_CampSettingMenuPopup = std::make_unique<CampSettingMenuPopup>(CampSettingMenuPopup{
      setting, ControllerOf(setting->SettingMenu()), ControllerOf(setting->EffectMenu()),
      ControllerOf(setting->NameEntry()), ControllerOf(setting->ControlMenu()), ControllerOf(setting->ControlCheck())});

  const auto alert = ViewOf<CampChangeWallSetAlart>(attach, "object_set_alert");
  m_CampObjectSetAlertPopup =
      std::make_unique<CampObjectSetAlertPopup>(CampObjectSetAlertPopup{alert, ControllerOf(alert)});

  const auto tips = ViewOf<CampTips>(attach, "camp_tips_menu");
  tips->Initialize(Popups(), switchState);
  m_CampTipsPopup = std::make_unique<CampTipsPopup>(CampTipsPopup{tips, ControllerOf(tips)});

  m_CampReceiveInfoPopup = ViewOf<tunora::CampReceiveInfoPopup>(attach, "receive_info_popup");
  m_CampReceiveInfoPopup->Initialize(m_EventItemIconTexture);
  m_CampReceiveAllPopup = ViewOf<CampReceiveAllPopup>(attach, "receive_all_item_popup");
  m_CampReceiveAllPopup->Initialize(Bind(this, [this] { Close(CampPopup::ReceiveAll); }), m_EventItemIconTexture);
  m_TimeLimitReceivePopup = ViewOf<tunora::TimeLimitReceivePopup>(attach, "time_limit_receive_popup");
  m_TimeLimitReceivePopup->Initialize(Bind(this, [this] { Close(CampPopup::TimeLimitReceive); }));
}

void PopUpManager::TakeVisitParts(const std::map<std::string, Ref<GameObject>>& attach) {
  m_CampNiceRewardPopup = attach.at("nice_receive_info_popup")->GetComponent<CampNiceRewardPopup>();
  m_CampFriendListMgr = attach.at("camp_friend_list")->GetComponent<CampFriendListManager>();
  m_CampNiceListManager = attach.at("camp_nice_list")->GetComponent<CampNiceListManager>();
  m_VisitRandomCampDialog = attach.at("random_visit_popup")->GetComponent<PopUpController>();
}

CampObjectLists PopUpManager::ObjectLists() {
  CampObjectLists lists;
  if (m_CampShopPopup && m_CampShopPopup->m_CampShopPopup)
    if (const Ref<CampShopMenu> shop = m_CampShopPopup->m_CampShopPopup->CampShopMenu())
      lists.shop = shop->ForRecords();
  if (m_CampWarehousePopup && m_CampWarehousePopup->m_CampWarehousePopup)
    if (const Ref<CampWarehouseMenu> warehouse = m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu())
      lists.warehouse = warehouse->ForRecords();
  if (m_CampReceiptAllMenuPopup)
    lists.receiptAllTotal =
        Bind(m_CampReceiptAllMenuPopup->m_CampReceiptAllMenu, &tunora::CampReceiptAllMenu::UpdateTotalUseNum);
  return lists;
}

CampMainMenu::Menus PopUpManager::MainMenuPopups() {
  const Ref<CampShopMenu> shop = m_CampShopPopup->m_CampShopPopup->CampShopMenu();
  const Ref<CampWarehouseMenu> warehouse = m_CampWarehousePopup->m_CampWarehousePopup->CampWarehouseMenu();
  const Ref<CampObjectInfo> info = m_CampObjectInfoPopup->m_CampObjectInfo;
  const Ref<CampObjectLevelupMenu> levelup = m_CampObjectLevelupPopup->m_CampObjectLevelupMenu;
  const Ref<CampObjectSellPopup> sell = m_CampSellPopup->m_CampObjectSellPopup;
  const Ref<tunora::CampReceiptAllMenu> receiptAll = m_CampReceiptAllMenuPopup->m_CampReceiptAllMenu;
  using Records = std::vector<Shared<CampObjectData>>;
  CampMainMenu::Menus menus;
  menus.lists.fillShop = Bind(shop, [cast = shop.Get()](const Records& records) { cast->ContentSetup(records); });
  menus.lists.fillWarehouse =
      Bind(warehouse, [cast = warehouse.Get()](const Records& records) { cast->ContentSetup(records); });
  menus.lists.updateWarehouseEntry =
      Bind(warehouse, [cast = warehouse.Get()](const Shared<CampObjectData>& data) { cast->UpdateContent(data); });
  menus.lists.openShopList = Bind(shop, &CampShopMenu::OpenList);
  menus.lists.openWarehouseList = Bind(warehouse, &CampWarehouseMenu::OpenList);
  menus.lists.listsMoving = [shop, warehouse] {
    return (shop && shop->IsMoving()) || (warehouse && warehouse->IsMoving());
  };
  menus.lists.showCount = [shop, warehouse](int count, int limit) {
    if (warehouse) warehouse->UpdateTotalUseNum(count, limit);
    if (shop) shop->UpdateTotalUseNum(count, limit);
  };
  menus.lists.showShopFunds = Bind(shop, &CampShopMenu::UpdateFundInfomation);
  menus.lists.shopSaveCheck = Bind(shop, &CampShopMenu::SaveCheck);
  menus.info.fillInfo = Bind(info, [cast = info.Get()](const Shared<CampObjectData>& data, Action<> filled) {
    cast->SetObjectData(false, data, std::move(filled));
  });
  menus.info.infoFromController = [info] { return info && info->ToObjectController(); };
  menus.info.setInfoFromController = Bind(info, &CampObjectInfo::SetToObjectController);
  menus.info.resetInfo = Bind(info, &CampObjectInfo::Reset);
  menus.levelup.levelupPageShown = [levelup] { return levelup && levelup->IsPageActive(); };
  menus.levelup.openLevelupPage = Bind(
      levelup, [cast = levelup.Get()](const Shared<CampObjectData>& data, int page) { cast->OpenPage(data, page); });
  menus.levelup.closeLevelupPages = Bind(levelup, &CampObjectLevelupMenu::Close);
  menus.levelup.sellData = [sell] { return sell ? sell->SellObjectData() : nullptr; };
  menus.levelup.sellQuantity = [sell] { return sell ? sell->SellObjectQuantity() : 0; };
  menus.levelup.resetSell = Bind(sell, &CampObjectSellPopup::Reset);
  menus.receipt.setReceiptWord = Bind(m_CampReceiptMenuPopup->m_CampReceiptMenu, &CampReceiptPopup::SetDiscription);
  menus.receipt.openReceiptAll = Bind(receiptAll, [cast = receiptAll.Get()](Action<bool, bool, bool> yes, Action<> no) {
    using Box = tunora::CampReceiptAllMenu;
    // The boxes are read as the yes is pressed.
    cast->Open(
        [cast, yes = std::move(yes)] {
          if (yes)
            yes(cast->GetCheckBoxStatus(Box::BOX_FLOOR), cast->GetCheckBoxStatus(Box::BOX_WALL),
                cast->GetCheckBoxStatus(Box::BOX_EFFECT));
        },
        std::move(no));
  });
  menus.receipt.closeReceiptAll = Bind(receiptAll, &tunora::CampReceiptAllMenu::Close);
  menus.receipt.showReceiptAllCount =
      Bind(receiptAll, [cast = receiptAll.Get()](int count) { cast->UpdateTotalUseNum(count, 0); });
  menus.refreshEffects =
      Bind(m_CampSettingMenuPopup->m_CampSettingMenuManager->EffectMenu(), &CampObjectEffectMenu::ContentSetUp);
  menus.openCollectItems = Bind(this, &PopUpManager::CollectItemOpen);
  menus.characterSetting = CharacterSetting(m_CampChibiCharaSettingMenuPopup->m_CampChibiCharaSettingPopup);
  const Ref<tunora::CampGiftMenu> gifts = m_CampGiftPopup->m_CampGiftMenu;
  if (gifts) {
    menus.gifts.fill =
        Bind(gifts, [cast = gifts.Get()](const std::vector<Shared<ItemDTO>>& items) { cast->ContentSetup(items); });
    menus.gifts.cameraMoves = [gifts] { return gifts && gifts->IsCameraMoveEnable(); };
    menus.gifts.letCameraMove = Bind(gifts, [cast = gifts.Get()] { cast->SetIsCameraMoveEnable(true); });
    menus.gifts.setupCheck = Bind(gifts, &tunora::CampGiftMenu::SetupGiftCheckMenu);
    menus.gifts.useGift = Bind(gifts, [cast = gifts.Get()](const std::string& code, int count) {
      if (const auto row = cast->SelectPopUp()->GetGiftContent(code)) row->UseGift(count);
    });
    menus.gifts.openPage = Bind(gifts, &tunora::CampGiftMenu::OpenPage);
  }
  return menus;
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

void PopUpManager::RegisterOwnRoom(const Room& room) {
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
  const Action<bool> enableBaseUI = room.enableBaseUI;
  Register(CampPopup::GiftTargetSelect, {[target, enableBaseUI](Action<> finish) {
                                           OpenPopup(target, std::move(finish));
                                           if (enableBaseUI) enableBaseUI(false);
                                         },
                                         [target, enableBaseUI](Action<> finish) {
                                           ClosePopup(target, std::move(finish));
                                           if (enableBaseUI) enableBaseUI(true);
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
