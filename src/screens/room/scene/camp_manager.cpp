/*
 * Runs the room scene from loading to leaving, for its owner or for a visitor. Prepare fetches the
 * room's data; OnStart then starts Initialize, which wires the scene's parts, runs loads side by
 * side, builds the interface, lays out the stored room and ends in OnReady. Later edits go through
 * the save queue, which sends the picture first and the layout second. Leaving one's own room by
 * the back action or the menus puts the piece in hand back, saves, and only then changes the
 * scene. m_SetupEnd marks a finished start-up, and requests for the lesson or the tips wait for
 * it.
 */
#include "screens/room/scene/camp_manager.h"

#include "engine/core/time.h"
#include "engine/format/strings.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "proxies/item/item_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/tracking/event_tracker.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_nice_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "scenes/view/asset_answer.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/setting/camp_setting_menu.h"
#include "screens/room/scene/camp_wiring.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

// Older visits are dropped from the front: of seven owners the first two go and the newest five
// stay.
constexpr int MAX_VISIT_HISTORY = 5;
constexpr char UI_PACK[] = "in_game/camp/camp_ui.orvex3d";
// Used, like the pedestal below, when the layout's own code is empty. It takes the same lookup as
// a stored code, so without a record nothing is made.
constexpr char DEFAULT_BACKGROUND[] = "room_13_470020_00";
constexpr char DEFAULT_PEDESTAL[] = "room_13_460010_00";

/// The lists' icons, one pack for each category key, in the order in which they load.
constexpr std::pair<const char*, const char*> OBJECT_ICON_PACKS[] = {
    {"110", "contents/camp/objects_thumbnail/furniture_category/desk.orvex3d"},
    {"111", "contents/camp/objects_thumbnail/furniture_category/chair.orvex3d"},
    {"112", "contents/camp/objects_thumbnail/furniture_category/storage.orvex3d"},
    {"220", "contents/camp/objects_thumbnail/living_category/sports.orvex3d"},
    {"221", "contents/camp/objects_thumbnail/living_category/consumer_electronics.orvex3d"},
    {"222", "contents/camp/objects_thumbnail/living_category/variety.orvex3d"},
    {"330", "contents/camp/objects_thumbnail/space_category/wall_decoration.orvex3d"},
    {"331", "contents/camp/objects_thumbnail/space_category/particion.orvex3d"},
    {"332", "contents/camp/objects_thumbnail/space_category/space.orvex3d"},
    {"440", "contents/camp/objects_thumbnail/facility_category/floor.orvex3d"},
    {"450", "contents/camp/objects_thumbnail/facility_category/wall.orvex3d"},
    {"470", "contents/camp/objects_thumbnail/facility_category/bg.orvex3d"},
    {"460", "contents/camp/objects_thumbnail/facility_category/pedestal.orvex3d"},
};

}  // namespace

DESCRIBE(CampManager) {
  REQUIRED_FIELDS(m_CampCameraManager, m_CampFieldManager, m_CampCanvasManager, m_CampObjectManager, m_PopupManager,
                  m_CampChibicharaManager, m_Characters, m_Thumbnails, m_Visit, m_Tutorial, m_Production, m_Shop,
                  m_Rooms, m_Share);
  FIELDS(m_IsVisiter);
}

CampProxy& CampManager::GetCampProxy() { return RootProxy()->GetProxy<CampProxy>(); }

MasterProxy& CampManager::GetMasterProxy() { return RootProxy()->GetProxy<MasterProxy>(); }

int CampManager::GoldNum() const { return m_Funds.Gold(); }

int CampManager::PulseGemNum() const { return m_Funds.Gems(); }

// Renews the kept numbers without showing them, which suits Initialize, where the interface is not
// built yet.
void CampManager::UpdateUserFund() { m_Funds.Reload(); }

void CampManager::UpdateFundInfomation(int gold, int gems) { m_Funds.Change(gold, gems); }

void CampManager::UpdateUserFundInformation() {
  // The event is bound on a visit too, so the check has to be made here.
  if (!m_IsVisiter) m_Funds.ChangeToLogin();
}

void CampManager::CreateCampObjcetData() { m_CampObjectManager->Records().Catalogue(m_CampObjectDictionary); }

void CampManager::OnCreate() {
  Super::OnCreate();
  // The start of the stay, whose length in seconds SceneOut sends with the exit event.
  m_SceneLoadedAt = Time::Real();
  m_Header.Setup([self = Ref<CampManager>(this)] { return self ? self->Header() : nullptr; });
  // Tells whether a room's record has index 0. An unknown room, or a scene that has no data yet,
  // answers false.
  m_Thumbnails->Setup(m_IsVisiter, [self = Ref<CampManager>(this)](int roomIndex) {
    const Shared<CampParamDTO> room = self && self->m_Camp ? self->m_Camp->GetCampParam(roomIndex) : nullptr;
    return room && room->Index() == 0;
  });
}

// The start-up.

