#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "foundation/async/answer.h"
#include "proxies/room/camp_proxy.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/popups/shop/camp_shop.h"
#include "screens/room/scene/camp_dialogs.h"
#include "screens/room/scene/camp_funds.h"
#include "screens/room/scene/camp_header.h"
#include "screens/room/scene/camp_rooms.h"
#include "screens/room/scene/camp_save_queue.h"
#include "screens/room/scene/camp_share.h"
#include "screens/room/scene/camp_thumbnails.h"
#include "screens/room/scene/camp_tutorial.h"
#include "screens/room/visit/camp_visit.h"
#include "screens/room/work/camp_production.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace engine {
class Sprite;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class EventRewardDTO;
class ItemsDTO;

class CampArea;
class CharacterDTO;
struct CharacterRankupRewardsDTO;
class CostumeDetailMasterDTO;
struct CampCharacterGetVO;
using CampCharaterGetDTO = CampCharacterGetVO;
class CampCameraManager;
class CampParamDTO;
struct CampSetAreaDTO;
class CampCanvasManager;
class CampDTO;
class CampFieldManager;
class CampObjectManager;
class CampNiceRewardDTO;
struct CampIsNicedRewardDTO;
struct CampCharacterSetVO;
class CampWiring;
class FriendDTO;
class LoginDTO;
class MasterProxy;
class PopUpManager;
class PushNotificationMasterDTO;
class CampSetupObjectDTO;
struct CampObjectData;
class CampShopBuyDTO;
class CampObjectReceiveDTO;
struct CampObjectReceiveDataDTO;
struct CampObjectLevelupCompDTO;
struct CampObjectLevelupVO;
using CampObjectLevelupDTO = CampObjectLevelupVO;
class RoomObjectMasterDTO;

/// The room game's scene: the player's own room (`Camp`) or a visit to another's (`OtherCamp`), told apart by the
/// layout's `is_visiter`. It starts the room, keeps what all its parts share, queues the saves of the own room, and
/// leads out of it. What passes from one room scene to the next (the room to show, the visits) is kept by CampProxy.
class CampManager : public UISceneBase {
  COMPONENT(CampManager, UISceneBase);
  /// The room's composition root, which hands each part what the scene keeps for it.
  friend class CampWiring;

 public:
  using SaveExecSeq = CampSaveQueue::State;
  using TipsData = CampTutorial::TipsData;

  bool IsVisiter() const { return m_IsVisiter; }
  /// The rooms of the player whose room is shown, as the server sent them when the scene started; none before.
  const Shared<CampDTO>& Camp() const { return m_Camp; }
  /// The room shown, counted from 1.
  int RoomIndex() const { return m_RoomIndex; }
  /// Who may visit the rooms shown (everyone, friends or no one, in the order of `CampNiceListDTO::DisclosureType`), as
  /// their record's status says; 0 without one.
  int DisclosureType() const;
  // The funds shown (CampFunds), by the names that the room's checks know.
  int GoldNum() const { return m_Funds.Gold(); }
  int PulseGemNum() const { return m_Funds.Gems(); }
  const std::string& ReservationCostumeCode() const { return m_Characters->ReservationCostumeCode(); }
  bool IsSetupEnd() const { return m_SetupEnd; }
  bool IsLoaded() const { return m_IsLoaded; }
  bool IsTutorial() { return IsDuringTutorial(); }
  /// Whether the game runs as the store's review build.
  bool IsReviewMode() { return RootProxy()->IsReviewMode(); }
  /// The most objects that may stand in a room.
  int RoomObjectSetLimit() const { return m_CampFieldManager->MaxObjectNum(); }
  CampProxy& GetCampProxy();
  MasterProxy& GetMasterProxy();
  Ref<CampCameraManager> CameraManager() const { return m_CampCameraManager; }
  Ref<CampFieldManager> FieldManager() const { return m_CampFieldManager; }
  Ref<CampCanvasManager> CanvasManager() const { return m_CampCanvasManager; }
  Ref<CampObjectManager> ObjectManager() const { return m_CampObjectManager; }
  Ref<tunora::PopUpManager> PopUpManager() const { return m_PopupManager; }
  Ref<CampChibiCharaManager> GetCampChibiCharaManager() const { return m_CampChibicharaManager; }
  Ref<CampThumbnails> Thumbnails() const { return m_Thumbnails; }
  CampMotionDataManager* MotionDataManager() const { return m_Characters->MotionDataManager(); }
  // The lesson's mark of a set (CampTutorial), by the name that the room's checks know.
  int TutorialObjectSet() const { return m_Tutorial->ObjectSet(); }
  // The room's pages of tips, which the lesson keeps.
  void CreateTipsImage(const std::vector<CampTutorial::TipsData>& tips, Action<> callback) {
    m_Tutorial->CreateTipsImage(tips, std::move(callback));
  }
  Task SetupTips(std::string code) { return m_Tutorial->SetupTips(std::move(code)); }

