#pragma once

#include <functional>
#include <map>
#include <optional>

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"
#include "screens/room/characters/camp_character_routes.h"
#include "screens/room/characters/gifts/camp_gift_check.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_popup.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/common/camp_thumbnail.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/objects/camp_object_levelup_menu.h"
#include "screens/room/popups/shop/camp_object_list_base.h"
#include "screens/room/popups/shop/camp_shop_menu.h"

namespace engine {
class Prefab;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CampCollectItemMenu;
class CampReceiveAllPopup;
class CampReceiveInfoPopup;
class EventPointRewardDialog;
class EventRewardDTO;
class TimeLimitReceivePopup;
class CampChangeWallSetAlart;
class CampReceiptAllMenu;
class CampReceiptPopup;
struct CampRoomPopups;
class CampChibiCharaSettingPopup;
class CampGiftMenu;
class CampFriendListManager;
class CampMainMenu;
class CampNiceListManager;
class CampNiceRewardPopup;
class CampVisiterMainMenu;
class FriendDTO;
class CampNameEntryPopup;
class CampSettingMenuManager;
class CampObjectInfo;
class CampObjectLevelupMenu;
class CampObjectSellPopup;
class CampShopMenuPopup;
class CampShopPurchaseCheck;
class CampTips;
class CampWarehouseMenuPopup;
class PopUpController;

/// Holds every popup and slide-in list of the room's interface once it has loaded: one operation opens any of them by
/// its key, one closes it and one tells whether it is open. Which may be open together is the main menu's choice.
class PopUpManager : public BaseView {
  COMPONENT(PopUpManager, BaseView);

 public:
  // One record for each family of popups: its view, and the controllers that open and close its parts.
  struct CampShopPopup {
    Ref<CampShopMenuPopup> m_CampShopPopup;
    Ref<PopUpController> m_PurchaseCheckPopupController;
    Ref<PopUpController> m_PurchaseResultPopupController;
  };
  struct CampWarehousePopup {
    Ref<CampWarehouseMenuPopup> m_CampWarehousePopup;
  };
  struct CampSellPopup {
    Ref<CampObjectSellPopup> m_CampObjectSellPopup;
    Ref<PopUpController> m_SellCheckPopupController;
    Ref<PopUpController> m_SellResultPopupController;
  };
  struct CampObjectInfoPopup {
    Ref<CampObjectInfo> m_CampObjectInfo;
    Ref<PopUpController> m_ObjectInfoPopupController;
  };
  struct CampSettingMenuPopup {
    Ref<CampSettingMenuManager> m_CampSettingMenuManager;
    Ref<PopUpController> m_SettingMenuController;
    Ref<PopUpController> m_EffectMenuController;
    Ref<PopUpController> m_NameEntryController;
    Ref<PopUpController> m_ControlMenuController;
    Ref<PopUpController> m_ControlCheckController;
  };
  struct CampReceiptAllMenuPopup {
    Ref<tunora::CampReceiptAllMenu> m_CampReceiptAllMenu;
    Ref<PopUpController> m_AllReceiptPopupController;
  };
  struct CampReceiptMenuPopup {
    Ref<CampReceiptPopup> m_CampReceiptMenu;
    Ref<PopUpController> m_ReceiptPopupController;
  };
  struct CampObjectSetAlertPopup {
    Ref<CampChangeWallSetAlart> m_CampObjectSetAlert;
    Ref<PopUpController> m_MySpaceObjectSetAlartPopupController;
  };
  struct CampObjectLevelupPopup {
    Ref<CampObjectLevelupMenu> m_CampObjectLevelupMenu;
    Ref<PopUpController> m_LevelUpCheck;
    Ref<PopUpController> m_LevelupAbort;
    Ref<PopUpController> m_LevelupComplete;
  };
  struct CampTipsPopup {
    Ref<tunora::CampTips> m_CampTips;
    Ref<PopUpController> m_CampTipsPopupController;
  };
  struct CollectItemSlidePopup {
    Ref<CampCollectItemMenu> m_CampCollectItemMenu;
  };

  struct CampChibiCharaSettingMenuPopup {
    Ref<CampChibiCharaSettingPopup> m_CampChibiCharaSettingPopup;
    Ref<PopUpController> m_CharaSettingPopupController;
  };
  struct CampGiftPopup {
    Ref<tunora::CampGiftMenu> m_CampGiftMenu;
    Ref<PopUpController> m_GiftSelectPopupController;
    Ref<PopUpController> m_GiftTargetSelectPopupController;
    Ref<PopUpController> m_GiftCheckPopupController;
    Ref<PopUpController> m_GiftRewardItemPopupController;
    Ref<PopUpController> m_GiftRewardCardPopupController;
    Ref<PopUpController> m_GiftInfoPopupController;
  };

