#pragma once

#include <array>
#include <functional>

#include "engine/animation/tween.h"
#include "scenes/view/base_view.h"
#include "screens/room/camp_chibi_chara_manager.h"
#include "screens/room/camp_menu_state.h"
#include "screens/room/camp_popup.h"
#include "screens/room/camp_thumbnail.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CampItemReceiveButton;
class CampChibiCharaSetting;
class CampChibiCharaSettingPopup;
class CampGiftMenu;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class ChibiCharaBase;
class CampFloorData;
class CampObject;
class CampObjectControlMenu;
class CampObjectEffectMenu;
class CampObjectInfo;
class CampObjectLevelupMenu;
class CampObjectSellPopup;
class CampSelector;
class CampReceiptAllMenu;
class CampReceiptPopup;
class CampSetAlart;
class CampShopMenu;
class CampShopPurchaseResult;
class CampWallData;
class CampWarehouseMenu;
class ItemDTO;
class MasterProxy;
class UIIconBuilder;
class UserDTO;
struct CampObjectData;
class CampShopBuyDTO;

/// The room's main menu in the owner's room, and the one router through which every room menu and popup opens and
/// closes: a menu asks for a state with SwitchCampMenuState, and each state toggles its popup. It also keeps the
/// heads-up parts: the sliding menu, the room-setting buttons, the visitor counter, the like badges and the new mark of
/// the shop button.
class CampMainMenu : public BaseView {
  COMPONENT(CampMainMenu, BaseView);

 public:
  using CampMenuType = tunora::CampMenuType;
  enum class VisiterInfoType { VISITER_INFO_WEEKLY, VISITER_INFO_MONTHLY, VISITER_INFO_TOTAL, VISITER_INFO_OFF };

  /// Where the visitor counter's period is kept between scenes.
  static constexpr char VISITER_INFO_STATE_KEY[] = "visiter_info_state";

  /// What the room tells and does for its menu.
  struct Room {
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
    /// Object, count, then the answer or the failure.
    Action<int, int, Action<Shared<CampShopBuyDTO>>, Action<>> requestSell;
    // The characters: those who live in the room now, their change and its save, the costume reserved for the
    // character chosen, and a figure built for a menu.
    std::function<std::vector<std::string>()> activeCharacters;
    std::function<std::vector<Shared<ItemDTO>>()> items;
    Action<std::vector<std::string>, Action<>> switchActiveCharacters;
    Action<> saveActiveCharacters;
    Action<std::string> reserveCostume;
    Action<std::string, Shared<CostumeDetailMasterDTO>, Action<Ref<ChibiCharaBase>>> buildDisplayFigure;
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
    /// The icons over the placed objects.
    std::function<std::vector<Ref<GameObject>>()> popupIcons;
    std::function<int()> placedCount;
    Action<int> setState;
    Action<> startDrag;
    Action<> endShopControl;
    Action<> requestLevelup;
    Action<> requestLevelupCancel;
    Action<Shared<CampObjectData>, Shared<CampShopBuyDTO>> sold;
    /// Floors, walls and effects, then when all went.
    Action<bool, bool, bool, Action<>> receiptAll;
    explicit operator bool() const { return static_cast<bool>(current); }
  };
  /// The menus that are absent in this room are given as none.
  struct Menus {
    Ref<CampObjectInfo> objectInfo;
    Ref<CampShopMenu> shopMenu;
    Ref<CampObjectSellPopup> sellPopup;
    Ref<CampWarehouseMenu> warehouse;
    Ref<CampObjectLevelupMenu> levelupMenu;
    Ref<CampObjectEffectMenu> effectMenu;
    Ref<CampReceiptAllMenu> receiptAllMenu;
    Ref<CampReceiptPopup> receiptPopup;
    Ref<CampChibiCharaSettingPopup> chibiCharaSettingPopup;
    Ref<CampGiftMenu> giftMenu;
  };
  /// Set before the menus are built, which read its icons and pictures.
  void SetRoom(Room room) { m_room = std::move(room); }
  /// The room's figures: told the gift page shown (below 0 none), and the characters who may live in the room.
  struct Figures {
    Action<int> giftPageChanged;
    std::vector<Shared<CampChibiCharaManager::CampCharacterData>> characters;
    explicit operator bool() const { return static_cast<bool>(giftPageChanged); }
  };
  void Initialize(Objects objects, CampPopups popups, Figures figures, const Menus& menus);