  // The save queue: a save goes out after three quiet frames, so that a burst of edits makes one request.
  /// `callback` (may be empty) runs once the queue has run empty. In the tutorial and in a visit it runs at once.
  void SaveCampData(Action<> callback);
  /// The same as a task, which ends when the callback would run.
  Task SaveAndAwait();
  // Holds on the countdown.
  void SetSaveWaitOrder() { m_SaveQueue.Hold(); }
  void RemoveSaveWaitOrder() { m_SaveQueue.Release(); }

  // The room's dialogs (CampDialogs); an answer that comes once the room has gone runs nothing.
  /// While one is open, the main menu lets no edit through.
  bool IsDialogOpen() const { return m_Dialogs.IsOpen(); }
  void OpenYesNoDialog(const std::string& title, const std::string& text, Action<> yes, Action<> no);
  /// With an empty title, the dialog without a title band.
  void OpenOkDialog(const std::string& title, const std::string& text, Action<> ok);
  /// Leaves the room: the own room saves and goes home; a visit goes back along the visits, home, or to the profile.
  void Return(bool force);
  // The game's header over the room (CampHeader).
  /// Lets the header's back and menu buttons be tapped, or not.
  void SetHeaderActivity(bool active) const { m_Header.SetActivity(active); }
  /// Holds a tap on the header's menu or buy button until the next can count, or lets every tap through.
  void HeaderMultitapPrevention(bool enable) const { m_Header.MultitapPrevention(enable); }
  /// Shows or hides the mask over the room's interface that takes its taps, while a figure is carried.
  void SetTapMaskCanvas(bool state) const;

  // The requests of the placed objects (CampProduction), by the names that the room's checks know.
  void RequestCampObjectLevelup(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                                int objectId, Action<int> success, Action<> failure) {
    m_Production->RequestCampObjectLevelup(code, notification, objectId, std::move(success), std::move(failure));
  }
  void RequestCampObjectLevelupCancel(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                                      int objectId, int maxTime, Action<Shared<CampObjectLevelupDTO>> success,
                                      Action<> failure) {
    m_Production->RequestCampObjectLevelupCancel(code, notification, objectId, maxTime, std::move(success),
                                                 std::move(failure));
  }
  void RequestCampObjectLevelupComplete(int objectId, bool forceFinish,
                                        Action<Shared<CampObjectLevelupCompDTO>> success, Action<> failure) {
    m_Production->RequestCampObjectLevelupComplete(objectId, forceFinish, std::move(success), std::move(failure));
  }
  void RequestSetCollectObject(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                               int objectId, int maxTime, Action<Shared<CampSetupObjectDTO>> success,
                               Action<> failure) {
    m_Production->RequestSetCollectObject(code, notification, objectId, maxTime, std::move(success),
                                          std::move(failure));
  }
  void RequestRemoveCollectObject(const std::string& code, int objectId, Action<> success, Action<> failure) {
    m_Production->RequestRemoveCollectObject(code, objectId, std::move(success), std::move(failure));
  }

  /// The login user's funds, shown; nothing on a visit.
  void UpdateUserFundInformation() {
    if (!m_IsVisiter) m_Funds.ChangeToLogin();
  }
  void UpdateUserFund() { m_Funds.Reload(); }
  void UpdateFundInfomation(int gold, int gems) { m_Funds.Change(gold, gems); }