Task CampManager::Prepare() {
  // Being a local of the coroutine, the hold lasts through every wait below and ends with the
  // task.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await LoadObjectIcons();
  m_Camp = nullptr;
  if (m_IsVisiter) {
    // Taken by reference, so that the trimming lasts in the proxy and not only in this scene.
    std::vector<std::string>& owners = GetCampProxy().RoomVisits().ownerDisplayCodes;
    while (owners.size() > MAX_VISIT_HISTORY) owners.erase(owners.begin());
    // The newest entry is the room being visited now.
    const std::string owner = owners.empty() ? "" : owners.back();
    const auto camp = co_await GetCampProxy().RequestVisitCampData(owner);
    // Refused, the room has nothing to start up with: the scene stays under the loading view while the refusal's
    // dialog leads the player away.
    if (!camp) co_await UntilLedAway{};
    m_Camp = *camp;
    // A visit opens the owner's main room, while one's own scene opens the room that the answer
    // calls current.
    m_RoomIndex = m_Camp->MainMySpaceIndex;
  } else {
    // The scene's objects are not active yet: the loads run beside this preparation, and end with the scene.
    m_Characters->Load2CacheAnimationPath(
        [](Task load) { return SceneControl().StartExternalCoroutine(std::move(load)); });
    const auto camp = co_await GetCampProxy().RequestCampData(GetCampProxy().RoomToShow());
    // Refused, as a refused visit: the scene waits under the loading view for the refusal's dialog to lead away.
    if (!camp) co_await UntilLedAway{};
    m_Camp = *camp;
    m_RoomIndex = m_Camp->CurrentMySpaceIndex();
  }
  // Until a way out of the room says otherwise, the room shown is the one to show next.
  GetCampProxy().SetRoomToShow(m_RoomIndex);
}

Task CampManager::LoadObjectIcons() {
  // The packs are downloaded together in one request. Only then are the keys entered, all as not
  // yet open, and OpenObjectIcons turns each to true later.
  m_ObjectIconLoadState.clear();
  PackPaths packs;
  for (const auto& [key, pack] : OBJECT_ICON_PACKS) packs.emplace_back(pack);
  co_await DownloadPacks(packs);
  for (const auto& [key, pack] : OBJECT_ICON_PACKS) m_ObjectIconLoadState[key] = false;
}

// The lists show a category's icons once its pack is open; nothing waits for it. The packs open one after another
// behind the loads of the start-up, so they are asked for once the room stands.
void CampManager::OpenObjectIcons() {
  for (const auto& [key, pack] : OBJECT_ICON_PACKS)
    Preload({pack}, Bind(this, [this, key = std::string(key)] { m_ObjectIconLoadState[key] = true; }));
}

// Lists the packs of the room's layout, each once: background and pedestal, then the floor and
// wall of each area, then the pieces. Without a room the list is empty and Initialize starts no
// object loads.
std::vector<std::string> CampManager::CollectDownloadAssetBundels() const {
  std::vector<std::string> names;
  const Shared<CampParamDTO> room = m_Camp ? m_Camp->GetCampParam(m_RoomIndex) : nullptr;
  if (!room) return names;
  const CampDataDTO& layout = room->CampDataDTO;
  std::vector<std::string> codes{layout.bgMasterCode, layout.pedestalMasterCode};
  for (const CampSetAreaDTO& area : layout.areas) {
    codes.push_back(area.room_object_master_code);
    codes.push_back(area.wall_master_code);
  }
  for (const CampSetObjectDTO& object : layout.objects) codes.push_back(object.room_object_master_code);
  for (std::string code : codes) {
    if (code.empty()) continue;
    // Cuts the prefix out wherever it stands, so room_13_470020_00 becomes 13_470020_00. The loop
    // variable is a copy, which leaves the layout's codes untouched.
    for (size_t at = code.find("room_"); at != std::string::npos; at = code.find("room_")) code.erase(at, 5);
    if (std::ranges::find(names, code) == names.end()) names.push_back(code);
  }
  return names;
}

void CampManager::OnStart() {
  Super::OnStart();
  m_SetupEnd = false;
  // A visit gets no runner, which SaveCampData reads as nothing to save.
  if (!m_IsVisiter) m_SaveQueue.SetRun(Bind(this, &CampManager::RunSave));
  // Not awaited, so OnStart returns while the start-up goes on; the hold travels with the task to
  // keep the loading view up meanwhile.
  StartTask(StartUp(HoldLoadingView()));
  EventTracker::Send(EventTypes::EnterMySpace);
}

void CampManager::LoadAssetsBundle(const std::vector<std::string>& names, Action<> callback) {
  StartTask(LoadPacks(names, std::move(callback)));
}

// Drops empty and repeated names before the two requests. With no names left, done is still
// called, so a caller need not treat an empty list as a special case.
Task CampManager::LoadPacks(std::vector<std::string> names, Action<> done) {
  PackPaths packs;
  for (const std::string& name : names) {
    if (!name.empty() && std::ranges::find(packs, name) == packs.end()) packs.push_back(name);
  }
  if (!packs.empty()) {
    co_await DownloadPacks(packs);
    co_await RequestPreload(packs);
  }
  if (done) done();
}

