/*
 * Builds the structs of callbacks through which the parts of the room's scene reach one another,
 * so that a part calls what it was handed and need not know the scene. Free helpers make callbacks
 * over one manager; the CampWiring functions take the scene, read its members and put such
 * callbacks together for one part. Plain values are copied when a struct is built, while callbacks
 * look their owner up at the call, so managers must be made before the struct that names them. The
 * main menu comes later: the interface's canvas callback takes the loaded canvas, sets up menu and
 * command bar, and then hands them to the objects' controller.
 */
#include "screens/room/scene/camp_wiring.h"

#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "records/item/item_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/input/common_input.h"
#include "scenes/menu/menu_dialog.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/characters/gifts/camp_gift_select_menu.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting_popup.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_item_receive_button.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/objects/camp_receipt_popup.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/shop/camp_shop_menu_popup.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

// A callback that acts is bound to its owner, by value (`Bind(owner, &Owner::Act)`, or `Bind(owner, [cast =
// owner.Get()] {...})`), and does nothing once the owner has gone; one that answers tests its owner and answers a
// default without it (`[owner] { return owner ? owner->Value() : 0; }`). A callback that more than one part is handed
// is made once, below.

/// The scene's gold, gems, lesson and icons, as the parts ask for them.
std::function<int()> GoldOf(const Ref<CampManager>& scene) {
  // The number is read at each call, so a part may keep this callback and still see the scene's
  // present gold after a purchase or a sale.
  return [scene] { return scene ? scene->GoldNum() : 0; };
}
std::function<int()> GemsOf(const Ref<CampManager>& scene) {
  return [scene] { return scene ? scene->PulseGemNum() : 0; };
}
std::function<bool()> IsTutorialOf(const Ref<CampManager>& scene) {
  return [scene] { return scene && scene->IsTutorial(); };
}
std::function<Ref<UIIconBuilder>()> IconsOf(const Ref<CampManager>& scene) {
  return [scene] { return scene ? scene->IconBuilder() : nullptr; };
}
/// The room shown, which stays the same for the scene's life.
std::function<int()> RoomIndexOf(const CampManager& scene) {
  // The index is copied here and the lambda holds no reference to the scene. It therefore answers
  // the same number even after the scene has gone, but it must be made after the scene knows its
  // room.
  return [index = scene.RoomIndex()] { return index; };
}

/// The objects' record of a code, the piece in hand, and the controller's state set by its number.
std::function<Shared<CampObjectData>(const std::string&)> ObjectDataOf(const Ref<CampObjectManager>& objects) {
  // Null stands for a controller that has gone, so a caller tests the record before it reads it,
  // as the callbacks below that look a code up on the controller do.
  return [objects](const std::string& code) { return objects ? objects->GetCampObjectData(code) : nullptr; };
}
std::function<Ref<CampObject>()> InHandOf(const Ref<CampObjectManager>& objects) {
  return [objects] { return objects ? objects->CurrentObject() : nullptr; };
}
Action<int> ControlStateOf(const Ref<CampObjectManager>& objects) {
  // The state travels as a plain number, so the menus that set it need not know the controller's
  // enum. The cast checks nothing: the caller must pass a number that belongs to ControlState.
  return Bind(objects, [cast = objects.Get()](int state) {
    cast->SetState(static_cast<CampObjectManager::ControlState>(state));
  });
}

/// The shop's purchase check, once the popups have it.
Ref<CampShopPurchaseCheck> PurchaseCheckOf(const Ref<PopUpManager>& popups) {
  // Three things may be missing on the way: the popups, the shop's holder and the popup in it.
  // Each gives null. The holder is a plain pointer into the popups, so it is used here at once and
  // looked up again at the next call instead of being kept.
  const PopUpManager::CampShopPopup* shop = popups ? popups->ShopPopup() : nullptr;
  return shop && shop->m_CampShopPopup ? shop->m_CampShopPopup->CampShopPurchaseCheck() : nullptr;
}

/// The scene's download of packs, as a task of its own that keeps what it was handed.
Task DownloadFor(Ref<CampManager> scene, PackPaths packs) {
  // The scene is a parameter and not a lambda's capture because a coroutine copies its by-value
  // parameters into its own frame, while captures stay in the lambda and end with it. The task can
  // thus outlive the callback that started it. Without a scene it ends at once, and whoever awaits
  // it goes on with nothing downloaded.
  if (scene) co_await scene->DownloadPacks(std::move(packs));
}

/// The objects' forced put-away of a piece, as a task of its own that keeps what it was handed.
Task ForceReceiptFor(Ref<CampObjectManager> objects, Ref<CampObject> object) {
  // The piece is moved on into the awaited call, so nothing of it is used here after the wait.
  // Without a controller the task ends at once and the piece stays as it is.
  if (objects) co_await objects->ForceReceiptObject(std::move(object));
}

/// The characters' check of a character's costumes, as a task of its own that keeps what it was handed.
Task CheckCostumes(Ref<CampCharacters> characters, std::string code) {
  if (characters) co_await characters->CheckAvailableCostume(std::move(code));
}

/// The main menu's state switch, for a part set up before the canvas has its main menu: nothing until it has.
CampMenuStateSwitch MainMenuSwitch(Ref<CampCanvasManager> canvas) {
  // The menu is looked up at each call and not when the switch is made, since the canvas exists
  // before its menu does. A switch asked for too early is dropped, not kept until the menu stands,
  // so the caller must not count on it then.
  return Bind(canvas, [cast = canvas.Get()](CampMenuType type, int route) {
    if (const Ref<CampMainMenu> menu = cast->MainMenu()) menu->SwitchCampMenuState(type, route);
  });
}

/// A button that one of the canvas's parts hands out, once the canvas has that part.
template <class Part>
std::function<Ref<GameObject>()> CanvasButton(Ref<CampCanvasManager> canvas,
                                              Ref<Part> (CampCanvasManager::*part)() const,
                                              Ref<GameObject> (Part::*button)() const) {
  // Both member pointers are followed at each call: the first from the canvas to its part, the
  // second from the part to its button. For the lesson's shop button that is canvas, MainMenu(),
  // ShopButton(). The answer is null until the part stands and turns into the button without the
  // callback being made again. The local holder keeps the part referred to while its button is
  // read.
  return [canvas, part, button]() -> Ref<GameObject> {
    const Ref<Part> holder = canvas ? (canvas.Get()->*part)() : nullptr;
    return holder ? (holder.Get()->*button)() : nullptr;
  };
}

