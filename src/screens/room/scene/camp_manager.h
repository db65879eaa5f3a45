#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/async/answer.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/scene/camp_dialogs.h"
#include "screens/room/scene/camp_funds.h"
#include "screens/room/scene/camp_header.h"
#include "screens/room/scene/camp_save_queue.h"

namespace tunora {

class CampArea;
class CampCameraManager;
class CampCanvasManager;
class CampCharacters;
class CampChibiCharaManager;
class CampDTO;
class CampFieldManager;
class CampObjectManager;
class CampParamDTO;
class CampProduction;
class CampProxy;
class CampRooms;
struct CampSetAreaDTO;
class CampShare;
class CampShop;
class CampThumbnails;
class CampTutorial;
class CampVisit;
class CampWiring;
class LoginDTO;
class MasterProxy;
class PopUpManager;
class RoomObjectMasterDTO;

/// The room game's scene: the player's own room (`Camp`) or a visit to another's (`OtherCamp`), told apart by the
/// layout's `is_visiter`. It starts the room, keeps what all its parts share, queues the saves of the own room, and
/// leads out of it. What passes from one room scene to the next (the room to show, the visits) is kept by CampProxy.
class CampManager : public UISceneBase {
  COMPONENT(CampManager, UISceneBase);
  /// The room's composition root, which hands each part what the scene keeps for it.
  friend class CampWiring;

 public:
  bool IsVisiter() const { return m_IsVisiter; }
  /// The rooms of the player whose room is shown, as the server sent them when the scene started; none before.
  const Shared<CampDTO>& Camp() const { return m_Camp; }
  /// The room shown, counted from 1.
  int RoomIndex() const { return m_RoomIndex; }
  bool IsSetupEnd() const { return m_SetupEnd; }
  /// The scene's change keeps the room covered until its start-up has ended, so that it comes in once, with its
  /// header, and not bare before its start-up and again after it.
  bool IsReady() const override { return Super::IsReady() && m_IsStartUpOver; }
  bool IsLoaded() const { return m_IsLoaded; }
  bool IsTutorial() { return IsDuringTutorial(); }
  CampProxy& GetCampProxy();
  MasterProxy& GetMasterProxy();
  Ref<CampFieldManager> FieldManager() const { return m_CampFieldManager; }
  Ref<CampCanvasManager> CanvasManager() const { return m_CampCanvasManager; }
  Ref<CampObjectManager> ObjectManager() const { return m_CampObjectManager; }
  Ref<tunora::PopUpManager> PopUpManager() const { return m_PopupManager; }
  Ref<CampChibiCharaManager> GetCampChibiCharaManager() const { return m_CampChibicharaManager; }

  // The funds shown (CampFunds).
  int GoldNum() const;
  int PulseGemNum() const;
  void UpdateUserFund();
  void UpdateFundInfomation(int gold, int gems);

  /// Queues a save of the own room: it goes out after three quiet frames, so that a burst of edits makes one request.
  /// `callback` (may be empty) runs once the queue has run empty. In the tutorial and in a visit it runs at once.
  void SaveCampData(Action<> callback);
  // The scene's stopwatch. CheckTimer is true once more than that many milliseconds have passed since StartTimer;
  // the stopwatch then stands at 0, so that later checks are false until it is started again.
  void StartTimer();
  bool CheckTimer(int64_t milliseconds);
  // The room's dialogs: while one is open the main menu lets no edit through. The question is awaited and answered
  // true for yes; an ok that comes once the room has gone runs nothing.
  Answer<bool> OpenYesNoDialog(const std::string& title, const std::string& text);
  /// With an empty title, the dialog without a title band.
  void OpenOkDialog(const std::string& title, const std::string& text, Action<> ok);
  /// Puts back what is in hand, and saves the own room under the loading view, which stays up until the scene goes;
  /// then runs `then`.
  void LeaveOwnRoom(Action<> then);
  /// Saves the shown room, then shows that one; the room menus ask for it by a view event.
  void SwitchMySpace(int roomIndex);
  void LoadAssetsBundle(const std::vector<std::string>& names, Action<> callback);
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
  void CreateCampObjcetData();
  /// The shop's goods, as the server lists them; without them the shop is empty.
  Task CreateCampShopContentObjectData();
  /// A refused request leaves the task waiting while the game goes to the title.
  Task CreateCampItemContentData();

  // The stored room's load.
  Task LoadCampData();

 private:
  void OnStart() override;
  /// Shows the login user's funds; nothing on a visit.
  void UpdateUserFundInformation();
  /// The save queue as a task, which ends when the queue has run empty.
  Task SaveAndAwait();
  /// Leaves the room: the own room saves and goes home; a visit goes back along the visits, home, or to the profile.
  void Return(bool force);
  /// Downloads the packs named (once each) and opens them in the scene's binder.
  Task LoadPacks(std::vector<std::string> names, Action<> done = {});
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
  /// Fetches the lists' icon packs.
  Task LoadObjectIcons();
  /// Starts opening them.
  void OpenObjectIcons();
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
  /// Set up, or stopped on an error that leads away.
  bool m_IsStartUpOver = false;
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
  /// When the stopwatch started, in real seconds; below 0 while it stands.
  double m_CommonSW = -1;
  /// Covers the room from the save before a way out until the scene goes.
  LoadingViewHold m_LeavingLoading;
};

}  // namespace tunora
