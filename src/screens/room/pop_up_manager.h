#pragma once

#include <deque>
#include <optional>

#include "foundation/async/async_wait_object.h"
#include "scenes/view/base_view.h"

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
class CampCameraManager;
class CampCanvasManager;
class CampChangeWallSetAlart;
class CampReceiptAllMenu;
class CampReceiptPopup;
class CampChibiCharaManager;
class CampChibiCharaSettingPopup;
class CampGiftMenu;
class CampFieldManager;
class CampFriendListManager;
class CampMainMenu;
class CampNiceListManager;
class CampNiceRewardPopup;
class CampVisiterMainMenu;
class FriendDTO;
class CampNameEntryPopup;
class CampSettingMenuManager;
class CampManager;
class CampObjectInfo;
class CampObjectLevelupMenu;
class CampObjectManager;
class CampObjectSellPopup;
class CampShopMenuPopup;
class CampTips;
class CampWarehouseMenuPopup;
class PopUpController;

/// Holds every popup and slide-in list of the room's interface once it has loaded, with one operation to open each,
/// one to close it and one to ask whether it is open. Which may be open together is the main menu's choice.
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

  /// Builds the owner's interface, one asset after another, and calls `done` when all is in place. Until then no
  /// other operation may be called.
  Task CampUISetup(Shared<IAssetsBinder> binder, Ref<CampManager> campManager, Ref<CampObjectManager> objectManager,
                   Ref<CampCanvasManager> canvasManager, Ref<CampChibiCharaManager> chibiCharaManager,
                   Ref<CampCameraManager> cameraManager, Ref<CampFieldManager> fieldManager, Action<> done);
  /// Builds the visitor's interface, likewise.
  Task CampUISetup_Visiter(Shared<IAssetsBinder> binder, Ref<CampManager> campManager,
                           Ref<CampCanvasManager> canvasManager, Ref<CampChibiCharaManager> chibiCharaManager,
                           Ref<CampCameraManager> cameraManager, Shared<FriendDTO> owner, bool isFriend, Action<> done);
  /// At scene exit: drops the popups' views.
  void ClearCampUI();

  void ShopOpen(Action<> finish, bool resetScroll);
  void ShopClose();
  void PurchaseCheckOpen();
  void PurchaseCheckClose();
  void PurchaseResultOpen();
  void PurchaseResultClose();
  void WareHouseOpen(Action<> finish, bool resetScroll);
  void WareHouseClose();
  void ObjectInfoOpen();
  void ObjectInfoClose(Action<> finish);
  void SellCheckOpen();
  void SellCheckClose();
  void SellResultOpen();
  void SellResultClose();
  // The room setting page and its popups.
  void MyCampMenuOpen();
  void MyCampMenuClose();
  /// With objects, the effect menu warns about them and takes the room; without, it lists every running effect.
  void EffectOpen(int uiType, const std::optional<std::vector<int>>& roomObjectIds, int targetRoomIndex);
  void EffectClose();
  void MySpaceNameEntryOpen(int roomIndex, Ref<Text> nameText, const std::string& currentName);
  void MySpaceNameEntryClose();
  /// Opens once the menu has been filled.
  void MySpaceControlMenuOpen(int uiType, int roomIndex);
  void MySpaceControlMenuClose();
  void MySpaceControlCheckOpen(int uiType, int roomIndex, int targetRoomIndex);
  void MySpaceControlCheckClose();
  // Visits and likes, in both rooms.
  void CampFriendListOpen();
  void CampFriendListClose();
  void CampNiceListOpen();
  void VisitRandomCampOpen();
  void VisitRandomCampClose();
  /// The like reward's notice; `callback` runs once it has opened.
  void NiceRewardOpen(Action<> callback);
  void NiceRewardDetailOpen(Action<> onOpened, Action<> onClosed);
  void NiceRewardDetailClose();
  /// Steps that run one after another: each step arranges for NextFunction to run the next.
  void AddFunction(Action<> step) { m_functions.push_back(std::move(step)); }
  void NextFunction();

  void ReceiptAllOpen();
  void ReceiptAllClose();
  void ReceiptOpen();
  void ReceiptClose();
  void ObjectSetAlartOpen();
  void ObjectSetAlartClose();
  /// The list of what was just collected, which closes by itself; `callback` runs once it is all in. With a pattern
  /// of 0 or more the event points come with it, and go with it.
  void CollectItemOpen(int pattern, Action<> callback);
  void CollectItemClose();
  void CollectItemDetailOpen();
  void CollectItemDetailClose();
  bool ReceiveInfoPopupIsActive() const;
  /// The rewards that event points have reached; nothing without any.
  void EventRewardDialogOpen(const std::vector<Shared<EventRewardDTO>>& rewards);
  /// The gift picture of the event that the room's objects gather points for; none without one. Set before the
  /// interface is built.
  void SetEventItemIconTexture(Shared<engine::Texture> texture) { m_EventItemIconTexture = std::move(texture); }
  void CampTimeLimitReceivePopupOpen();
  void CampTimeLimitReceivePopupClose();
  void CampReceiveAllPopupOpen();
  void CampReceiveAllPopupClose();
  void CampTipsOpen();
  /// `callback` (may be empty) runs once the tips have closed.
  void CampTipsClose(Action<> callback);

  bool ShopIsActive() const;
  bool ShopIsMove() const;
  bool WareHouseIsActive() const;
  bool WareHouseIsMove() const;
  bool PurchaseCheckIsActive() const;
  bool PurchaseResultIsActive() const;
  bool ObjectInfoIsActive() const;
  bool ObjectLevelupCheckIsActive() const;
  bool ObjectLevelupAbortIsActive() const;
  bool ObjectLevelupCompleteIsActive() const;
  bool SellCheckPopupControllerIsActive() const;
  bool SellResultPopupControllerIsActive() const;
  bool MyCampMenuIsActive() const;
  bool CampFriendListIsActive() const;
  bool CampNiceListIsActive() const;
  bool CampRandomVisitPopupIsActive() const;
  bool MyCampMenuEffectIsActive() const;
  bool MySpaceNameEntryIsActive() const;
  bool MySpaceControlMenuIsActive() const;
  bool MySpaceControlCheckIsActive() const;
  bool ReceiptAllIsActive() const;
  bool ReceiptIsActive() const;
  bool ObjectSetAlartIsActive() const;
  bool CollectItemPopupIsActive() const;
  bool CampReceiveAllPopupIsActive() const;
  bool CampTipsIsActive() const;
  // The characters' setting and the gifts.
  /// The slots show their characters as they are now.
  void CharaSettingOpen();
  void CharaSettingClose();
  void GiftSelectOpen();
  void GiftSelectClose();
  /// The room's menus step aside while the receiver is chosen.
  void GiftTargetSelectOpen();
  void GiftTargetSelectClose();
  void GiftCheckOpen();
  void GiftCheckClose(Action<> closed);
  void GiftRewardItemOpen();
  void GiftRewardItemClose();
  void GiftRewardCardOpen();
  void GiftRewardCardClose(Action<> closed);
  void GiftInfoOpen();
  void GiftInfoClose();
  bool CharaSettingIsActive() const;
  bool CharacterSelectIsActive() const;
  bool CharacterSelectCheckIsActive() const;
  bool CharacterSelectWarningIsActive() const;
  bool GiftSelectIsActive() const;
  bool GiftTargetSelectIsActive() const;
  bool GiftCheckIsActive() const;
  bool GiftRewardItemIsActive() const;
  bool GiftRewardCardIsActive() const;
  bool GiftInfoIsActive() const;
  /// Whether the gift menu lets the camera move.
  bool IsCameraMoveEnable() const;
  Ref<CampChibiCharaSettingPopup> ChibiCharaSettingPopup() const {
    return m_CampChibiCharaSettingMenuPopup ? m_CampChibiCharaSettingMenuPopup->m_CampChibiCharaSettingPopup : nullptr;
  }
  Ref<tunora::CampGiftMenu> GiftMenu() const { return m_CampGiftPopup ? m_CampGiftPopup->m_CampGiftMenu : nullptr; }

  Ref<GameObject> MainCanvas() const { return m_MainCanvas; }
  Ref<CampMainMenu> MainMenu() const { return m_MainMenu; }
  const CampShopPopup* ShopPopup() const { return m_CampShopPopup.get(); }
  const CampWarehousePopup* WarehousePopup() const { return m_CampWarehousePopup.get(); }
  const CampSellPopup* SellPopup() const { return m_CampSellPopup.get(); }
  const CampObjectInfoPopup* ObjectInfoPopup() const { return m_CampObjectInfoPopup.get(); }
  const CampObjectLevelupPopup* ObjectLevelupPopup() const { return m_CampObjectLevelupPopup.get(); }
  const CampSettingMenuPopup* SettingMenuPopup() const { return m_CampSettingMenuPopup.get(); }
  const CampTipsPopup* TipsPopup() const { return m_CampTipsPopup.get(); }
  Ref<CampReceiveAllPopup> ReceiveAllPopup() const { return m_CampReceiveAllPopup; }
  Ref<tunora::TimeLimitReceivePopup> TimeLimitReceivePopup() const { return m_TimeLimitReceivePopup; }
  Ref<tunora::CampReceiveInfoPopup> CampReceiveInfoPopUp() const { return m_CampReceiveInfoPopup; }
  Ref<tunora::EventPointRewardDialog> EventPointRewardDialog() const { return m_EventPointRewardDialog; }
  Ref<CampCollectItemMenu> CollectItemMenu() const {
    return m_CollectItemSlidePopup ? m_CollectItemSlidePopup->m_CampCollectItemMenu : nullptr;
  }
  Ref<CampSettingMenuManager> SettingMenuManager() const;
  Ref<CampNiceRewardPopup> NiceRewardPopup() const { return m_CampNiceRewardPopup; }
  Ref<CampVisiterMainMenu> VisiterMainMenu() const { return m_VisiterMainMenu; }
  Ref<tunora::CampReceiptAllMenu> CampReceiptAllMenu() const {
    return m_CampReceiptAllMenuPopup ? m_CampReceiptAllMenuPopup->m_CampReceiptAllMenu : nullptr;
  }
  Ref<CampReceiptPopup> ReceiptMenu() const {
    return m_CampReceiptMenuPopup ? m_CampReceiptMenuPopup->m_CampReceiptMenu : nullptr;
  }
  Ref<CampChangeWallSetAlart> ObjectSetAlert() const {
    return m_CampObjectSetAlertPopup ? m_CampObjectSetAlertPopup->m_CampObjectSetAlert : nullptr;
  }

 private:
  /// A loader that answers at once lets the next step start in the same frame.
  static AsyncWaitObject<Shared<Prefab>> Load(const Shared<IAssetsBinder>& binder, const std::string& path);
  /// Named by its attach key.
  Ref<GameObject> InstantiateHidden(const Shared<Prefab>& prefab, const std::string& name);
  /// One of the parts that both rooms have: the friend and likes lists, the like notice and the random visit.
  Ref<GameObject> AttachVisitPart(const std::string& key, const Shared<Prefab>& prefab);

  Ref<CampCanvasManager> m_CampCanvasManager;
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
  std::deque<Action<>> m_functions;
  std::unique_ptr<CampReceiptAllMenuPopup> m_CampReceiptAllMenuPopup;
  std::unique_ptr<CampReceiptMenuPopup> m_CampReceiptMenuPopup;
  std::unique_ptr<CampObjectSetAlertPopup> m_CampObjectSetAlertPopup;
  std::unique_ptr<CampTipsPopup> m_CampTipsPopup;
};

}  // namespace tunora