/// What the scene, its characters, the figures and the objects do for the characters' menus.
CampCharacterRoutes::Room CharacterRoutesRoom(const Ref<CampCharacters>& characters,
                                              const Ref<CampChibiCharaManager>& figures,
                                              const Ref<CampObjectManager>& objects) {
  CampCharacterRoutes::Room menu;
  menu.activeCharacters = [characters] {
    return characters ? characters->ActiveCharaCodes() : std::vector<std::string>{};
  };
  menu.items = [characters] { return characters ? characters->GiftItems() : std::vector<Shared<ItemDTO>>{}; };
  // These three change the characters' choice through Bind, so they do nothing once the characters
  // have gone, while the two queries above answer empty lists then.
  menu.switchActiveCharacters = Bind(characters, &CampCharacters::SwitchActiveCharacter);
  menu.saveActiveCharacters = Bind(characters, &CampCharacters::SaveActiveCharacter);
  menu.reserveCostume = Bind(characters, &CampCharacters::SetReservationCostumeCode);
  if (figures) {
    menu.giftPageChanged = Bind(figures, &CampChibiCharaManager::GiftPageChanged);
    // This data is taken when the struct is built, unlike the callbacks around it. InterfaceRoom
    // hands out a function that calls this builder, so the data is as fresh as the last time the
    // menus asked for it.
    menu.characters = figures->GetCampCharacterDatas();
  }
  // Without a controller at build time the icons' callback stays unset. With one, the lambda still
  // tests it, as the controller may go while the menus keep the callback.
  if (objects)
    menu.objectIcons = [objects] {
      return objects ? objects->GetObjectPopupIconList() : std::vector<Ref<GameObject>>{};
    };
  return menu;
}

/// What the scene, its characters and the figures do for the character setting.
CampChibiCharaSettingPopup::Room CharacterSettingRoom(const Ref<CampCharacters>& characters,
                                                      const Ref<CampChibiCharaManager>& figures,
                                                      std::function<Shared<LoginDTO>()> login) {
  CampChibiCharaSettingPopup::Room setting;
  setting.login = std::move(login);
  setting.checkCostumes = [characters](std::string code) { return CheckCostumes(characters, std::move(code)); };
  // The reserved costume is read when the callback runs, so a reservation made after this struct
  // was built is the one worn. The caller names just the character.
  setting.wearReservedCostume = Bind(characters, [cast = characters.Get()](const std::string& code) {
    cast->ChangeCostume(code, cast->ReservationCostumeCode());
  });
  setting.dropReservation = Bind(characters, [cast = characters.Get()] { cast->SetReservationCostumeCode(""); });
  setting.buildDisplayFigure = Bind(characters, &CampCharacters::CreateDisplayUnits);
  setting.character = [figures](const std::string& code) {
    return figures ? figures->GetCampCharacterData(code) : nullptr;
  };
  return setting;
}

/// What the figures do for the gift menu; nothing without them.
CampGiftFigures GiftFigures(const Ref<CampChibiCharaManager>& figures) {
  // Without figures the whole struct is left at its defaults, and it isn't filled later, so the
  // figures must stand before this is called. The three callbacks below are given by position:
  // their order must follow that of CampGiftFigures.
  if (!figures) return {};
  return {Bind(figures, [cast = figures.Get()](const std::string& code, int count) { cast->AddGift(code, count); }),
          [figures] { return figures ? figures->CharacterRankUpRewards() : nullptr; },
          Bind(figures, &CampChibiCharaManager::ShowRankPopups)};
}

/// What the field tells each object that stands on it.
CampObject::Field FieldForObject(const Ref<CampFieldManager>& field) {
  if (!field) return {};
  // The queries for places answer null or no value once the field has gone, which keeps "nothing
  // there" apart from the cell at 0, 0. The last one, weights, hands out a pointer to the field's
  // own map and not a copy, so it must be read at once and not kept beyond the field's life.
  return {
      .cellUnderFinger = [field]() -> std::optional<Vec2> {
        // The cell's position isn't stored on the panel but read out of its object's name by
        // ConvertCellID. The names of the field's panels are therefore part of how a finger finds
        // its cell, and a change to them must be matched there.
        const Ref<GameObject> panel = field ? field->GetCurrentPanel(false) : nullptr;
        if (!panel) return std::nullopt;
        return CampFieldManager::ConvertCellID(panel->Name());
      },
      .area = [field](Vec2 cell) -> Ref<CampArea> { return field ? field->GetArea(cell) : Ref<CampArea>(); },
      .cell = [field](Vec2 cell) -> Ref<GameObject> { return field ? field->GetCell(cell) : Ref<GameObject>(); },
      .wall = [field](bool right, int index) -> Ref<GameObject> {
        return field ? field->GetWall(right, index) : Ref<GameObject>();
      },
      .touch = [field]() -> std::optional<Vec3> {
        // The position is that of touch 0, the first one, in world space. It is empty when the
        // field has no input to ask, so a caller can tell that from a touch at the origin.
        const Ref<CommonInput> input = field ? field->Input() : nullptr;
        if (!input) return std::nullopt;
        return input->GetTapPosition_World(0);
      },
      .weights = [field]() -> const std::vector<int>* { return field ? &field->WeightMap() : nullptr; },
  };
}

/// What the field does for the objects' parts.
CampObjectField FieldForObjects(const Ref<CampFieldManager>& field) {
  CampObjectField parts;
  if (!field) return parts;
  parts.grid.areas = [field] { return field ? field->GetAreaList() : std::vector<Ref<CampArea>>{}; };
  parts.grid.area = [field](Vec2 cell) { return field ? field->GetArea(cell) : nullptr; };
  parts.grid.wall = [field](bool right, int index) { return field ? field->GetWall(right, index) : nullptr; };
  // A field that has gone answers false here, which reads as free and not as taken. Cell and size
  // come as two vectors and are passed on as x, y, width and height, in the same order as in
  // setTaken below, so a check and the later mark cover the same cells.
  parts.grid.taken = [field](Vec2 at, Vec2 size) {
    return field && field->CheckOccupancyCell(at.x, at.y, size.x, size.y);
  };
  parts.grid.setTaken = Bind(field, [cast = field.Get()](Vec2 at, Vec2 size, bool state) {
    cast->SetOccupancyCellState(at.x, at.y, size.x, size.y, state);
  });
  parts.grid.wallTaken = [field](bool right, int index, int width) {
    return field && field->CheckOccupancyWall(right, index, width);
  };
  parts.grid.setWallTaken = Bind(field, [cast = field.Get()](bool right, int index, int width, bool state) {
    cast->SetOccupancyWallState(right, index, width, state);
  });
  parts.grid.setKeptOut = Bind(field, [cast = field.Get()](Vec2 at, Vec2 size, bool state) {
    cast->SetKeepOutCellState(at.x, at.y, size.x, size.y, state);
  });
  parts.grid.countUsefulCells = Bind(field, &CampFieldManager::UpdateUsefulCellNum);
  // The room is full by either test. The cells' test is strict: with a maximum of 100, a count of
  // 100 isn't yet full and 101 is. The second test asks the field about one more object, so its
  // limit on objects can fill the room while cells are left.
  parts.grid.full = [field] {
    return field && (field->UsefulCellNum_Max() < field->UsefulCellNum_Now() || field->CheckMaxObjectNum(1));
  };
  parts.grid.showGrid = Bind(field, &CampFieldManager::ShowGrid);
  // Without a field the asked cell comes back unchanged, so the answer is a position in every case
  // and doesn't tell whether a search took place.
  parts.grid.nearestFreeCell = [field](Vec2 cell, Vec2 size, const std::function<bool(Vec2)>& preferred) {
    return field ? field->NearestFreeCell(cell, size, preferred) : cell;
  };
  // Code and picture are set together because they are read apart: the main menu asks the field
  // for the new background's code, while showsNewBackground below looks at the picture. Setting
  // one alone would let the two answers disagree. The foundation's callback follows the same rule.
  parts.pictures.showNewBackground = Bind(field, [cast = field.Get()](std::string code, Ref<GameObject> picture) {
    cast->SetNewFieldBGMasterCode(std::move(code));
    cast->SetNewBG(picture);
  });
  parts.pictures.showNewFoundation = Bind(field, [cast = field.Get()](std::string code, Ref<GameObject> picture) {
    cast->SetNewFieldFoundationMasterCode(std::move(code));
    cast->SetNewFoundation(picture);
  });
  parts.pictures.showsNewBackground = [field] { return field && field->GetNewBG(); };
  parts.pictures.showsNewFoundation = [field] { return field && field->GetNewFoundation(); };
  parts.pictures.confirmNewBackgrounds = [field](bool isPurchase) { return field && field->ConfirmNewBGs(isPurchase); };
  parts.pictures.confirmNewFoundations = [field](bool isPurchase) {
    return field && field->ConfirmNewFoundations(isPurchase);
  };
  parts.pictures.cancelImageChange = Bind(field, &CampFieldManager::CancelImageChange);
  parts.grid.updateActionCells = Bind(field, &CampFieldManager::UpdateActionCell);
  parts.grid.placeMoved = Bind(field, &CampFieldManager::MovedPosSetting);
  return parts;
}

