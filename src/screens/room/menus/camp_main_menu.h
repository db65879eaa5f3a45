#pragma once

#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/characters/camp_character_routes.h"
#include "screens/room/common/camp_answer.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/common/camp_thumbnail.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CampItemReceiveButton;
class CampMenuDock;
class CampSettingPanel;
class CampVisitorCounter;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class ChibiCharaBase;
class CampFloorData;
class CampObject;
class CampObjectControlMenu;
class CampSelector;
class CampSetAlart;
class CampShopPurchaseResult;
class CampWallData;
class ItemDTO;
class MasterProxy;
class UIIconBuilder;
class UserDTO;
struct CampObjectData;
class CampShopBuyDTO;
class CampDTO;

/// The room's main menu in the owner's room, and the one router through which every room menu and popup opens and
/// closes: a menu asks for a state with SwitchCampMenuState, and each state toggles its popup. It owns the heads-up
/// parts, which its layout binds: the sliding column of buttons (CampMenuDock), the room-setting buttons with the like
/// badges (CampSettingPanel), the visitor counter (CampVisitorCounter) and the characters' routes
/// (CampCharacterRoutes); it keeps the new mark of the shop button and the placement alerts itself.
class CampMainMenu : public BaseView {
  COMPONENT(CampMainMenu, BaseView);

 public:
  using CampMenuType = tunora::CampMenuType;

  /// What the room tells and does for its menu.
  struct Room {
    /// The rooms of the player, with the visits, the likes and the placed objects' timers.
    Shared<CampDTO> camp;
    /// The room shown, from 1.
    int roomIndex = 0;
    /// Whether the icons of an object category (main category × 100 + sub-category) are loaded.
    std::function<bool(const std::string&)> iconsLoaded;
    /// Where the visitor counter's period is kept.
    MasterProxy* masters = nullptr;
    Ref<UIIconBuilder> icons;
    RoomPictureOf pictureOfRoom;
    std::function<int()> gold;
    std::function<bool()> isDialogOpen;
    /// The shop's new pieces have been seen.
    Action<> checkedNewItem;
    /// Fills the purchase check for a piece that stays where it was put (true) or goes into the storage.
    Action<bool> fillPurchaseCheck;
    /// The sale: the object, the count.
    std::function<CampAnswer<Shared<CampShopBuyDTO>>(int, int)> requestSell;
    /// A room's name, range and lock, as the record holds them, sent to the server (`CampRoomsShown`).
    std::function<CampAnswer<std::string>(int)> changeSetting;
    // The field: the foundation and the background that the command bar shows.
    std::function<std::string()> newFoundationCode;
    std::function<std::string()> newBackgroundCode;
  };
  /// What the objects' controller tells and does for the menu; without it the menu covers the room.
  struct Objects {
    std::function<std::vector<Shared<CampObjectData>>()> shopList;
    std::function<std::vector<Shared<CampObjectData>>()> ownedList;
    std::function<Shared<CampObjectData>(const std::string&)> find;
    /// The piece, floor and wall in hand.
    std::function<Ref<CampObject>()> current;
    std::function<Ref<CampFloorData>()> currentFloor;
    std::function<Ref<CampWallData>()> currentWall;
    std::function<int()> placedCount;
    Action<int> setState;
    Action<> startDrag;
    Action<> endShopControl;
    Action<> requestLevelup;
    Action<> requestLevelupCancel;
    Action<Shared<CampObjectData>, Shared<CampShopBuyDTO>> sold;
    /// Floors, walls and effects, then when all went.
    Action<bool, bool, bool, Action<>> receiptAll;
    /// An icon of an object's pack, by the pack's asset name and the icon's.
    Action<std::string, std::string, Action<Shared<Texture>>> loadIcon;
    explicit operator bool() const { return static_cast<bool>(current); }
  };
  /// The shop's and the storage's lists: filled with the records, one of the storage's updated, opened at their
  /// first tab (true) or as they were, whether either slides, and the count placed with the room's limit (0 for
  /// none); for the shop, the funds shown and the word after a purchase.
  struct Lists {
    Action<std::vector<Shared<CampObjectData>>> fillShop;
    Action<std::vector<Shared<CampObjectData>>> fillWarehouse;
    Action<Shared<CampObjectData>> updateWarehouseEntry;
    Action<bool> openShopList;
    Action<bool> openWarehouseList;
    std::function<bool()> listsMoving;
    Action<int, int> showCount;
    Action<> showShopFunds;
    Action<> shopSaveCheck;
  };
  /// The object's information: filled with a record (then `filled` runs), whether it was opened from the command
  /// bar, and let go.
  struct Info {
    Action<Shared<CampObjectData>, Action<>> fillInfo;
    std::function<bool()> infoFromController;
    Action<bool> setInfoFromController;
    Action<> resetInfo;
  };
  /// The level-up pages and the sale's record and count.
  struct Levelup {
    std::function<bool()> levelupPageShown;
    Action<Shared<CampObjectData>, int> openLevelupPage;
    Action<> closeLevelupPages;
    std::function<Shared<CampObjectData>()> sellData;
    std::function<int()> sellQuantity;
    Action<> resetSell;
  };
  /// The put-away's word and the put-away of everything (its yes is told the boxes of floors, walls and effects).
  struct Receipt {
    Action<std::string> setReceiptWord;
    Action<Action<bool, bool, bool>, Action<>> openReceiptAll;
    Action<> closeReceiptAll;
    Action<int> showReceiptAllCount;
  };
  /// What the popups do for the menu, in a view for each family of them; one that this room has not is given as
  /// none. Besides: the list of running effects rebuilt, and the list of what was just collected opened with the
  /// pattern of the collect (0 or more: with the event points) and what runs once it is all in.
  struct Menus {
    Lists lists;
    Info info;
    Levelup levelup;
    Receipt receipt;
    Action<> refreshEffects;
    Action<int, Action<>> openCollectItems;
    /// Handed on to the characters' routes.
    CampCharacterRoutes::Setting characterSetting;
    CampCharacterRoutes::Gifts gifts;
  };
  /// Set before the menus are built, which read its icons and pictures.
  void SetRoom(Room room) { m_room = std::move(room); }
  /// The characters' routes are handed their part of the room and their menus.
  void Initialize(Objects objects, CampPopups popups, CampCharacterRoutes::Room characters, Menus menus);