Task CampManager::DownloadPacks(PackPaths packs) {
  // No answer and an answer of false both count as failed. The task then waits here, so a caller
  // never goes on to preload packs that did not arrive.
  if (const auto downloaded = co_await RequestDownload(packs); !downloaded || !*downloaded) co_await UntilLedAway{};
}

// A start-up that stops half way (a template of the interface that cannot be read) leaves the room without its world,
// its header or a way back: as after a refused request, the player is told and the OK leads to the title.
Task CampManager::StartUp(LoadingViewHold loading) {
  bool failed = false;
  try {
    co_await Initialize(std::move(loading));
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
    failed = true;
  }
  // Set whether Initialize finished, threw or returned early. That the room stands is told by
  // m_SetupEnd alone, which OnReady sets.
  m_IsStartUpOver = true;
  if (failed)
    Root::ShowError(LocalizationManager::GetText("camp_manager/load_error_title"),
                    LocalizationManager::GetText("camp_manager/load_error"), Bind(this, [this] { ReturnTop(); }));
}

// The hold lives as long as the task, and takes the view back once the room is ready.
Task CampManager::Initialize(LoadingViewHold /*loading*/) {
  m_CampFieldManager->SetMaxObjectNum(RootProxy()->SystemConfig()->RoomObjectSetLimitQuantity());
  m_CampCameraManager->Initialize(RootProxy()->GetProxy<SystemSettingProxy>().SystemSetting());
  // From here on CampWiring builds for each part the functions by which it reaches the rest of the
  // scene; the field, figures and objects have theirs before any piece is loaded.
  m_CampCameraManager->SetRoom(CampWiring::CameraRoom(*this));
  m_CampFieldManager->SetObjects(CampWiring::FieldObjects(*this));
  m_CampFieldManager->SetCamera(CampWiring::FieldCamera(*this));
  // Filled first, because both the catalogue of records and the check of the layout's packs below
  // read this dictionary.
  for (const auto& row : GetMasterProxy().FindAllMastersNoTimeLimit<RoomObjectMasterDTO>())
    m_CampObjectDictionary[row->Code()] = row;
  CreateCampObjcetData();
  m_CampChibicharaManager->SetWorld(CampWiring::FiguresWorld(*this));
  m_CampChibicharaManager->SetRoom(CampWiring::FiguresRoom(*this));
  m_CampObjectManager->SetWorld(CampWiring::ObjectsWorld(*this));
  m_CampObjectManager->SetRoom(CampWiring::ObjectsRoom(*this));
  m_Share->Setup(CampWiring::ShareRoom(*this));

  // A layout may name an object that the tables no longer hold: the load skips it, so its pack is not asked for.
  std::vector<std::string> objectPacks = CollectDownloadAssetBundels();
  // The pack names have lost their prefix, so it is put back for the lookup: 13_470020_00 is
  // sought as room_13_470020_00.
  std::erase_if(objectPacks,
                [this](const std::string& name) { return !m_CampObjectDictionary.contains("room_" + name); });
  // Started now and awaited only just before the layout load, so the object packs load beside the
  // requests in between.
  std::vector<TaskHandle> objectLoads;
  for (const std::string& name : objectPacks)
    objectLoads.push_back(StartTask(m_CampObjectManager->Packs()->KeepAssetBundle(name)));

  m_Characters->CreateMotionData();
  m_loginDTO = RootProxy()->GetProxy<UserProxy>().LoginInfo();
  // Funds may change before the interface stands, so the menu is looked up at each change and the
  // header is left alone until m_SetupEnd. OnReady renews the header itself, so an early change
  // still shows.
  m_Funds.Setup(m_loginDTO, Bind(this, [this] {
                  if (const Ref<CampMainMenu> menu = m_CampCanvasManager->MainMenu()) menu->UpdateFundInfomation();
                  if (m_SetupEnd) UpdateHeader();
                }));
  m_Characters->Setup(CampWiring::CharactersRoom(*this));
  m_Production->Setup(CampWiring::ProductionRoom(*this));
  m_Shop->Setup(CampWiring::ShopRoom(*this));
  m_Rooms->Setup(CampWiring::RoomsRoom(*this));
  m_Visit->Setup(CampWiring::VisitRoom(*this));
  UpdateUserFund();
  // The interface's pack and the shop's and gifts' lists come while the room asks for its characters.
  const TaskHandle interfacePack = StartTask(RequestPreload({UI_PACK}));
  const TaskHandle shopContents = StartTask(CreateCampShopContentObjectData());
  const TaskHandle giftItems = StartTask(CreateCampItemContentData());
  CampCharacters::Placed placedCharacters;
  std::vector<Shared<CharacterDTO>> characters;
  if (m_IsVisiter) {
    placedCharacters = m_Camp->RoomCharacters;
    characters = m_Camp->CharacterDTOs;
    m_Visit->SetVisited(m_Camp->GetFriendDTO(), m_Camp->MainMySpaceIndex);
  } else {
    // Entering one's own room ends a chain of visits, and the next visit starts with an empty list
    // of owners.
    GetCampProxy().RoomVisits().isNormalRoot = true;
    GetCampProxy().RoomVisits().ownerDisplayCodes.clear();
    const auto placed = co_await GetCampProxy().RequestGetCampCharacter(m_RoomIndex);
    // A refusal ends the start-up before OnReady, so m_SetupEnd stays false and SceneOut later
    // stops after its base part.
    if (!placed) co_return;
    placedCharacters = *placed;
    characters = m_loginDTO->Characters();
  }
  m_Thumbnails->ForgetAll(CampDTO::ROOM_COUNT);
  // The result is the highest room index whose picture is asked for below. Without a login user
  // the rank counts as 0.
  const int unlockedRooms = m_Rooms->UnlockByRank(GetMasterProxy().FindAllMastersNoTimeLimit<UserRankMasterDTO>(),
                                                  m_loginDTO && m_loginDTO->User() ? m_loginDTO->User()->Rank() : 0);
  m_Characters->CreateCharacterRecords(std::move(placedCharacters), characters);
  // The handlers stand before CampUISetup builds the menus that raise these events.
  BindViewEvents();
  // Both lists have to be in first: the gift pictures are named by the gift items, and the
  // possessions are taken after the shop's contents.
  co_await shopContents;
  co_await giftItems;
  const PackPaths giftPictures = m_Characters->GiftItemPictures();
  m_CampObjectManager->Records().TakePossessions();
  m_Characters->InitializeChibiCharaData();
  // Asked for much earlier; the interface built further down needs it open.
  co_await interfacePack;
  // The characters' and the gifts' pictures go into one load, and LoadPacks drops the names that
  // occur in both.
  PackPaths pictures = m_Characters->PicturePacks();
  pictures.insert(pictures.end(), giftPictures.begin(), giftPictures.end());
  co_await LoadPacks(std::move(pictures));

  // Rooms count from 1: with three unlocked, rooms 1, 2 and 3 are asked for, and with none the
  // request is left out.
  std::vector<int> rooms;
  for (int index = 1; index <= unlockedRooms; ++index) rooms.push_back(index);
  if (!rooms.empty()) {
    const auto captures = co_await GetCampProxy().RequestGetAllCapture(rooms, m_loginDTO->User()->DisplayCode());
    if (!captures) co_return;
    for (const auto& capture : (*captures)->room_captures) {
      if (!capture) continue;
      m_Thumbnails->Keep(capture->room_index, capture->capture_data);
      // Every capture is kept by the thumbnails, but a room whose record has index 0 does not take
      // it into the record.
      if (const Shared<CampParamDTO> room = m_Camp->GetCampParam(capture->room_index); room && room->Index() != 0)
        room->SetThumbnailString(capture->capture_data);
    }
  }

  if (!m_IsVisiter) {
    // The gift picture of the event that objects of the catalogue gather points for, for the event-point notices.
    for (const auto& [code, master] : m_CampObjectDictionary) {
      const Shared<EventMasterDTO>& event = master ? master->EventMaster() : nullptr;
      if (!event) continue;
      co_await RequestPreload({event->AssetBundleName()});
      if (AssetsBinder()->HasAsset(event->IconGiftTextureName())) {
        const auto gift = co_await AssetAnswer<Texture>(*this, event->IconGiftTextureName());
        if (!gift) co_return;
        m_PopupManager->SetEventItemIconTexture(*gift);
      }
      // The first object with an event decides. The search ends here even when that event's pack
      // holds no gift picture.
      break;
    }
    co_await m_PopupManager->CampUISetup(AssetsBinder(), CampWiring::InterfaceRoom(*this));
    const Ref<CampMainMenu> menu = m_CampCanvasManager->MainMenu();
    if (menu) menu->SetIsNewItemCheck(m_Camp->IsNewShopItem());
    // The figures get their menus only now, since these come from the main menu that CampUISetup
    // has built.
    if (menu) m_CampChibicharaManager->Initialize(menu->FiguresMenus());
    // Shows the funds for the first time: the reload further up ran before there was a menu to
    // show them.
    UpdateFundInfomation(m_loginDTO->User()->Gold(), m_loginDTO->User()->PulseGemNum());
  } else {
    co_await m_PopupManager->CampUISetup_Visiter(AssetsBinder(), CampWiring::InterfaceRoom(*this), m_Visit->Owner(),
                                                 m_Visit->IsFriend());
  }
  m_Visit->SetNiceRewardPopup(m_PopupManager->NiceRewardPopup());

  // The layout load makes its pieces from these packs, so the last of them must be in before it
  // starts.
  for (const TaskHandle& load : objectLoads) co_await load;
  m_CampObjectManager->Packs()->ShareObjectPictures(objectPacks);
  co_await LoadCampData();
  if (!m_IsVisiter) {
    if (const Ref<CampMainMenu> menu = m_CampCanvasManager->MainMenu())
      menu->UpdateTotalUseNum(static_cast<int>(m_CampObjectManager->GetAllCampObject(true).size()),
                              m_CampFieldManager->MaxObjectNum());
  }

  // The figures come after the layout load, when the floors and pieces of the room are in place.
  co_await m_Characters->CreateFigures();

  if (!m_IsVisiter) {
    if (const Ref<GameObject> canvas = m_CampCanvasManager->MainCanvas()) m_Thumbnails->FitToCanvas(*canvas);
  }
  // The mark is set only after the wait for the save has ended, so a start-up that stops before
  // that point tries again the next time.
  if (!m_IsVisiter && !GetCampProxy().CheckVer190Initialized()) {
    co_await SaveAndAwait();
    GetCampProxy().SetVer190Initialized();
  }
  OnReady();
}