/// What the camera does for them.
CampObjectCamera CameraForObjects(const Ref<CampCameraManager>& camera) {
  // Without a camera the parts come back unset, which CameraForFigure below tests before it builds
  // on them. The objects' and the figures' worlds each build their own set, and both sets reach
  // the same camera.
  CampObjectCamera parts;
  if (!camera) return parts;
  parts.size = [camera] { return camera ? camera->CameraOrthographicSize() : 0.0f; };
  parts.screenPos = [camera](Vec3 at) { return camera ? camera->GetScreenPos(at) : Vec3{}; };
  parts.main = [camera] { return camera ? camera->MainCamera() : nullptr; };
  parts.tapped = [camera] { return camera ? camera->GetTapObject(true) : nullptr; };
  parts.isPanning = [camera] { return camera && camera->IsCameraMove(); };
  parts.isFollowing = [camera] { return camera && camera->FollowCharacter(); };
  parts.isCanvasHit = [camera](int border) { return camera && camera->IsCanvasHit(border); };
  parts.input = [camera] { return camera ? camera->Input() : nullptr; };
  parts.centre = [camera] { return camera ? camera->GetCameraCenterPos() : Vec3{}; };
  parts.scaleRatio = [camera] { return camera ? camera->CameraScaleRatio() : 0.0f; };
  parts.glide = Bind(camera, &CampCameraManager::RegisterCameraMoveCommand);
  parts.shareSeen = [camera](const CampObject& piece) { return camera ? camera->ShareSeen(piece) : 0.0f; };
  // The camera is given a hash made from the piece's game object and not the piece itself, so this
  // call hands it no reference that would have to be dropped when the piece goes.
  parts.addSoundObject = Bind(camera, [cast = camera.Get()](const CampObject& object) {
    cast->AddSoundObjectHash(CampCameraManager::SoundHashOf(object.Owner()));
  });
  return parts;
}

/// What the camera does for a figure: where it looks and a glide there, as for the objects, and the figure's voice
/// by its distance; nothing without it.
CampChibiChara::Camera CameraForFigure(const Ref<CampCameraManager>& camera, const CampObjectCamera& parts) {
  // Both tests are needed: the camera for the voice, and the parts because their centre, size and
  // glide are copied into the figure's callbacks.
  if (!camera || !parts) return {};
  // The size is asked for when the glide starts, not when this struct is built, so a zoom made in
  // between is what the camera is given along with the place. The lambda holds copies of the two
  // callbacks and doesn't depend on the parts struct staying alive.
  return {parts.centre, [size = parts.size, glide = parts.glide](Vec3 at) { glide(at, size(), 0.2f, {}); },
          Bind(camera, [cast = camera.Get()](CampChibiChara& figure) { cast->CalcVoiceVolume(figure); })};
}

/// What the objects' controller does for the main menu; none without it.
CampMainMenu::Objects MainMenuObjects(const Ref<CampObjectManager>& objects) {
  CampMainMenu::Objects menu;
  if (!objects) return menu;
  using List = std::vector<Shared<CampObjectData>>;
  // Both lists come back by value, with entries that are shared. The menu may sort or cut its list
  // without touching the controller's, but a change to a record in it is seen by whoever else
  // holds that record.
  menu.shopList = [objects] { return objects ? objects->Records().GetCampShopObjectDataList() : List{}; };
  menu.ownedList = [objects] { return objects ? objects->Records().GetCampObjectDataList() : List{}; };
  menu.find = ObjectDataOf(objects);
  menu.current = InHandOf(objects);
  menu.currentFloor = [objects] { return objects ? objects->CurrentFloorData() : nullptr; };
  menu.currentWall = [objects] { return objects ? objects->CurrentWallData() : nullptr; };
  // False leaves the piece in hand in the count, as the parameter's name in FieldObjects shows:
  // three pieces standing and one in hand count as 4. RoomsRoom passes true where it wants the
  // standing pieces alone.
  menu.placedCount = [objects] { return objects ? static_cast<int>(objects->GetAllCampObject(false).size()) : 0; };
  menu.setState = ControlStateOf(objects);
  menu.startDrag = Bind(objects, [cast = objects.Get()] { cast->SetIsObjectDrag(true); });
  menu.endShopControl = Bind(objects, [cast = objects.Get()] { cast->SetIsShopObjectControl(false); });
  menu.requestLevelup = Bind(objects, &CampObjectManager::RequestCampObjectLevelup);
  menu.requestLevelupCancel = Bind(objects, &CampObjectManager::RequestCampObjectLevelupCancel);
  menu.sold = Bind(objects, [cast = objects.Get()](Shared<CampObjectData> data, Shared<CampShopBuyDTO> sale) {
    cast->Records().UpdateCampObjectData(data, sale);
  });
  menu.receiptAll = Bind(objects, &CampObjectManager::StartReceiptAll);
  menu.loadIcon = Bind(objects, &CampObjectManager::LoadIconTexture);
  return menu;
}

/// What the objects' controller does for the shop's and the storage's lists.
CampObjectListBase::Objects ListObjects(const Ref<CampObjectManager>& objects) {
  CampObjectListBase::Objects list;
  list.add = Bind(objects, &CampObjectManager::AddObject);
  list.setFromShop = Bind(objects, &CampObjectManager::SetIsShopObjectControl);
  // Takes the placement's own enum, where ControlStateOf takes a number. Both end in the same
  // SetState of the controller.
  list.setState =
      Bind(objects, [cast = objects.Get()](CampObjectPlacement::ControlState state) { cast->SetState(state); });
  // A new floor or wall is held as data and not as an object, so the list's current piece alone
  // wouldn't show that one is in hand. Either of the two is enough.
  list.isFloorOrWallInHand = [objects] {
    return objects && (objects->CurrentFloorData() || objects->CurrentWallData());
  };
  list.current = InHandOf(objects);
  list.find = ObjectDataOf(objects);
  list.lateSetup = Bind(objects, &CampObjectManager::LateSetupObject);
  list.startWorks = Bind(objects, &CampObjectManager::SetupWorksOfPieceInHand);
  list.updateQuantity = Bind(objects, &CampObjectManager::ObjectQuantityUpdate);
  // No piece is named, and the first flag is set. The put-away in RoomsRoom goes through the same
  // method but names its piece and sets the fourth flag instead, so a change to the method's
  // parameters must be carried to both calls.
  list.putAway = Bind(objects, [cast = objects.Get()] { cast->ReceiptObject(true, false, false, false, nullptr, {}); });
  list.dropNewFloorAndWall = Bind(objects, &CampObjectManager::ResetNewFloorAndWall);
  list.adoptPurchased = Bind(objects, &CampObjectManager::AdoptPurchasedObject);
  return list;
}