  int GoldNum() const { return m_room.gold ? m_room.gold() : 0; }
  Ref<Text> MySpaceName() const { return m_MySpaceName; }
  int CurrentGiftPage() const { return m_Characters->CurrentGiftPage(); }
  /// The buttons that the lesson points at.
  Ref<GameObject> ShopButton() const { return m_ShopButton; }
  Ref<GameObject> GiftButton() const { return m_GiftButton; }
  void SetIsNewItemCheck(bool isNew);
  bool IsEnableObjectControlMenu() const { return m_IsEnableObjectControlMenu; }
  Ref<UIIconBuilder> IconBuilder();

  /// The number text of every price and fund: thousands with commas, "error" below 0.
  static std::string GetValueText(int64_t value);

  void SwitchCampMenuState(CampMenuType type, int pattern = -1);
  /// SwitchCampMenuState as a callback, for the parts that ask the menu for a state.
  using StateSwitch = CampMenuStateSwitch;
  StateSwitch StateSwitcher() { return Bind(Ref<CampMainMenu>(this), &CampMainMenu::SwitchCampMenuState); }
  /// Shows the command bar for that step, or hides it when it is shown.
  void SwitchObjectControlMenu(int step);
  /// Pressing down on the command bar's image-change button starts dragging the new tile.
  void ActivateImageChangeObject();
  /// Whether a menu covers the room, so that the room takes no taps.
  bool IsMenuOpen();

  void UpdateFundInfomation();
  void UpdateContent(const Shared<CampObjectData>& data);
  /// Rebuilds the list of running effects.
  void UpdateContent();
  /// The receive-all button counts what waits in the producing objects of every room.
  void SetAllItemReceiveButton();
  /// Whether the lists may show the icons of that object category.
  bool IsIconPackLoaded(const std::string& categoryKey) const {
    return m_room.iconsLoaded && m_room.iconsLoaded(categoryKey);
  }
  const Ref<CampItemReceiveButton>& ItemReceiveButton() const { return m_ItemReceiveButton; }
  /// A picture of the scene's packs, by name.
  void GetIconTexture(const std::string& iconName, Action<Shared<Texture>> completion);
  /// An icon of an object's own pack, which is loaded first when the room holds none for it; none when missing.
  void GetIconTexture(const std::string& assetName, const std::string& iconName, Action<Shared<Texture>> completion);
  /// Hidden at the end of this frame, once every part has had its update.
  void SetInvisible(Ref<GameObject> object);