Task CampManager::CreateCampShopContentObjectData() {
  // Without an answer the records go without shop contents and the start-up continues, unlike the
  // gift items below.
  if (const auto shop = co_await GetCampProxy().RequestGetShopContents())
    m_CampObjectManager->Records().TakeShopContents(**shop, m_CampObjectDictionary);
}

Task CampManager::CreateCampItemContentData() {
  const auto items =
      co_await RootProxy()->GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CHARACTER_RANK_UP_ITEM);
  // Initialize awaits this task, so waiting here holds up the whole start-up.
  if (!items) co_await UntilLedAway{};
  m_Characters->SetGiftItems((*items)->Items());
}

void CampManager::OnReady() {
  OpenObjectIcons();
  m_CampChibicharaManager->StartAppealTimer();
  Header()->SetLayoutPatternCamp(m_IsVisiter, Bind(this, [this] { Return(false); }));
  UpdateHeader();
  m_Tutorial->Setup(CampWiring::TutorialRoom(*this));
  // One's own room in the tutorial begins the lesson, and a room outside the tutorial gets the
  // header's guard against double taps. A visit during the tutorial gets neither.
  if (IsTutorial() && !m_IsVisiter) {
    m_Tutorial->Begin();
  } else if (!IsTutorial()) {
    m_Header.MultitapPrevention(true);
  }
  // Set before the two checks below. Requests that came earlier were only noted and are played
  // now; those that come later find the flag set and play at once.
  m_SetupEnd = true;
  if (m_LessonAsked) StartTask(PlayLesson());
  if (m_TipsAsked) StartTask(PlayFirstVisitTips());
}