/// What the main menu, the popups and the command bar do for the objects' controller.
CampObjectManager::Menus ObjectMenus(const Ref<CampMainMenu>& menu, const Ref<PopUpManager>& popups,
                                     const Ref<CampObjectControlMenu>& bar) {
  CampObjectManager::Menus menus;
  // Menu and popups are used here without a test, so both must stand when this is called; the
  // command bar alone may be missing. The switch comes straight from the menu, as this runs after
  // the canvas has made it, and needs no lookup as in MainMenuSwitch.
  menus.switchState = menu->StateSwitcher();
  menus.switchControlMenu = Bind(menu, &CampMainMenu::SwitchObjectControlMenu);
  menus.isControlMenuShown = [menu] { return menu && menu->IsEnableObjectControlMenu(); };
  menus.objectSetAlert = Bind(menu, &CampMainMenu::ObjectSetAlart);
  menus.wallSetAlert = Bind(menu, &CampMainMenu::WallSetAlart);
  menus.cellLimitAlert = Bind(menu, &CampMainMenu::CellLimitAlart);
  menus.levelupAlert = Bind(menu, &CampMainMenu::LevelupObjectAlart);
  menus.message = Bind(menu, &CampMainMenu::SetMessage);
  menus.popups = popups->Popups();
  // The alert is looked up when the question is asked. If it doesn't stand, nothing is shown and
  // neither answer is called, so a caller must not hold back other work until one of them comes.
  menus.askWallChange = Bind(popups, [cast = popups.Get()](const std::string& name, Action<> yes, Action<> no) {
    if (const Ref<CampChangeWallSetAlart> alert = cast->ObjectSetAlert())
      alert->SetUp(name, std::move(yes), std::move(no));
  });
  menus.isBuyAndSet = [popups] {
    const Ref<CampShopPurchaseCheck> check = PurchaseCheckOf(popups);
    return check && check->IsBuyAndSet();
  };
  menus.timeLimitReceive = [popups] { return popups ? popups->TimeLimitReceivePopup() : nullptr; };
  // Without a command bar these four callbacks stay unset, while the menus' callbacks above are
  // still filled.
  if (bar) {
    menus.disableSetButton = Bind(bar, &CampObjectControlMenu::SetButtonDisableIsActive);
    menus.setCommand = Bind(bar, &CampObjectControlMenu::SetCommandState);
    menus.followPiece = Bind(bar, &CampObjectControlMenu::FollowObject);
    // The position is local, so it counts from the bar's parent on the canvas and not from the
    // world's origin.
    menus.placeCommandBar = Bind(bar, [cast = bar.Get()](Vec3 at) { cast->GetTransform().SetLocalPosition(at); });
  }
  return menus;
}

/// Takes the main canvas that the popups have loaded, once the canvas has its room, and gives the main menu.
Ref<CampMainMenu> TakeMainCanvas(const Ref<CampCanvasManager>& canvas, const Ref<CampObjectManager>& objects,
                                 const Ref<PopUpManager>& popups, const CampMainMenu::Room& room,
                                 const Ref<GameObject>& mainCanvas) {
  // The order of the steps matters. Initialize makes the main menu, which must get its room next;
  // the command bar is asked for after that, as it comes with the canvas; and the objects'
  // controller goes last, because the menus handed to it take their callbacks from the menu and
  // the bar.
  const Ref<CampMainMenu> menu = canvas->Initialize(popups->Popups(), mainCanvas);
  // The menus that the popups build read the menu's icons.
  menu->SetRoom(room);
  const Ref<CampObjectControlMenu> bar = canvas->ObjectControlMenu();
  if (bar) bar->Initialize(Bind(menu, &CampMainMenu::ActivateImageChangeObject), ControlStateOf(objects));
  if (objects) objects->Initialize(ObjectMenus(menu, popups, bar));
  return menu;
}

}  // namespace

// A static coroutine with the scene as its parameter, so that the lesson's lambda can start it and
// return without being a coroutine itself. If the scene has gone before the start, the wait ends
// at once.
Task CampWiring::UntilMenuStandsOver(Ref<CampManager> scene) {
  if (scene) co_await scene->UntilMenuStands();
}

Task CampWiring::SaveLessonRoomOf(Ref<CampManager> scene) {
  if (scene) co_await scene->SaveLessonRoom();
}

CampWiring::ObjectMastersQuery CampWiring::ObjectMasters(CampManager& scene) {
  // The return type is spelled out because a lambda without it would return the map by value and
  // copy it at each call. The caller gets the scene's own map, so the reference must not be kept
  // beyond the scene's life.
  return [self = Ref<CampManager>(&scene)]() -> const std::map<std::string, Shared<RoomObjectMasterDTO>>& {
    // Static, so that the reference given out after the scene has gone points at an empty map that
    // still exists when the call has ended.
    static const std::map<std::string, Shared<RoomObjectMasterDTO>> none;
    return self ? self->m_CampObjectDictionary : none;
  };
}