  // The placement alerts, shown by the placement controller and the shop.
  void ObjectSetAlart(bool show, int alertType, bool isWall);
  void WallSetAlart(bool show, bool isOutside);
  void CellLimitAlart(bool show);
  void LevelupObjectAlart(bool show);
  void SetMessage(bool show, bool isWall);

  // Bound to buttons.
  void ShareScreenShot();
  void OpenShop() { SwitchCampMenuState(CampMenuType::CAMP_MENU_SHOP); }
  void OpenWarehouse() { SwitchCampMenuState(CampMenuType::CAMP_MENU_WAREHOUSE); }
  void OpenMySpaceSetting() { SwitchCampMenuState(CampMenuType::CAMP_MENU_SETTING); }
  void SwitchFriendList() { SwitchCampMenuState(CampMenuType::CAMP_FRIEND_LIST); }
  void RandomVisit() { SwitchCampMenuState(CampMenuType::CAMP_RANDOM_VISIT); }
  void OpenNiceList() { SwitchCampMenuState(CampMenuType::CAMP_GOOD_LIST); }
  void OpenChibiCharaSetting() { SwitchCampMenuState(CampMenuType::CAMP_MENU_CHIBI_CHARA_SETTING); }
  void SwitchGiftMenu() { SwitchCampMenuState(CampMenuType::CAMP_MENU_GIFT_MENU); }
  void CancelBatchSelect() { m_Characters->CancelBatchSelect(); }

  // The characters' routes, by the names that their menus use.
  void SetupSelectManu(int slotIndex, const std::string& characterCode) {
    m_Characters->SetupSelectManu(slotIndex, characterCode);
  }
  void ExecBatchSelect() { m_Characters->ExecBatchSelect(); }
  void ChangeGiftPage(int page) { m_Characters->ChangeGiftPage(page); }
  CampChibiCharaManager::Menus FiguresMenus() { return m_Characters->FiguresMenus(); }

  // The routes of the object's popups.
  void SwitchObjectInfo(bool fromController);
  void SwitchObjectLevelupMenu(int page);
  void ExecuteObjectLevelup();
  void ExecuteObjectLevelupCancel();
  void ExecuteObjectLevelupComplete();
  void SwitchSellCheckMenu();
  void SwitchSellResultMenu();
  /// The placed objects, into both lists.
  /// The number of objects standing in the room and the room's limit, for the shop and the warehouse.
  void UpdateTotalUseNum(int count, int limit);
  /// The count of objects placed in the room, without a limit.
  void UpdateTotalObjectNum();
  /// Put one object away: the word that it went into the storage.
  void SwitchReceipttPopup();
  /// The question before everything placed goes into the storage.
  void ReceiptAllCampObject();
  void SwitchObjectSetAlart();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Task Sell(Shared<CampObjectData> data, int quantity);
  void CloseLevelupPages();
  void ShopRoute(int pattern);
  void WarehouseRoute(int pattern);

  Room m_room;
  Objects m_objects;
  Ref<CampMenuDock> m_Dock;
  Ref<CampSettingPanel> m_SettingPanel;
  Ref<CampVisitorCounter> m_VisitorCounter;
  Ref<CampCharacterRoutes> m_Characters;
  Ref<GameObject> m_ShopButton;
  Ref<GameObject> m_GiftButton;
  Ref<GameObject> m_NewIcon;
  bool m_IsNewItemCheck = false;
  Ref<CampObjectControlMenu> m_ObjectControlMenu;
  CampPopups m_Popups;
  std::vector<Ref<GameObject>> m_InvisibleObjectList;
  bool m_IsEnableObjectControlMenu = false;
  Ref<Text> m_MySpaceName;
  Menus m_menus;
  Ref<CampSelector> m_CampSelector;
  Ref<CampItemReceiveButton> m_ItemReceiveButton;
  Ref<CampSetAlart> m_ObjectSetAlart;
  Ref<CampSetAlart> m_FloorAndWallMessage;
  int m_BeforeStep = -1;
};

}  // namespace tunora