Task CampManager::PlayTutorialSequence() {
  // Works in either order: asked before the room stands, the lesson is started by OnReady; asked
  // afterwards, it plays from here.
  m_LessonAsked = true;
  if (m_SetupEnd) co_await PlayLesson();
}

Task CampManager::PlayLesson() {
  while (Fade()->IsFading()) co_await NextFrame{};
  // A visitor is in someone else's room, so the lesson ends without playing.
  if (m_IsVisiter) co_return;
  co_await m_Tutorial->Play();
}

// The first visit's tips wait for the room to stand, as the lesson does: a start-up that ends on its error leads to
// the title under its dialog, and leaves them unseen for the next visit.
Task CampManager::PlayFirstTimeSequence() {
  m_TipsAsked = true;
  if (m_SetupEnd) co_await PlayFirstVisitTips();
}

Task CampManager::PlayFirstVisitTips() {
  while (Fade()->IsFading()) co_await NextFrame{};
  co_await Super::PlayFirstTimeSequence();
}

void CampManager::SceneIn() {
  Input::SetMultiTouchEnabled(true);
  Super::SceneIn();
}

// Every frame.

void CampManager::OnLateUpdate() {
  Super::OnLateUpdate();
  // The queue moves on once a frame, in the late update, after the frame's ordinary updates have
  // had their chance to ask for a save.
  m_SaveQueue.Frame();
}

// The save queue.

void CampManager::SaveCampData(Action<> callback) {
  // The callback runs even when nothing is saved, because the ways out of the room put their scene
  // change in it and would otherwise never leave.
  if (IsTutorial() || !m_SaveQueue.HasRun()) {
    if (callback) callback();
    return;
  }
  m_SaveQueue.Ask(std::move(callback));
}

// Waits for the queue to come to rest and not for one callback, so any other save in the queue has
// to end too.
Task CampManager::SaveAndAwait() {
  SaveCampData({});
  co_await engine::Until{[this] { return m_SaveQueue.GetState() == CampSaveQueue::State::SAVE_STATE_NONE; }};
}

// Called by the queue when a save is due. The save reports back through OnSaved, whose last step
// releases the queue.
void CampManager::RunSave() { StartTask(Save()); }

Task CampManager::Save() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await SendRoom(Bind(this, &CampManager::OnSaved));
}

// Sends the picture and then the layout. A refusal of either ends the task, so sent runs only when
// both went through, and only then do the local records take the new picture.
Task CampManager::SendRoom(Action<> sent) {
  // Take reads the picture straight afterwards, so it has to be ready first.
  co_await m_Thumbnails->Ready();
  const std::string thumbnail = m_Thumbnails->Take(m_RoomIndex);
  if (!co_await GetCampProxy().RequestUpdateCapture(m_RoomIndex, thumbnail)) co_return;
  // Writes the room as it now stands into its record just before the request, which is itself
  // given only the room's index.
  m_CampFieldManager->SaveCampData(m_Camp, m_RoomIndex);
  if (!co_await GetCampProxy().RequestSaveCampData(m_RoomIndex)) co_return;
  if (const Shared<CampParamDTO> room = m_Camp ? m_Camp->GetCampParam(m_RoomIndex) : nullptr)
    room->SetThumbnailString(thumbnail);
  m_Thumbnails->Keep(m_RoomIndex, thumbnail);
  sent();
}