PopUpManager::Room CampWiring::InterfaceRoom(CampManager& scene) {
  // The thumbnails and the canvas are used at once below, so they must be made before this runs.
  // The shop, the field and the objects are reached in callbacks that test them. Plain values,
  // such as whether this is a visit, are fixed here and don't follow later changes.
  const Ref<CampManager> room(&scene);
  const Ref<CampShop> shop = scene.m_Shop;
  const Ref<CampFieldManager> field = room->FieldManager();
  PopUpManager::Room ui;
  ui.isVisit = room->IsVisiter();
  ui.headerSwitch = scene.m_Header.Switch();
  ui.headerActivity = Bind(room, [cast = room.Get()](bool active) { cast->m_Header.SetActivity(active); });
  ui.isTutorial = IsTutorialOf(room);

  CampMainMenu::Room& menu = ui.mainMenu;
  menu.camp = room->Camp();
  menu.roomIndex = room->RoomIndex();
  // By the category key, main category × 100 + sub-category.
  menu.iconsLoaded = [room](const std::string& key) {
    // An unknown key counts as not loaded. The lookup uses find because the map's index operator
    // would add an entry for each key merely asked about. Main category 2 with sub-category 3, for
    // example, is looked up as 203.
    if (!room) return false;
    const auto loaded = room->m_ObjectIconLoadState.find(key);
    return loaded != room->m_ObjectIconLoadState.end() && loaded->second;
  };
  // A plain pointer with no test of its owner, unlike the callbacks around it. The menu may use it
  // as long as the scene's master proxy lives.
  menu.masters = &room->GetMasterProxy();
  menu.icons = room->IconBuilder();
  menu.pictureOfRoom = scene.m_Thumbnails->PictureOfRoom();
  menu.gold = GoldOf(room);
  menu.isDialogOpen = [room] { return room && room->m_Dialogs.IsOpen(); };
  menu.checkedNewItem = Bind(shop, &CampShop::RequestCheckedNewItem);
  // With the shop gone a default answer is returned in place of a request, so nothing is sent.
  // changeSetting below and the strip's buy callback do the same.
  menu.requestSell = [shop](int objectId, int quantity) {
    return shop ? shop->RequestSellCampObject(objectId, quantity) : CampAnswer<Shared<CampShopBuyDTO>>();
  };
  menu.changeSetting = [rooms = scene.m_Rooms](int roomIndex) {
    return rooms ? rooms->RequestChangeCampSetting(roomIndex) : CampAnswer<std::string>();
  };
  menu.newFoundationCode = [field] { return field ? field->NewFieldFoundationMasterCode() : std::string{}; };
  menu.newBackgroundCode = [field] { return field ? field->NewFieldBGMasterCode() : std::string{}; };
  // The shop's purchase check, once the popups have it.
  menu.fillPurchaseCheck = Bind(room, [cast = room.Get(), field](bool setPattern) {
    if (const Ref<CampShopPurchaseCheck> check = PurchaseCheckOf(cast->PopUpManager()))
      check->Setup(setPattern, cast->GoldNum(), cast->PulseGemNum(), CampShopPurchaseCheck::RoomForAnotherOf(field));
  });
  // Gold, gems and rank are read together at the call and given by position. The rank is 0 without
  // a login or a user. The user is bound by reference to the conditional's temporary, which that
  // reference keeps alive until the lambda returns.
  ui.funds = [room] {
    if (!room) return CampObjectLevelupMenu::Funds{};
    const auto& user = room->m_loginDTO ? room->m_loginDTO->User() : nullptr;
    return CampObjectLevelupMenu::Funds{room->GoldNum(), room->PulseGemNum(), user ? user->Rank() : 0};
  };
  ui.pictureOfText = scene.m_Thumbnails->PictureOfText();
  ui.pictureTaskOf = scene.m_Thumbnails->PictureTaskOfRoom();

  CampShopMenu::Room& strip = ui.shopMenu;
  // Copies the callback set for the main menu above, so that line must stay ahead of this one:
  // copied earlier, it would still be unset. The same goes for isTutorial.
  strip.gold = menu.gold;
  strip.gems = GemsOf(room);
  strip.isTutorial = ui.isTutorial;
  strip.save = Bind(room, &CampManager::SaveCampData);
  strip.fundsChanged = Bind(room, &CampManager::UpdateFundInfomation);
  strip.reloadFunds = Bind(room, &CampManager::UpdateUserFund);
  strip.buy = [shop](const Shared<CampObjectData>& data, int quantity, int buyType) {
    return shop ? shop->RequestBuyCampObject(data, quantity, buyType) : CampAnswer<Shared<CampShopBuyDTO>>();
  };
  strip.openGemShop = Bind(shop, &CampShop::OpenPGShop);
  // No answer comes once the scene has gone, and with it the lists.
  ui.setFavorite = [room](const std::string& code, bool favorite) {
    if (!room) return Answer<>{};
    CampProxy& proxy = room->GetCampProxy();
    return favorite ? proxy.RequestRegistrationFavoriteCampObject(code) : proxy.RequestRemoveFavoriteCampObject(code);
  };

  // A function and not a finished struct: the struct is built anew each time the menus ask, which
  // picks up the figures' data of that moment. The character setting below is built once, and
  // looks its figures up at each call instead.
  ui.characters = [characters = scene.m_Characters, figures = scene.m_CampChibicharaManager,
                   objects = scene.m_CampObjectManager] { return CharacterRoutesRoom(characters, figures, objects); };
  ui.characterSetting = CharacterSettingRoom(scene.m_Characters, scene.m_CampChibicharaManager,
                                             [room] { return room ? room->m_loginDTO : nullptr; });
  // GiftFigures tests the figures right here, so the figures' manager must already exist. Were it
  // made later, the gift menu would keep unset callbacks.
  ui.giftFigures = GiftFigures(room->GetCampChibiCharaManager());

  const Shared<CampDTO>& camp = room->Camp();
  // The name and the two counts of likes are read once. Likes that come in while the interface
  // stands don't change what was handed over.
  ui.roomName = camp ? camp->GetName(room->RoomIndex()) : "";
  ui.likes = camp ? camp->TotalNiceCount() : 0;
  ui.unseenLikes = camp ? camp->NoCheckNiceCount() : 0;

  const Ref<CampCanvasManager> canvas = room->CanvasManager();
  const Ref<CampObjectManager> objects = room->ObjectManager();
  const Ref<tunora::PopUpManager> popups = room->PopUpManager();
  ui.canvasParent = canvas->GetObject();
  ui.enableBaseUI = Bind(canvas, &CampCanvasManager::SetBaseUIEnableState);
  ui.objects = MainMenuObjects(objects);
  ui.listObjects = ListObjects(objects);
  ui.listsMade = Bind(objects, &CampObjectManager::SetLists);
  // The menu's struct is copied into this lambda, so each of its fields must be set above this
  // line; one set later would not reach the menu. When called, the canvas gets its room first, as
  // Initialize in TakeMainCanvas builds on it. Null comes back if the canvas or the popups have
  // gone while the canvas was loading.
  ui.mainCanvas = [canvas, objects, popups, isVisit = ui.isVisit, headerSwitch = ui.headerSwitch,
                   menu = ui.mainMenu](Ref<GameObject> mainCanvas) -> Ref<CampMainMenu> {
    if (!canvas || !popups) return nullptr;
    canvas->SetRoom(isVisit, headerSwitch);
    return TakeMainCanvas(canvas, objects, popups, menu, mainCanvas);
  };
  // The way for a visit keeps the same order, room first, but builds the visitor's menu. It
  // doesn't pass through TakeMainCanvas, so it neither sets up the command bar nor hands menus to
  // the objects' controller.
  ui.visiterCanvas = [canvas, popups, isVisit = ui.isVisit,
                      headerSwitch = ui.headerSwitch](Ref<GameObject> mainCanvas) -> Ref<CampVisiterMainMenu> {
    if (!canvas || !popups) return nullptr;
    canvas->SetRoom(isVisit, headerSwitch);
    return canvas->InitializeVisiter(popups->Popups(), mainCanvas);
  };
  return ui;
}

CampFieldManager::Objects CampWiring::FieldObjects(CampManager& scene) {
  const Ref<CampObjectManager> objects = scene.m_CampObjectManager;
  CampFieldManager::Objects field;
  field.all = [objects](bool withoutHand) {
    return objects ? objects->GetAllCampObject(withoutHand) : std::vector<Ref<CampObject>>{};
  };
  field.folder = [objects] { return objects ? objects->GetObjectFolder() : nullptr; };
  field.save = Bind(objects, [cast = objects.Get()] { cast->SaveCampData({}); });
  // The lambda itself isn't a coroutine; it hands controller and piece to ForceReceiptFor, whose
  // frame keeps both for as long as the put-away lasts.
  field.putAway = [objects](Ref<CampObject> object) { return ForceReceiptFor(objects, std::move(object)); };
  field.isInitSetup = [objects] { return objects && objects->IsInitSetup(); };
  // The third argument is the change in the number in use, not a new total, and the 0 before it
  // stays fixed. A code without a record is passed over.
  field.countUse = Bind(objects, [cast = objects.Get()](const std::string& code, int useNum) {
    if (const auto data = cast->GetCampObjectData(code)) cast->ObjectQuantityUpdate(data, 0, useNum, nullptr);
  });
  return field;
}