  /// What the room tells and does for its interface, which the popups hand on to the menus that they build.
  struct Room {
    /// Whether this is a visit; the header's switch, and whether its buttons take taps.
    bool isVisit = false;
    Action<bool> headerSwitch;
    Action<bool> headerActivity;
    std::function<bool()> isTutorial;
    /// Where the main canvas goes, and what the scene does once it has come: it sets the canvas up with it, and gives
    /// the main menu (or the visitor's) that the canvas takes from it.
    Ref<GameObject> canvasParent;
    std::function<Ref<CampMainMenu>(Ref<GameObject>)> mainCanvas;
    std::function<Ref<CampVisiterMainMenu>(Ref<GameObject>)> visiterCanvas;
    /// The room's menus step aside (false) while a popup covers the room, and come back.
    Action<bool> enableBaseUI;
    /// The main menu's, which the scene hands it; the popups read its masters, icons and rooms.
    CampMainMenu::Room mainMenu;
    /// What the objects' controller does for the main menu, and for the shop's and the storage's lists.
    CampMainMenu::Objects objects;
    CampObjectListBase::Objects listObjects;
    /// The objects' records are handed the shop's and the storage's lists once these stand, to keep them in step.
    Action<CampObjectLists> listsMade;
    /// The gold, the gems and the player's rank, as a level-up's page opens.
    std::function<CampObjectLevelupMenu::Funds()> funds;
    RoomPictureFrom pictureOfText;
    RoomPictureTask pictureTaskOf;
    CampShopMenu::Room shopMenu;
    CampObjectListBase::SetFavorite setFavorite;
    /// The characters' menus' part, made as the menus are.
    std::function<CampCharacterRoutes::Room()> characters;
    CampChibiCharaSettingPopup::Room characterSetting;
    CampGiftFigures giftFigures;
    /// On a visit: the room's name, the likes that it has and those that its owner has not seen.
    std::string roomName;
    int likes = 0;
    int unseenLikes = 0;
  };

  /// Builds the owner's interface, one asset after another, and ends when all is in place. Until then no other
  /// operation may be called.
  Task CampUISetup(Shared<IAssetsBinder> binder, Room room);
  /// Builds the visitor's interface, likewise.
  Task CampUISetup_Visiter(Shared<IAssetsBinder> binder, Room room, Shared<FriendDTO> owner, bool isFriend);
  /// At scene exit: drops the popups' views.
  void ClearCampUI();

  /// Opens, closes or asks after one popup by its key. A popup that this room has not (a visit has no shop) opens and
  /// closes nothing and is never open; `finish` runs once the popup has opened or closed, where it animates.
  void Open(CampPopup popup, Action<> finish = {});
  void Close(CampPopup popup, Action<> finish = {});
  bool IsOpen(CampPopup popup) const;
  /// The three operations as callbacks, for the parts that open and close popups.
  CampPopups Popups();
  /// The table and the popups of the room setting that are filled before they open.
  CampRoomPopups RoomPopups();

  // The popups that are filled before they open.
  /// With objects, the effect menu warns about them and takes the room; without, it lists every running effect.
  void EffectOpen(int uiType, const std::optional<std::vector<int>>& roomObjectIds, int targetRoomIndex);
  void MySpaceNameEntryOpen(int roomIndex, Ref<Text> nameText, const std::string& currentName);
  /// Opens once the menu has been filled.
  void MySpaceControlMenuOpen(int uiType, int roomIndex);
  void MySpaceControlCheckOpen(int uiType, int roomIndex, int targetRoomIndex);
  /// The list of what was just collected, which closes by itself; `callback` runs once it is all in. With a pattern
  /// of 0 or more the event points come with it, and go with it.
  void CollectItemOpen(int pattern, Action<> callback);
  /// The rewards that event points have reached; nothing without any.
  void EventRewardDialogOpen(const std::vector<Shared<EventRewardDTO>>& rewards);

  /// The gift picture of the event that the room's objects gather points for; none without one. Set before the
  /// interface is built.
  void SetEventItemIconTexture(Shared<engine::Texture> texture) { m_EventItemIconTexture = std::move(texture); }

  Ref<CampChibiCharaSettingPopup> ChibiCharaSettingPopup() const {
    return m_CampChibiCharaSettingMenuPopup ? m_CampChibiCharaSettingMenuPopup->m_CampChibiCharaSettingPopup : nullptr;
  }
  Ref<tunora::CampGiftMenu> GiftMenu() const { return m_CampGiftPopup ? m_CampGiftPopup->m_CampGiftMenu : nullptr; }