  int GoldNum() const { return m_room.gold ? m_room.gold() : 0; }
  const CampPopups& CampPopUpManager() const { return m_Popups; }
  Ref<Text> MySpaceName() const { return m_MySpaceName; }
  int CurrentGiftPage() const { return m_CurrentGiftPage; }
  Ref<CampGiftMenu> GiftMenu() const { return m_GiftMenu; }
  /// The buttons that the lesson points at.
  Ref<GameObject> ShopButton() const { return m_ShopButton; }
  Ref<GameObject> GiftButton() const { return m_GiftButton; }
  Ref<CampChibiCharaSettingPopup> ChibiCharaSettingPopup() const { return m_ChibiCharaSettingPopup; }
  bool IsNewItemCheck() const { return m_IsNewItemCheck; }
  void SetIsNewItemCheck(bool isNew);
  bool IsEnableObjectControlMenu() const { return m_IsEnableObjectControlMenu; }
  int BeforeStep() const { return m_BeforeStep; }
  VisiterInfoType CurrentVisiterInfoType() const { return m_VisiterInfoType; }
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
  /// The storage lists every kind owned now.
  void RefreshWarehouse();
  /// Rebuilds the list of running effects.
  void UpdateContent();
  /// The receive-all button counts what waits in the producing objects of every room.
  void SetAllItemReceiveButton();
  const Ref<CampItemReceiveButton>& ItemReceiveButton() const { return m_ItemReceiveButton; }
  Ref<CampSelector> Selector() const { return m_CampSelector; }
  /// A picture of the scene's packs, by name.
  void GetIconTexture(const std::string& iconName, Action<Shared<Texture>> completion);
  /// Hidden at the end of this frame.
  void SetInvisible(Ref<GameObject> object);

  // The placement alerts, shown by the placement controller and the shop.
  void ObjectSetAlart(bool show, int alertType, bool isWall);
  void WallSetAlart(bool show, bool isOutside);
  void CellLimitAlart(bool show);
  void LevelupObjectAlart(bool show);
  void SetMessage(bool show, bool isWall);

  // Bound to buttons.
  void SwitchMenuState(float duration);
  void SwitchMySpaceSettingMenu();
  void SwitchVisiterInfoState();
  void SwitchVisiterInfoType();
  void ShareScreenShot();
  void OpenShop() { SwitchCampMenuState(CampMenuType::CAMP_MENU_SHOP); }
  void OpenShopFromInfo() { SwitchCampMenuState(CampMenuType::CAMP_MENU_SHOP_2_RETURN); }
  void OpenWarehouse() { SwitchCampMenuState(CampMenuType::CAMP_MENU_WAREHOUSE); }
  void OpenMySpaceSetting() { SwitchCampMenuState(CampMenuType::CAMP_MENU_SETTING); }
  void SwitchFriendList() { SwitchCampMenuState(CampMenuType::CAMP_FRIEND_LIST); }
  void RandomVisit() { SwitchCampMenuState(CampMenuType::CAMP_RANDOM_VISIT); }
  void OpenNiceList() { SwitchCampMenuState(CampMenuType::CAMP_GOOD_LIST); }
  void OpenChibiCharaSetting() { SwitchCampMenuState(CampMenuType::CAMP_MENU_CHIBI_CHARA_SETTING); }
  void SwitchGiftMenu() { SwitchCampMenuState(CampMenuType::CAMP_MENU_GIFT_MENU); }
  void CancelBatchSelect();