// Sends the room directly, since SaveCampData skips the queue during the tutorial. It therefore
// ends in a status update of its own and not in OnSaved, which would report to the queue.
Task CampManager::SaveLessonRoom() {
  co_await SendRoom(Bind(this, [this] { m_CampCanvasManager->UpdateMySpaceStatus(m_RoomIndex); }));
}

void CampManager::OnSaved() {
  if (const Shared<CampParamDTO> room = m_Camp ? m_Camp->GetCampParam(m_RoomIndex) : nullptr)
    m_Camp->SetCampParam(m_RoomIndex, room);
  // With the settings menu present its entry for the room is renewed; otherwise the canvas takes
  // the new status.
  if (const Ref<CampSettingMenuManager> setting = m_PopupManager->SettingMenuManager()) {
    setting->SettingMenu()->UpdateContent(m_RoomIndex);
  } else {
    m_CampCanvasManager->UpdateMySpaceStatus(m_RoomIndex);
  }
  UpdateStatusUpObjects();
  if (const Ref<CampMainMenu> menu = m_CampCanvasManager->MainMenu()) menu->UpdateContent();
  // Comes last, so the queue hears that the save is over only when the records and menus are up to
  // date.
  m_SaveQueue.Saved();
}

/// The working objects that stand in some room and work now give their boosts to every deck.
void CampManager::UpdateStatusUpObjects() {
  std::vector<std::string> codes;
  for (const auto& [code, owned] : m_Camp->PossessionObjectDictionary) {
    const Shared<RoomObjectMasterDTO>& master = owned ? owned->RoomObjectMaster() : nullptr;
    if (!master || master->work_category().empty() || owned->RoomObjectUseStatus() < 1) continue;
    int used = 0;
    // Adds up the copies over all rooms, not just the one shown: one in room 1 and two in room 3
    // give 3. Only a sum of zero matters, as it leaves the object out.
    for (int room = 1; room <= CampDTO::ROOM_COUNT; ++room) used += owned->GetRoomObjectUseQuantityInRoom(room);
    if (used == 0 || !master->IsActivePeriod()) continue;
    // Joins category and level, so a category abc at level 3 gives abc_3. An owned object adds one
    // code however many copies of it stand.
    codes.push_back(fmt::format("{}_{}", master->work_category(), owned->RoomObjectLevel()));
  }
  // Sent even when no object works and the list is empty.
  GetCampProxy().UpdateStatusUpObjectList(*m_loginDTO, codes);
}

// Timer, dialogs, fades.

void CampManager::StartTimer() { m_CommonSW = Time::Real(); }

bool CampManager::CheckTimer(int64_t milliseconds) {
  if (m_CommonSW < 0 || (Time::Real() - m_CommonSW) * 1000 <= static_cast<double>(milliseconds)) return false;
  m_CommonSW = -1;
  return true;
}

Answer<bool> CampManager::OpenYesNoDialog(const std::string& title, const std::string& text) {
  return m_Dialogs.AskYesNo(title, text);
}

void CampManager::OpenOkDialog(const std::string& title, const std::string& text, Action<> ok) {
  m_Dialogs.OpenOk(title, text, Bind(this, [ok = std::move(ok)] {
                     if (ok) ok();
                   }));
}

// Leaving.

void CampManager::Return(bool force) {
  if (m_IsVisiter) {
    // Replaces the index that Prepare stored, so the next entry to one's own room asks with 0 and
    // not with the room just shown.
    GetCampProxy().SetRoomToShow(0);
    return m_Visit->ReturnFromVisit(force);
  }
  GetCampProxy().RoomVisits().isNormalRoot = false;
  // What is in hand goes back where it stood (a shop piece goes) before the room is saved.
  LeaveOwnRoom(Bind(this, [this] {
    GetCampProxy().SetRoomToShow(0);
    FadeOutAndChangeScene(SceneName::Home, false);
  }));
}

// The player's rooms.

void CampManager::BindViewEvents() {
  // The menus' events that the parts beside them take.
  HandOnViewEvents(m_Production, CampEvent::UpdateCollectAllItemStatus, CampEvent::CollectAllItems);
  HandOnViewEvents(m_Share, CampEvent::ShareCampScreenShot);
  HandOnViewEvents(m_Visit, CampEvent::VisitFriendCamp, CampEvent::VisitRandomCamp, CampEvent::GotoProfile,
                   CampEvent::GotoProfileNiceList, CampEvent::OnNiceVisiterCamp, CampEvent::ShowIsNicedRewardPopup);
  AddViewEventHandler(CampEvent::ReturnToMineCamp, &CampManager::Return);
  AddViewEventHandler(CampEvent::UpdateUserFundInformation, &CampManager::UpdateUserFundInformation);
  // The handlers above serve both kinds of room. Those below create, copy, reset or switch the
  // player's own rooms, so a visit stops here.
  if (m_IsVisiter) return;
  HandOnViewEvents(m_Rooms, CampEvent::CreateNewCamp, CampEvent::ChangeMainCamp, CampEvent::CopyCamp,
                   CampEvent::ResetCamp);
  AddViewEventHandler(CampEvent::SwitchCamp, &CampManager::SwitchMySpace);
  AddViewEventHandler(CampEvent::UpdateSelectContent,
                      [this](int roomIndex) { m_CampCanvasManager->UpdateMySpaceStatus(roomIndex); });
}