CampFieldManager::Camera CampWiring::FieldCamera(CampManager& scene) {
  return {.tapObject = [camera = scene.m_CampCameraManager] { return camera ? camera->GetTapObject(true) : nullptr; }};
}

CampObjectManager::Room CampWiring::ObjectsRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  CampObjectManager::Room room;
  // Visit, camp and room index are copied as they are now, so the scene must have settled them
  // before the objects get their room. What can change later, such as the lesson, the loading and
  // the time, is asked for by callback.
  room.state.isVisit = scene.m_IsVisiter;
  room.state.camp = scene.m_Camp;
  room.state.roomIndex = scene.m_RoomIndex;
  room.state.isTutorial = IsTutorialOf(self);
  room.state.isLoaded = [self] { return self && self->IsLoaded(); };
  room.state.serverTime = [self] { return self ? self->ServerTime() : 0; };
  room.state.masters = &scene.GetMasterProxy();
  room.state.objectMasters = ObjectMasters(scene);
  room.figures.motions = [characters = scene.m_Characters] {
    return characters ? characters->MotionDataManager() : nullptr;
  };
  const Ref<CampChibiCharaManager> figures = scene.m_CampChibicharaManager;
  // False covers three cases: a figure that isn't known, a state that its dictionary doesn't hold,
  // and a state that is held but inactive. The lookup uses find so that asking adds no state to
  // the dictionary.
  room.figures.isFigureMotionActive = [figures](const std::string& code, const std::string& state) {
    const auto data = figures ? figures->GetCampCharacterData(code) : nullptr;
    if (!data) return false;
    const auto active = data->MotionStateActiveDictionary.find(state);
    return active != data->MotionStateActiveDictionary.end() && active->second;
  };
  room.figures.isFigureCarried = [figures] { return figures && figures->IsUnitPickup(); };
  // The state is a number and a negative one means that no gift is under way: -1 answers false,
  // while 0 already answers true.
  room.figures.isGiving = [figures] { return figures && figures->IsGiftPresentState() >= 0; };
  room.figures.leaveCells = Bind(figures, &CampChibiCharaManager::EscapeFromCells);
  room.ui.showBaseUI = Bind(canvas, &CampCanvasManager::SetBaseUIEnableState);
  room.ui.isMenuOpen = [canvas] { return canvas && canvas->IsMenuOpen(); };
  room.ui.icons = IconsOf(self);
  room.saves.save = Bind(&scene, &CampManager::SaveCampData);
  room.saves.holdSave = Bind(&scene, [cast = &scene] { cast->m_SaveQueue.Hold(); });
  room.saves.releaseSave = Bind(&scene, [cast = &scene] { cast->m_SaveQueue.Release(); });
  // The lesson keeps the first result until it looks again: after -1 for a refused set, a 1 that
  // follows at once is dropped, because SetObjectSet writes only while its number is 0.
  room.tutorialObjectSet =
      Bind(scene.m_Tutorial, [cast = scene.m_Tutorial.Get()](int result) { cast->SetObjectSet(result); });
  room.figures.motionsChanged =
      Bind(scene.m_Characters, [cast = scene.m_Characters.Get()] { cast->UpdateMotionDatas({}); });
  room.figures.objectClipsDropped = Bind(scene.m_Characters, &CampCharacters::RemoveObjectAnimationClip);
  // The fund update takes gold and gems together, so the present gems are passed back with the new
  // gold to leave them as they are.
  room.requests.goldReturned =
      Bind(&scene, [cast = &scene](int gold) { cast->UpdateFundInfomation(gold, cast->PulseGemNum()); });
  // The production adds its own part to the same requests, so it must have been made before the
  // objects get their room.
  scene.m_Production->HandRequests(room.requests);
  return room;
}

CampObjectManager::World CampWiring::ObjectsWorld(CampManager& scene) {
  // Given by position: the field and the camera for the controller's parts, then the field as a
  // single piece sees it. Managers missing now leave their callbacks unset for good, so field and
  // camera must be made first.
  return {FieldForObjects(scene.m_CampFieldManager), CameraForObjects(scene.m_CampCameraManager),
          FieldForObject(scene.m_CampFieldManager)};
}

CampChibiCharaManager::World CampWiring::FiguresWorld(CampManager& scene) {
  const Ref<CampFieldManager> field = scene.m_CampFieldManager;
  const CampObjectCamera camera = CameraForObjects(scene.m_CampCameraManager);
  // The same camera parts are used twice, once narrowed down for a single figure and once whole
  // for the manager.
  CampChibiCharaManager::World world{CampChibiChara::GridOf(field), CameraForFigure(scene.m_CampCameraManager, camera),
                                     camera};
  if (!field) return world;
  // The cast cuts the fraction off, so 2.0 gives cell 2 but 2.99 does too. Callers should pass
  // whole cell numbers.
  world.isFigureOn = [field](Vec2 cell) {
    return field && field->IsCharaExistCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
  };
  // The second argument of ShowGrid is fixed to false for the figures. The objects' callback of
  // the same name binds the method itself and leaves both arguments to its caller.
  world.showGrid = Bind(field, [cast = field.Get()](bool show) { cast->ShowGrid(show, false); });
  return world;
}

CampProduction::Room CampWiring::ProductionRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  CampProduction::Room room;
  room.login = scene.m_loginDTO;
  room.camp = scene.m_Camp;
  room.roomIndex = RoomIndexOf(scene);
  room.objectMasters = ObjectMasters(scene);
  room.gold = GoldOf(self);
  room.gems = GemsOf(self);
  room.fundsChanged = Bind(&scene, &CampManager::UpdateFundInfomation);
  // The gifts held now, for the gift list and for the characters.
  room.giftItems = Bind(&scene, [cast = &scene](std::vector<Shared<ItemDTO>> items) {
    const Ref<CampGiftMenu> gifts = cast->m_PopupManager ? cast->m_PopupManager->GiftMenu() : nullptr;
    if (const Ref<CampGiftSelectMenu> list = gifts ? gifts->SelectPopUp() : nullptr) list->ShowItemsHeld(items);
    cast->m_Characters->SetGiftItems(std::move(items));
  });
  room.icons = IconsOf(self);
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  // The production gets its room before the canvas has its main menu, so this switch and the two
  // callbacks below look the menu up when they are called and do nothing until it is there.
  room.switchState = MainMenuSwitch(canvas);
  room.recountReceiveAll = Bind(canvas, [cast = canvas.Get()] {
    if (const Ref<CampMainMenu> menu = cast->MainMenu()) menu->SetAllItemReceiveButton();
  });
  room.dropReceiveTimer = Bind(canvas, [cast = canvas.Get()](int objectId) {
    const Ref<CampMainMenu> menu = cast->MainMenu();
    if (const Ref<CampItemReceiveButton> button = menu ? menu->ItemReceiveButton() : nullptr)
      button->RemoveTimerDictionary(objectId);
  });
  // Searches by the id of the single object and not by its code, which several pieces may share.
  // The pieces include the one in hand. An entry that is missing or has no record yet is skipped,
  // the first match ends the search, and null means that no piece with that id stands in the room.
  room.presentBoxOf = [objects = scene.m_CampObjectManager](int objectId) -> Ref<CampObjectPresentBox> {
    if (!objects) return nullptr;
    for (const Ref<CampObject>& object : objects->GetAllCampObject(false))
      if (object && object->ObjectData() && object->ObjectData()->roomObjectID == objectId)
        return object->ObjectPresentBox();
    return nullptr;
  };
  const Ref<tunora::PopUpManager> popups = scene.m_PopupManager;
  room.popups = popups->Popups();
  room.receiveAll = [popups] { return popups ? popups->ReceiveAllPopup() : nullptr; };
  room.collectItems = [popups] { return popups ? popups->CollectItemMenu() : nullptr; };
  room.receiveInfo = [popups] { return popups ? popups->CampReceiveInfoPopUp() : nullptr; };
  room.eventRewards = Bind(popups, &PopUpManager::EventRewardDialogOpen);
  return room;
}