  // The shop's requests (CampShop), by the names that the room's checks know.
  void RequestBuyCampObject(const Shared<CampObjectData>& data, int quantity, int buyType,
                            Action<Shared<CampShopBuyDTO>> success, Action<> failure) {
    m_Shop->RequestBuyCampObject(data, quantity, buyType, std::move(success), std::move(failure));
  }
  void RequestSellCampObject(int objectId, int quantity, Action<Shared<CampShopBuyDTO>> success, Action<> failure) {
    m_Shop->RequestSellCampObject(objectId, quantity, std::move(success), std::move(failure));
  }
  void RequestCheckedNewItem() { m_Shop->RequestCheckedNewItem(); }
  void OpenPGShop(Action<> purchased) { m_Shop->OpenPGShop(std::move(purchased)); }
  // The shop's favourites, which the lists mark with the room's proxy.
  Answer<> RequestRegistrationFavoriteCampObject(const std::string& code) {
    return GetCampProxy().RequestRegistrationFavoriteCampObject(code);
  }
  Answer<> RequestRemoveFavoriteCampObject(const std::string& code) {
    return GetCampProxy().RequestRemoveFavoriteCampObject(code);
  }

  // What the works collect and their notifications (CampProduction).
  void RequestReceiveCollectObject(const std::string& code, int objectId, int maxTime,
                                   Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
    m_Production->RequestReceiveCollectObject(code, objectId, maxTime, std::move(success), std::move(failure));
  }
  void RequestTimeLimitReceiveCollectObject(const std::string& code, int objectId,
                                            Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
    m_Production->RequestTimeLimitReceiveCollectObject(code, objectId, std::move(success), std::move(failure));
  }
  void RequestAllItemReceipt() { m_Production->RequestAllItemReceipt(); }
  void RemoveSetupObjectData(const std::string& code, int objectId) {
    m_Production->RemoveSetupObjectData(code, objectId);
  }
  void ResistCampEvent(const std::string& notificationCode, int delay) {
    m_Production->ResistCampEvent(notificationCode, delay);
  }
  void ResistLevelUpEvent(int delay) { m_Production->ResistLevelUpEvent(delay); }

  // The player's rooms, which the room menus reach by view events. Each shows the loading view while it waits.
  /// Saves the shown room, then shows that one.
  void SwitchMySpace(int roomIndex);
  // The operations on the rooms (CampRooms), by the names that the room's checks know.
  void RequestCreateNewCamp(int roomIndex, Action<> callback) {
    m_Rooms->RequestCreateNewCamp(roomIndex, std::move(callback));
  }
  void RequestChangeMainCamp(int roomIndex, Action<> callback) {
    m_Rooms->RequestChangeMainCamp(roomIndex, std::move(callback));
  }
  void RequestCopyCamp(std::array<int, 2> rooms, bool moveSetupObjects, Action<> callback) {
    m_Rooms->RequestCopyCamp(rooms, moveSetupObjects, std::move(callback));
  }
  void RequestResetCamp(int roomIndex, Action<> callback) { m_Rooms->RequestResetCamp(roomIndex, std::move(callback)); }
  void RequestChangeCampSetting(int roomIndex, Action<std::string> success, Action<> failure) {
    m_Rooms->RequestChangeCampSetting(roomIndex, std::move(success), std::move(failure));
  }
  // Visits, which the visitor's menus and the room lists start.
  void VisitFriends(const std::string& displayCode) { m_Visit->VisitFriends(displayCode); }
  void VisitRandom() { m_Visit->VisitRandom(); }
  // The visited room's owner, its like and the likes' rewards (CampVisit).
  const Shared<FriendDTO>& OtherCampOwnerDTO() const { return m_Visit->Owner(); }
  bool IsFriend() const { return m_Visit->IsFriend(); }
  void OnProfile(const Shared<FriendDTO>& player) { m_Visit->OnProfile(player); }
  void OnProfileNiceList(const std::string& displayCode) { m_Visit->OnProfileNiceList(displayCode); }
  void OnNice() { m_Visit->OnNice(); }
  void ShowNiceReward(const Shared<CampNiceRewardDTO>& reward) { m_Visit->ShowNiceReward(reward); }
  void ShowIsNiceReward(std::vector<CampIsNicedRewardDTO> rewards, int limit);
  // The rooms' pictures (CampThumbnails) and the share of one (CampShare).
  void GetCaptureData(int roomIndex, Action<Shared<engine::Sprite>> callback) {
    m_Thumbnails->GetCaptureData(roomIndex, std::move(callback));
  }
  void SpriteFromBase64(const std::string& text, Action<Shared<engine::Sprite>> callback) {
    m_Thumbnails->SpriteFromBase64(text, std::move(callback));
  }
  void ShareScreenShot() { m_Share->ShareScreenShot(); }
  /// Puts back what is in hand, and saves the own room under the loading view, which stays up until the scene goes;
  /// then runs `then`.
  void LeaveOwnRoom(Action<> then);