void CampManager::SwitchMySpace(int roomIndex) {
  m_CampObjectManager->ExecuteControlCancel(true, true);
  // Kept in a member because the hold has to outlast this call and the save; SceneOut releases it.
  m_LeavingLoading = HoldLoadingView();
  SaveCampData(Bind(this, [this, roomIndex] {
    // No room is swapped in place: the index is stored for the next Prepare, and the same scene is
    // entered anew.
    GetCampProxy().SetRoomToShow(roomIndex);
    FadeOutAndChangeScene(SceneName::Camp, false);
  }));
}

// The order matters: the control is cancelled first so that the save holds a settled room, and
// then runs only after the save, or at once where there is nothing to save.
void CampManager::LeaveOwnRoom(Action<> then) {
  m_CampObjectManager->ExecuteControlCancel(true, true);
  m_LeavingLoading = HoldLoadingView();
  SaveCampData(std::move(then));
}

void CampManager::OnChangeSceneByMenu(Action<> onFinish) {
  GetCampProxy().RoomVisits().ownerDisplayCodes.clear();
  GetCampProxy().RoomVisits().isNormalRoot = false;
  // On a visit there is nothing to save, so the caller's step follows at once; in one's own room
  // it waits for the save.
  if (m_IsVisiter) {
    GetCampProxy().SetRoomToShow(0);
    onFinish();
    return;
  }
  m_CampObjectManager->ExecuteControlCancel(true, true);
  m_LeavingLoading = HoldLoadingView();
  SaveCampData(Bind(this, [this, onFinish = std::move(onFinish)] {
    GetCampProxy().SetRoomToShow(0);
    onFinish();
  }));
}

void CampManager::SceneOut() {
  Super::SceneOut();
  // After an unfinished start-up the figures, the pieces or the interface may not exist, so
  // nothing more is taken down and no exit event is sent.
  if (!m_SetupEnd) return;
  m_Characters->DestroyFigures();
  m_CampObjectManager->ClearOjectAnimationDictionary();
  // The vector holds its own references, so destroying the pieces does not disturb the walk, which
  // goes from last to first.
  const std::vector<Ref<CampObject>> objects = m_CampObjectManager->GetAllCampObject(false);
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->Owner().Destroy();
  if (!m_IsVisiter) m_PopupManager->ClearCampUI();
  m_Header.MultitapPrevention(false);
  m_LeavingLoading.Release();
  EventTracker::Send(EventTypes::ExitMySpace, static_cast<float>(Time::Real() - m_SceneLoadedAt));
}

// The layout load.

Task CampManager::LoadCampData() {
  if (const Ref<CampMainMenu> menu = m_IsVisiter ? nullptr : m_CampCanvasManager->MainMenu();
      menu && menu->MySpaceName())
    menu->MySpaceName()->SetText(m_Camp->GetName(m_RoomIndex));
  const Shared<CampParamDTO> param = m_Camp->GetCampParam(m_RoomIndex);
  const CampDataDTO& layout = param->CampDataDTO;
  // Marks all the placing below as set-up until the matching call at the end. An early exit added
  // between the two would leave the mark on.
  m_CampObjectManager->SetIsInitSetup(true);
  const TaskHandle background = StartTask(CreateBG(param));
  const TaskHandle pedestal = StartTask(CreateFound(param));
  // Brought to the stored side before the areas are laid; a field already reversed is left alone.
  if (layout.reverse && !m_CampFieldManager->FieldReverseState()) m_CampFieldManager->ReverseField();
  const TaskHandle areas = StartTask(CreateAreas(param));
  // Background, pedestal and areas are made side by side, but the pieces wait for all three
  // because they are set on the floors and walls.
  co_await background;
  co_await pedestal;
  co_await areas;

  bool irregular = false;
  for (const CampSetObjectDTO& stored : layout.objects) {
    const Shared<CampObjectData> data = m_CampObjectManager->GetCampObjectData(stored.room_object_master_code);
    if (!data) continue;
    // A visited room shows the levels stored in its layout, with 1 as the least: a stored 0
    // becomes 1 and a 3 stays 3. In one's own room the record's level is kept.
    if (m_IsVisiter) data->roomObjectLevel = std::max(stored.level, 1);
    // The callback writes into this local, which is read only after the making has been awaited.
    Ref<GameObject> created;
    co_await m_CampObjectManager->MakeStoredObject(data,
                                                   [&created](Ref<GameObject> object) { created = std::move(object); });
    const Ref<CampObject> object = created ? created->GetComponent<CampObject>() : nullptr;
    if (!object) continue;
    // Turned before it is moved and set, so that its place is tried with the stored rotation.
    object->Rotate(static_cast<CampObject::RotatePattern>(stored.rotate_state));
    const bool onFloor = data->Master().target_type() == 1;
    bool set = false;
    if (onFloor) {
      // Neither this call nor the next names the piece, as they act on the one in hand. That is
      // why the stored pieces are made one after another and not side by side.
      m_CampObjectManager->MoveObject(stored.cell, false);
      set = m_CampObjectManager->SetObject(false);
    } else {
      m_CampObjectManager->MoveWallObject(stored.cell, false);
      set = m_CampObjectManager->SetWallObject(false);
    }
    if (!set) {
      // The load's own put-away is done at once: it neither saves the room nor asks the server.
      m_CampObjectManager->ReceiptObject(false, false, true, true, object, {});
      // Only a floor piece that could not be set leads to the save at the end. A wall piece is put
      // away without one.
      if (onFloor) irregular = true;
    }
  }
  // A room without stored objects is as loaded as any other.
  m_IsLoaded = true;
  if (!m_IsVisiter) {
    m_CampObjectManager->RestoreObjectTimers();
    m_Production->RefreshCollectAllItemStatus();
  }
  if (irregular) SaveCampData({});
  m_CampObjectManager->SetCurrentControlState(CampObjectManager::ControlState::STATE_SELECT);
  m_CampObjectManager->SetIsInitSetup(false);
}