  // The characters' routes.
  /// Makes the slot current and marks its character in the select list.
  void SetupSelectManu(int slotIndex, const std::string& characterCode);
  void ExecBatchSelect();
  void SwitchChibiCharaBatchSelectPopup();
  /// A costume chosen in the picker: it is reserved, and the preview figure wears it.
  void OnSelectCostume(const Shared<CostumeMasterDTO>& costume);
  void CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume);
  /// Below 0 closes the gift menu; the pages are those of CampGiftMenu.
  void ChangeGiftPage(int page);
  /// What the menu does for the figures' gifts.
  CampChibiCharaManager::Menus FiguresMenus();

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
  void CloseLevelupPages();
  void ShowVisiterInfo(VisiterInfoType type);
  void SetMention();
  void SetNiceMention();
  void SetBadge(const Ref<GameObject>& badge, const Ref<Text>& text);
  int NoCheckNiceCount() const;
  void ShopRoute(int pattern);
  void WarehouseRoute(int pattern);
  void InitializeCharacterMenus(std::vector<Shared<CampChibiCharaManager::CampCharacterData>> characters);
  void ChibiCharaSettingRoute(int pattern);
  void ChibiCharaSelectRoute(bool batch);
  void CostumeChangeRoute(int slotIndex);

  Room m_room;
  Objects m_objects;
  Action<int> m_giftPageChanged;
  Ref<GameObject> m_ShopButton;
  Ref<GameObject> m_GiftButton;
  Ref<GameObject> m_MainMenu;
  Ref<GameObject> m_MainMenuArrow;
  Ref<GameObject> m_LoadingWait;
  Ref<GameObject> m_NewIcon;
  bool m_IsNewItemCheck = false;
  Ref<CampObjectControlMenu> m_ObjectControlMenu;
  CampPopups m_Popups;
  std::vector<Ref<GameObject>> m_InvisibleObjectList;
  bool m_IsEnableObjectControlMenu = false;
  bool m_IsMenuOpen = true;
  bool m_IsMenuMoving = false;
  Ref<GameObject> m_MySpaceSettingMenu;
  /// Shown while the room-setting panel is closed, and while it is open.
  std::vector<Ref<GameObject>> m_SettingMenuIcons;
  Ref<Text> m_MySpaceName;
  Ref<CampObjectInfo> m_ObjectInfo;
  Ref<CampShopMenu> m_ShopMenu;
  Ref<CampObjectSellPopup> m_ObjectSellPopup;
  Ref<CampWarehouseMenu> m_Warehouse;
  Ref<CampObjectLevelupMenu> m_ObjectLevelupMenu;
  Ref<CampObjectEffectMenu> m_ObjectEffectPopup;
  Ref<CampSelector> m_CampSelector;
  Ref<CampItemReceiveButton> m_ItemReceiveButton;
  Ref<CampReceiptAllMenu> m_ReceiptAllMenu;
  Ref<CampReceiptPopup> m_ReceiptPopup;
  Ref<CampChibiCharaSettingPopup> m_ChibiCharaSettingPopup;
  Ref<CampChibiCharaSetting> m_ChibiCharaSetting;
  Ref<CampGiftMenu> m_GiftMenu;
  /// Below 0 the gift menu is closed.
  int m_CurrentGiftPage = -1;
  Ref<CampSetAlart> m_ObjectSetAlart;
  Ref<CampSetAlart> m_FloorAndWallMessage;
  int m_BeforeStep = -1;
  Ref<GameObject> m_VisiterInfo;
  /// The second cycles the period.
  std::vector<Ref<GameObject>> m_VisiterInfoButtons;
  /// The period's label, and the number.
  std::vector<Ref<Text>> m_VisiterInfoTexts;
  std::array<int, 3> m_VisiterNums{};
  VisiterInfoType m_VisiterInfoType = VisiterInfoType::VISITER_INFO_WEEKLY;
  Tween m_VisiterInfoTweener;
  /// The badge of likes not yet looked at on the room-setting button, and the one on the like-list button.
  Ref<GameObject> m_Mention;
  Ref<Text> m_MentionText;
  Ref<GameObject> m_NiceMention;
  Ref<Text> m_NiceMentionText;
  bool m_isMentionChecked = false;
  Tween m_SettingMenuTweener;
};

}  // namespace tunora