CampRooms::Room CampWiring::RoomsRoom(CampManager& scene) {
  const Ref<CampThumbnails> thumbnails = scene.m_Thumbnails;
  const Ref<CampObjectManager> objects = scene.m_CampObjectManager;
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  CampRooms::Room room;
  room.camp = scene.m_Camp;
  // The kind becomes an unsigned index, and a negative number would turn into a huge one, so the
  // caller must pass 0 or more.
  room.builtInPicture = [thumbnails](int kind) {
    return thumbnails ? thumbnails->BuiltInText(static_cast<size_t>(kind)) : std::string{};
  };
  room.pictureOf = [thumbnails](int index) { return thumbnails ? thumbnails->TextOf(index) : std::string{}; };
  room.keepPicture = Bind(thumbnails, &CampThumbnails::Keep);
  room.placed = [objects] { return objects ? objects->GetAllCampObject(true) : std::vector<Ref<CampObject>>{}; };
  room.putAway = Bind(objects, [cast = objects.Get()](Ref<CampObject> object) {
    cast->ReceiptObject(false, false, false, true, std::move(object), {});
  });
  // Takes one piece off the number in use: a record with 3 in use goes to 2. The put-away above is
  // a callback of its own, so the counting can be asked for by code, without a piece at hand.
  room.countTakenBack = Bind(objects, [cast = objects.Get()](const std::string& code) {
    if (const auto data = cast->GetCampObjectData(code)) cast->ObjectQuantityUpdate(data, 0, -1, nullptr);
  });
  room.refreshLists = Bind(canvas, [cast = canvas.Get()] {
    if (const Ref<CampMainMenu> menu = cast->MainMenu()) menu->UpdateContent();
  });
  room.save = Bind(&scene, &CampManager::SaveCampData);
  return room;
}

CampShop::Room CampWiring::ShopRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  CampShop::Room room;
  room.login = scene.m_loginDTO;
  room.gold = GoldOf(self);
  room.gems = GemsOf(self);
  room.fundsChanged = Bind(&scene, &CampManager::UpdateFundInfomation);
  room.fundsFromLogin = Bind(&scene, &CampManager::UpdateUserFundInformation);
  // The canvas is the first choice, and the scene's own object stands in when there is no canvas.
  // Null is left for the case that both are gone.
  room.gemShopParent = [self, canvas = scene.m_CampCanvasManager]() -> Ref<GameObject> {
    if (canvas) return canvas->GetObject();
    return self ? self->GetObject() : nullptr;
  };
  room.binder = [self] { return self ? self->AssetsBinder() : nullptr; };
  return room;
}

CampCameraManager::Room CampWiring::CameraRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  const Ref<CampObjectManager> objects = scene.m_CampObjectManager;
  const Ref<CampChibiCharaManager> figures = scene.m_CampChibicharaManager;
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  CampCameraManager::Room room;
  room.isReady = [self] { return self && self->IsSetupEnd(); };
  room.fadeIn = Bind(&scene, [cast = &scene] { cast->FadeIn(); });
  // True as long as the controller shows no popup, and not only while a piece is being moved. Once
  // the controller has gone it is false, so this is not simply the opposite of IsPopupEnable.
  room.isPlacing = [objects] { return objects && !objects->IsPopupEnable(); };
  // Either kind of load counts, a dragged object or a figure picked up, and each manager is tested
  // apart so that one missing doesn't hide the other.
  room.isCarrying = [objects, figures] {
    return (objects && objects->IsObjectDrag()) || (figures && figures->IsUnitPickup());
  };
  // The camera gets the game object and not the piece, and null both for an empty hand and for a
  // controller that has gone.
  room.inHand = [objects]() -> Ref<GameObject> {
    const Ref<CampObject> inHand = objects ? objects->CurrentObject() : nullptr;
    return inHand ? inHand->GetObject() : nullptr;
  };
  room.tapMask = [canvas] { return canvas ? canvas->TapMask() : nullptr; };
  room.figures = [figures] { return figures ? figures->GetUnits() : CampChibiCharaManager::Figures{}; };
  room.isLayoutMode = [field = scene.m_CampFieldManager] { return field && field->IsAreaLayoutMode(); };
  return room;
}

CampCharacters::Room CampWiring::CharactersRoom(CampManager& scene) {
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  const Ref<CampCameraManager> camera = scene.m_CampCameraManager;
  const Ref<tunora::PopUpManager> popups = scene.m_PopupManager;
  const Ref<CampObjectManager> objects = scene.m_CampObjectManager;
  CampCharacters::Room room;
  room.login = scene.m_loginDTO;
  room.roomIndex = RoomIndexOf(scene);
  // No answer comes once the scene has gone, and with it the characters.
  room.fadeIn = [self = Ref<CampManager>(&scene)] { return self ? self->RequestFadeIn() : Answer<>{}; };
  room.voicesPlaced = Bind(camera, &CampCameraManager::UpdateSoundVolume);
  room.showSubtitles = Bind(canvas, &CampCanvasManager::DisplayVoiceSubtitles);
  // The setting popup is looked up when a costume changes. If it doesn't stand, there is no icon
  // to change and the call ends there.
  room.iconCostumeChanged =
      Bind(popups, [cast = popups.Get()](const std::string& characterCode, const std::string& costumeCode) {
        if (const auto setting = cast->ChibiCharaSettingPopup()) setting->ChangeIconCostume(characterCode, costumeCode);
      });
  room.objectClips = Bind(objects, &CampObjectManager::AddChibiCharaAnimation);
  room.downloadPacks = [self = Ref<CampManager>(&scene)](PackPaths packs) {
    return DownloadFor(self, std::move(packs));
  };
  return room;
}