// The record is taken by value, so the coroutine keeps its own share of it across the waits.
Task CampManager::CreateBG(Shared<CampParamDTO> param) {
  const std::string code =
      param->CampDataDTO.bgMasterCode.empty() ? DEFAULT_BACKGROUND : param->CampDataDTO.bgMasterCode;
  const Shared<CampObjectData> data = m_CampObjectManager->GetCampObjectData(code);
  if (!data) co_return;
  co_await m_CampObjectManager->MakeStoredObject(data, {});
  // Comes after the wait, since the new background has to be made before the field can confirm it.
  m_CampFieldManager->ConfirmNewBGs(false);
}

Task CampManager::CreateFound(Shared<CampParamDTO> param) {
  const std::string code =
      param->CampDataDTO.pedestalMasterCode.empty() ? DEFAULT_PEDESTAL : param->CampDataDTO.pedestalMasterCode;
  const Shared<CampObjectData> data = m_CampObjectManager->GetCampObjectData(code);
  if (!data) co_return;
  co_await m_CampObjectManager->MakeStoredObject(data, {});
  m_CampFieldManager->ConfirmNewFoundations(false);
}

/// An area whose floor has no record is done at once.
Task CampManager::CreateAreas(Shared<CampParamDTO> param) {
  const auto changes = MakeShared<WallChanges>();
  std::vector<TaskHandle> areas;
  for (const CampSetAreaDTO& stored : param->CampDataDTO.areas) {
    m_CampFieldManager->SetArea(stored.cell, stored.type);
    // SetArea has just made this cell's area the current one, so it is picked up here before the
    // next round replaces it.
    const Ref<CampArea> area = m_CampFieldManager->CurrentArea();
    area->SetFloorObjectMasterCode(stored.room_object_master_code);
    if (!m_CampObjectManager->GetCampObjectData(stored.room_object_master_code)) {
      // The area keeps its floor code but gets no task, and so neither a floor nor a wall is made
      // for it.
      m_CampFieldManager->SetCurrentArea(nullptr);
      continue;
    }
    areas.push_back(StartTask(CreateArea(stored, area, changes)));
  }
  for (const TaskHandle& area : areas) co_await area;
  // Told once, after the last area, with the codes gathered from all of them.
  m_CampObjectManager->UpdateUsedWallData(changes->replaced, changes->added);
}

// The stored area and the reference are taken by value because the task runs on after the loop's
// round has ended. The changes are shared, so all areas write into the same two lists.
Task CampManager::CreateArea(CampSetAreaDTO stored, Ref<CampArea> area, Shared<WallChanges> changes) {
  co_await m_CampObjectManager->CreateFloorData(area, stored.room_object_master_code);
  // Each area adds two entries to both lists, one for its floor and one for its wall, so two areas
  // give four and four. No wait lies between a replaced code and its added one, which keeps the
  // pair at the same index while other areas take their turns.
  changes->replaced.push_back(area->ConfirmNewFloor(stored.room_object_master_code, false));
  changes->added.push_back(area->FloorObjectMasterCode());
  m_CampFieldManager->SetCurrentArea(nullptr);
  // Stays empty when the wall has no record, and is added all the same so that both lists keep the
  // same length.
  std::string replacedWall;
  if (const Shared<CampObjectData> wall = m_CampObjectManager->GetCampObjectData(stored.wall_master_code)) {
    co_await m_CampObjectManager->CreateWall(area, wall->Master().file_name());
    replacedWall = area->ConfirmNewWall(stored.wall_master_code, false);
  }
  changes->replaced.push_back(std::move(replacedWall));
  changes->added.push_back(area->WallObjectMasterCode());
}

}  // namespace tunora