  // The room's characters (CampCharacters).
  void CostumeChange(const Ref<ChibiCharaBase>& figure, const std::string& costumeDetailCode, Action<> func) {
    m_Characters->CostumeChange(figure, costumeDetailCode, std::move(func));
  }
  void UpdateMotionDatas(Action<> func) { m_Characters->UpdateMotionDatas(std::move(func)); }
  void SetReservationCostumeCode(std::string code) { m_Characters->SetReservationCostumeCode(std::move(code)); }
  /// Ends once the costumes that the character may wear are known (or could not be asked for).
  Task CheckAvailableCostume(std::string characterCode) {
    return m_Characters->CheckAvailableCostume(std::move(characterCode));
  }
  void ChangeCostume(const std::string& characterCode, const std::string& costumeCode) {
    m_Characters->ChangeCostume(characterCode, costumeCode);
  }
  std::set<std::string> GetPossessedCardDefaultCostumeCodes(const std::string& characterCode) const {
    return m_Characters->GetPossessedCardDefaultCostumeCodes(characterCode);
  }
  void SetupVoice() { m_Characters->SetupVoice(); }
  void UpdateEnableRoomVoice(const std::string& characterCode, const std::vector<std::string>& voiceCodes) {
    m_Characters->UpdateEnableRoomVoice(characterCode, voiceCodes);
  }
  void DisplayVoiceSubtitles(int chibiCode) { m_Characters->DisplayVoiceSubtitles(chibiCode); }
  const std::vector<std::string>& ActiveCharaCodes() const { return m_Characters->ActiveCharaCodes(); }
  void SwitchActiveCharacter(std::vector<std::string> codes, Action<> callback) {
    m_Characters->SwitchActiveCharacter(std::move(codes), std::move(callback));
  }
  void SaveActiveCharacter() { m_Characters->SaveActiveCharacter(); }
  void RequestCharacterRankUp(int64_t characterId, const std::string& itemCode, int count,
                              Action<Shared<CharacterRankupRewardsDTO>> success) {
    m_Characters->RequestCharacterRankUp(characterId, itemCode, count, std::move(success));
  }
  void CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume,
                          Action<Ref<ChibiCharaBase>> callback) {
    m_Characters->CreateDisplayUnits(characterCode, costume, std::move(callback));
  }
  /// The player's rank-up items, which the gift menu offers to the characters.
  const std::vector<Shared<ItemDTO>>& ItemDTOs() const { return m_Characters->GiftItems(); }
  void RemoveObjectAnimationClip() { m_Characters->RemoveObjectAnimationClip(); }
  static void SetSortingOrder(const Ref<GameObject>& object, const std::string& layer, int order) {
    CampCharacters::SetSortingOrder(object, layer, order);
  }
  void LoadAssetsBundle(const std::vector<std::string>& names, Action<> callback);
  /// Downloads the packs named (once each) and opens them in the scene's binder.
  Task LoadPacks(std::vector<std::string> names, Action<> done = {});
  /// A download that the player cancels leaves the task waiting: the room cannot stand without its packs.
  Task DownloadPacks(PackPaths packs);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;
  void OnChangeSceneByMenu(Action<> onFinish) override;
  /// The lesson plays once the scene is in and the room is set up, whichever comes last.
  Task PlayTutorialSequence() override;
  Task PlayFirstTimeSequence() override;

  // The start-up's records: the catalogues of the player's and the shop's objects (CampObjectRecords), from the
  // masters and the shop's goods, and the characters' rank-up items that the gifts offer (CampCharacters).
  void CreateCampObjcetData() { m_CampObjectManager->Records().Catalogue(m_CampObjectDictionary); }
  /// The shop's goods, as the server lists them; without them the shop is empty.
  Task CreateCampShopContentObjectData();
  /// A refused request leaves the task waiting while the game goes to the title.
  Task CreateCampItemContentData();

  // The stored room's load.
  Task LoadCampData();

 private:
  void OnStart() override;
  // The stored room's background, foundation and areas, each a task that ends once its pieces stand.
  Task CreateBG(Shared<CampParamDTO> param);
  Task CreateFound(Shared<CampParamDTO> param);
  /// The areas' floors and wallpapers, side by side; the floors and wallpapers in use are then marked so.
  Task CreateAreas(Shared<CampParamDTO> param);
  /// What the area's floor and wallpaper replaced and what they are, for the marks of use.
  struct WallChanges {
    std::vector<std::string> replaced, added;
  };
  Task CreateArea(CampSetAreaDTO stored, Ref<CampArea> area, Shared<WallChanges> changes);
  /// Keeps the loading view up until the room is ready.
  Task Initialize(LoadingViewHold loading);
  /// Initialize; when it stops on an error, the player is told and led to the title.
  Task StartUp(LoadingViewHold loading);
  void OnReady();
  /// The lesson, after the fade.
  Task PlayLesson();
  /// The first visit's tips, after the fade.
  Task PlayFirstVisitTips();
  /// The packs of the objects that the room shown stands on and holds, each once.
  std::vector<std::string> CollectDownloadAssetBundels() const;
  /// Fetches the lists' icon packs and starts opening them.
  Task LoadObjectIcons();
  void RunSave();
  Task Save();
  /// Sends the shown room and its picture, keeps the picture, and then calls `sent`. A refusal ends it there.
  Task SendRoom(Action<> sent);
  /// The lesson's save, which the queue does not make.
  Task SaveLessonRoom();
  void OnSaved();
  void UpdateStatusUpObjects();
  void BindViewEvents();

  // Set by the scene's layout.
  bool m_IsVisiter = false;
  Shared<CampDTO> m_Camp;
  int m_RoomIndex = 0;
  Ref<CampCameraManager> m_CampCameraManager;
  Ref<CampFieldManager> m_CampFieldManager;
  Ref<CampCanvasManager> m_CampCanvasManager;
  Ref<CampObjectManager> m_CampObjectManager;
  Ref<tunora::PopUpManager> m_PopupManager;
  Ref<CampThumbnails> m_Thumbnails;
  Ref<CampVisit> m_Visit;
  Ref<CampTutorial> m_Tutorial;
  Ref<CampProduction> m_Production;
  Ref<CampShop> m_Shop;
  Ref<CampRooms> m_Rooms;
  Ref<CampShare> m_Share;

  Shared<tunora::LoginDTO> m_loginDTO;
  std::map<std::string, Shared<RoomObjectMasterDTO>> m_CampObjectDictionary;
  CampFunds m_Funds;
  CampDialogs m_Dialogs;
  CampHeader m_Header;
  bool m_SetupEnd = false;
  /// The scene has come in during the lesson.
  bool m_LessonAsked = false;
  /// The scene has come in on the first visit, whose tips wait for the room to stand.
  bool m_TipsAsked = false;
  bool m_IsLoaded = false;
  Ref<CampChibiCharaManager> m_CampChibicharaManager;
  Ref<CampCharacters> m_Characters;
  /// By object category key: whether its icon pack is open.
  std::map<std::string, bool> m_ObjectIconLoadState;
  CampSaveQueue m_SaveQueue;
  double m_SceneLoadedAt = 0;
  /// Covers the room from the save before a way out until the scene goes.
  LoadingViewHold m_LeavingLoading;
};

}  // namespace tunora