CampChibiCharaManager::Room CampWiring::FiguresRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  const Ref<CampObjectManager> objects = scene.m_CampObjectManager;
  CampChibiCharaManager::Room room;
  room.isVisit = [self] { return self && self->IsVisiter(); };
  room.isTutorial = IsTutorialOf(self);
  const Ref<CampTutorial> tutorial = scene.m_Tutorial;
  // The three steps of the gift go to the lesson, which passes each on as a signal to the step
  // awaiting it. They are sent whether or not a lesson runs, as nothing here tests for one.
  room.giftTargetChosen = Bind(tutorial, [cast = tutorial.Get()] { cast->GiftTargetChosen(); });
  room.giftGiven = Bind(tutorial, [cast = tutorial.Get()] { cast->GiftGiven(); });
  room.reactionSeen = Bind(tutorial, [cast = tutorial.Get()] { cast->ReactionSeen(); });
  room.maskTaps = Bind(scene.m_CampCanvasManager, &CampCanvasManager::SetTapMaskState);
  room.showSubtitles = Bind(scene.m_Characters, &CampCharacters::DisplayVoiceSubtitles);
  room.trackPickup = Bind(&scene, [cast = &scene](const std::string& label) {
    cast->RootProxy()->GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::ChibiCharaPicking, label);
  });
  room.requestRankUp = Bind(scene.m_Characters, &CampCharacters::RequestCharacterRankUp);
  room.updateRoomVoices = Bind(scene.m_Characters, &CampCharacters::UpdateEnableRoomVoice);
  room.loadPacks = Bind(&scene, &CampManager::LoadAssetsBundle);
  // The packs are kept in the proxy and not in the figures. A new list for the same code replaces
  // the old one and isn't added to it.
  room.keepMotionPacks = Bind(&scene, [cast = &scene](const std::string& code, std::vector<std::string> packs) {
    cast->GetCampProxy().FigureMotionPacks()[code] = std::move(packs);
  });
  room.isObjectInHand = [objects] { return objects && objects->CurrentObject(); };
  room.resetObjects = Bind(objects, &CampObjectManager::ResetObjectState);
  // The lower edge of the header in screen pixels, counted from the bottom, is where the visible
  // room ends. On a screen 1920 high with a header of 200 at its top this gives 1720; without a
  // header the full height of 1920 counts.
  room.shownTop = [self] {
    const Ref<HeaderManager> header = self ? self->Header() : nullptr;
    return header && header->HeaderGroup ? ScreenRectOf(header->HeaderGroup->GetTransform()).min.y : Screen::Size().y;
  };
  return room;
}

CampTutorial::Room CampWiring::TutorialRoom(CampManager& scene) {
  const Ref<CampManager> self(&scene);
  CampTutorial::Room room;
  room.guide.guide = [self] { return self ? self->TutorialGuide() : nullptr; };
  room.guide.status = [self] { return self ? self->TutorialStatus() : TutorialStatuses{}; };
  room.guide.untilMenuStands = [self] { return UntilMenuStandsOver(self); };
  room.guide.login = scene.m_loginDTO;
  const Ref<CampCanvasManager> canvas = scene.m_CampCanvasManager;
  // The lesson is set up before the main menu is there, so its switch and its buttons below are
  // all looked up at the call and give nothing or null until then.
  room.steps.switchState = MainMenuSwitch(canvas);
  room.steps.lessonCommands = Bind(canvas, [cast = canvas.Get()] {
    if (const Ref<CampObjectControlMenu> bar = cast->ObjectControlMenu()) bar->InitTutorialCommand();
  });
  room.targets.shopButton = CanvasButton(canvas, &CampCanvasManager::MainMenu, &CampMainMenu::ShopButton);
  room.targets.giftButton = CanvasButton(canvas, &CampCanvasManager::MainMenu, &CampMainMenu::GiftButton);
  room.targets.setButton =
      CanvasButton(canvas, &CampCanvasManager::ObjectControlMenu, &CampObjectControlMenu::SetCommand);
  room.targets.setButtonCover =
      CanvasButton(canvas, &CampCanvasManager::ObjectControlMenu, &CampObjectControlMenu::SetCommandCover);
  const Ref<tunora::PopUpManager> popups = scene.m_PopupManager;
  // Two steps may come up empty here: the holder, until the popups have it, and the popup inside
  // it. Both give null, and so do the object's information and the tips below, which follow the
  // same pattern.
  room.popups.shop = [popups] {
    const auto* shop = popups ? popups->ShopPopup() : nullptr;
    return shop ? shop->m_CampShopPopup : nullptr;
  };
  room.popups.objectInfo = [popups] {
    const auto* info = popups ? popups->ObjectInfoPopup() : nullptr;
    return info ? info->m_CampObjectInfo : nullptr;
  };
  room.popups.gifts = [popups] { return popups ? popups->GiftMenu() : nullptr; };
  room.popups.tips = [popups] {
    const auto* tips = popups ? popups->TipsPopup() : nullptr;
    return tips ? tips->m_CampTips : nullptr;
  };
  const Ref<CampCameraManager> camera = scene.m_CampCameraManager;
  room.camera.cameraSize = [camera] { return camera ? camera->GetCameraSize() : 0.0f; };
  room.camera.rayCastBorder = Bind(camera, &CampCameraManager::SetRayCastBorder);
  // The header holds the button as a component, while the pointer needs the game object, so the
  // reference is made from the button's owner.
  room.targets.headerMenu = [self]() -> Ref<GameObject> {
    const auto header = self ? self->Header() : nullptr;
    return header && header->MenuButton ? Ref<GameObject>(&header->MenuButton->Owner()) : nullptr;
  };
  // The dialog is searched for under the scene's object at each call, inactive ones included,
  // since a closed menu may well be there but switched off. The search walks the children, and the
  // lesson keeps the targets it has found by name.
  room.targets.characterButton = [self]() -> Ref<GameObject> {
    const Ref<MenuDialog> menu =
        self ? self->Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive) : nullptr;
    return menu ? menu->CharacterButton() : nullptr;
  };
  room.steps.controlObject =
      Bind(scene.m_CampObjectManager, [cast = scene.m_CampObjectManager.Get()] { cast->ControlObject(); });
  // The gift's count is fixed to 1 here, as the lesson gives a single gift and its callback
  // carries the rewards alone.
  room.steps.giftReceived =
      Bind(scene.m_CampChibicharaManager,
           [cast = scene.m_CampChibicharaManager.Get()](const Shared<CharacterRankupRewardsDTO>& rewards) {
             cast->ReceiveGift(rewards, 1);
           });
  room.steps.saveRoom = [self] { return SaveLessonRoomOf(self); };
  return room;
}

CampVisit::Room CampWiring::VisitRoom(CampManager& scene) {
  CampVisit::Room room;
  room.login = scene.m_loginDTO;
  // The second argument is fixed to false, so a visit chooses the next scene and nothing more.
  // Leaving the player's own room has its own callback below, which goes through LeaveOwnRoom
  // instead.
  room.changeScene = Bind(&scene, [cast = &scene](SceneName next) { cast->FadeOutAndChangeScene(next, false); });
  room.saveAndLeave = Bind(&scene, &CampManager::LeaveOwnRoom);
  room.updateFunds = Bind(&scene, &CampManager::UpdateUserFundInformation);
  return room;
}

CampShare::Room CampWiring::ShareRoom(CampManager& scene) {
  CampShare::Room room;
  // The main canvas is loaded after the scene's parts are wired, so it is asked for when a share
  // needs it and may be null before that.
  room.canvas = [canvas = scene.m_CampCanvasManager] { return canvas ? canvas->MainCanvas() : nullptr; };
  room.okDialog = Bind(&scene, &CampManager::OpenOkDialog);
  return room;
}

}  // namespace tunora