  const CampShopPopup* ShopPopup() const { return m_CampShopPopup.get(); }
  const CampObjectInfoPopup* ObjectInfoPopup() const { return m_CampObjectInfoPopup.get(); }
  const CampTipsPopup* TipsPopup() const { return m_CampTipsPopup.get(); }
  Ref<CampReceiveAllPopup> ReceiveAllPopup() const { return m_CampReceiveAllPopup; }
  Ref<tunora::TimeLimitReceivePopup> TimeLimitReceivePopup() const { return m_TimeLimitReceivePopup; }
  Ref<tunora::CampReceiveInfoPopup> CampReceiveInfoPopUp() const { return m_CampReceiveInfoPopup; }
  Ref<CampCollectItemMenu> CollectItemMenu() const {
    return m_CollectItemSlidePopup ? m_CollectItemSlidePopup->m_CampCollectItemMenu : nullptr;
  }
  Ref<CampSettingMenuManager> SettingMenuManager() const;
  Ref<CampNiceRewardPopup> NiceRewardPopup() const { return m_CampNiceRewardPopup; }
  Ref<CampChangeWallSetAlart> ObjectSetAlert() const {
    return m_CampObjectSetAlertPopup ? m_CampObjectSetAlertPopup->m_CampObjectSetAlert : nullptr;
  }

 private:
  /// A loader that answers at once lets the next step start in the same frame.
  /// A template that the binder lacks comes as none, which stops the start.
  static Answer<Shared<Prefab>> Load(const Shared<IAssetsBinder>& binder, const std::string& path);
  /// Named by its attach key.
  Ref<GameObject> InstantiateHidden(const Shared<Prefab>& prefab, const std::string& name);
  Ref<GameObject> PlaceMainCanvas(const Shared<Prefab>& prefab, const Ref<GameObject>& parent);
  /// The room's one reward dialog, made from its template.
  Ref<GameObject> MakeRewardDialog();
  /// The records of the own room's popups, from the templates put in place by their keys.
  void TakeOwnRoomPopups(const std::map<std::string, Ref<GameObject>>& attach, const Room& room);
  /// The parts that both rooms have: the friend and likes lists, the like notice and the random visit.
  void TakeVisitParts(const std::map<std::string, Ref<GameObject>>& attach);
  /// The popups that the main menu routes.
  CampMainMenu::Menus MainMenuPopups();
  /// The shop's and the storage's lists and the put-away-all popup, as the object records keep them in step.
  CampObjectLists ObjectLists();

  Ref<GameObject> m_MainCanvas;
  Ref<CampMainMenu> m_MainMenu;
  std::unique_ptr<CampShopPopup> m_CampShopPopup;
  std::unique_ptr<CampWarehousePopup> m_CampWarehousePopup;
  std::unique_ptr<CampSellPopup> m_CampSellPopup;
  std::unique_ptr<CampObjectInfoPopup> m_CampObjectInfoPopup;
  std::unique_ptr<CampObjectLevelupPopup> m_CampObjectLevelupPopup;
  std::unique_ptr<CollectItemSlidePopup> m_CollectItemSlidePopup;
  Ref<CampReceiveAllPopup> m_CampReceiveAllPopup;
  Ref<tunora::TimeLimitReceivePopup> m_TimeLimitReceivePopup;
  Ref<tunora::CampReceiveInfoPopup> m_CampReceiveInfoPopup;
  /// The template of the event reward dialog, and the room's one dialog made from it.
  Ref<tunora::EventPointRewardDialog> m_BaseRewardDialog;
  Ref<tunora::EventPointRewardDialog> m_EventPointRewardDialog;
  Shared<engine::Texture> m_EventItemIconTexture;
  std::unique_ptr<CampSettingMenuPopup> m_CampSettingMenuPopup;
  std::unique_ptr<CampChibiCharaSettingMenuPopup> m_CampChibiCharaSettingMenuPopup;
  std::unique_ptr<CampGiftPopup> m_CampGiftPopup;
  Ref<CampVisiterMainMenu> m_VisiterMainMenu;
  Ref<CampFriendListManager> m_CampFriendListMgr;
  Ref<CampNiceListManager> m_CampNiceListManager;
  Ref<CampNiceRewardPopup> m_CampNiceRewardPopup;
  Ref<PopUpController> m_VisitRandomCampDialog;
  /// How each popup opens, closes and tells that it is open, filled as the interface loads.
  struct Entry {
    Action<Action<>> open;
    Action<Action<>> close;
    std::function<bool()> isOpen;
  };
  std::map<CampPopup, Entry> m_popups;
  void Register(CampPopup popup, Entry entry) { m_popups[popup] = std::move(entry); }
  /// A popup that its controller opens and closes.
  void Register(CampPopup popup, Ref<PopUpController> controller);
  void RegisterOwnRoom(const Room& room);
  void RegisterVisitParts();
  std::unique_ptr<CampReceiptAllMenuPopup> m_CampReceiptAllMenuPopup;
  std::unique_ptr<CampReceiptMenuPopup> m_CampReceiptMenuPopup;
  std::unique_ptr<CampObjectSetAlertPopup> m_CampObjectSetAlertPopup;
  std::unique_ptr<CampTipsPopup> m_CampTipsPopup;
};

}  // namespace tunora
