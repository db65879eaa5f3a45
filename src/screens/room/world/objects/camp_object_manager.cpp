/*
 * Joins the parts that run the camp objects: marker, placement, packs, cells, storage, intake,
 * surfaces and, where the scene has one, the work. The parts reach each other through sets of
 * callbacks that the methods ending in Objects build here, while one hand, one set of records and
 * one set of actions are shared among them. OnCreate makes the components and wires them to an
 * empty world; SetWorld wires them again with the real field and camera, and SetRoom and
 * Initialize pass on the room and the menus. OnUpdate then drives input and effects in each frame.
 */
#include "screens/room/world/objects/camp_object_manager.h"

#include "records/room/room_object_master_dto.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_present_box.h"

namespace tunora {

DESCRIBE(CampObjectManager) {
  FIELDS(m_ObjectFolder, m_SizeMarker, m_Placement, m_Work, m_Packs, m_Cells, m_Storage, m_Intake);
}

// Each component that the scene did not bind is made here on a child node of its own. The work is
// the exception: it is never made, so its uses are guarded by a test. The components must all
// exist before SetWorld, which calls them without one.
void CampObjectManager::OnCreate() {
  BasePage::OnCreate();
  if (!m_ObjectFolder) m_ObjectFolder = GameObject::Create("ObjectFolder", GetObject());
  if (!m_SizeMarker) m_SizeMarker = GameObject::Create("SizeMarker", GetObject())->AddComponent<CampObjectSizeMarker>();
  if (!m_Placement) m_Placement = GameObject::Create("Placement", GetObject())->AddComponent<CampObjectPlacement>();
  if (!m_Packs) m_Packs = GameObject::Create("Packs", GetObject())->AddComponent<CampObjectPacks>();
  if (!m_Cells) m_Cells = GameObject::Create("Cells", GetObject())->AddComponent<CampObjectCells>();
  if (!m_Storage) m_Storage = GameObject::Create("Storage", GetObject())->AddComponent<CampObjectStorage>();
  if (!m_Intake) m_Intake = GameObject::Create("Intake", GetObject())->AddComponent<CampObjectIntake>();
  m_Packs->Setup([self = Ref<CampObjectManager>(this)](const std::string& code) {
    return self ? self->GetCampObjectData(code) : nullptr;
  });
  // Bare until the scene hands the field and the camera.
  SetWorld({});
  // The work is set up here once and not again in SetWorld. It has to follow the creation of the
  // placement, because WorkObjects captures that reference by value.
  if (m_Work) m_Work->Setup(WorkObjects());
  RegisterWorkEvents();
}

// Can be called again: each part gets a fresh set of callbacks, while the hand, records and
// actions remain the same shared objects, so what they hold lasts through the change of world.
void CampObjectManager::SetWorld(const World& world) {
  const CampObjectField& field = world.field;
  m_SizeMarker->Setup(MarkerObjects(field));
  m_Cells->Setup({m_hand, field, world.camera, CellsMarker(), m_ObjectFolder, m_records, m_actions}, CellsObjects());
  m_Storage->Setup({m_hand, field, m_ObjectFolder, m_records, m_actions}, StorageObjects());
  m_Placement->Setup({m_hand, field, world.camera, m_ObjectFolder, m_SizeMarker}, PlacementObjects());
  // Previews are parented to the manager's own node and not to the object folder, so
  // GetAllCampObject, which walks the folder, does not meet them.
  m_Intake->Setup({m_hand, field, world.camera, world.forObject, m_ObjectFolder, GetObject(), m_records, m_actions},
                  IntakeObjects());
  m_surfaces.Setup({m_hand, field, m_records}, {Bind(m_Packs, &CampObjectPacks::WithBinder),
                                                Bind(m_Storage, [storage = m_Storage.Get()](Ref<CampObject> object) {
                                                  // The third argument is the forced flag, as
                                                  // PlacementObjects shows with its named parameter; a
                                                  // call from the surfaces always sets it.
                                                  storage->ReceiptObject(false, false, true, false, std::move(object),
                                                                         {});
                                                })});
}

// Each part keeps the room it is handed, so a change of room has to come through here to reach
// them all. The records take only the camp and the room's index.
void CampObjectManager::SetRoom(Room room) {
  m_room = std::move(room);
  m_records->SetRoom(m_room.state.camp, m_room.state.roomIndex);
  m_actions->SetRoom(m_room);
  m_Placement->SetRoom(m_room);
  m_Cells->SetRoom(m_room);
  m_Storage->SetRoom(m_room);
  m_Intake->SetRoom(m_room);
  m_surfaces.SetRoom(m_room);
  if (m_Work) m_Work->SetRoom(m_room);
}

CampObjectSizeMarker::Objects CampObjectManager::MarkerObjects(const CampObjectField& field) {
  // Captures the shared hand and not the object in it, so the marker asks for whatever is held at
  // the moment of the call.
  const Shared<CampObjectHand> hand = m_hand;
  CampObjectSizeMarker::Objects objects;
  objects.inHand = [hand] { return hand->object; };
  objects.roomFull = field.grid.full;
  objects.showGrid = field.grid.showGrid;
  // The menus are read when the call comes, so this works even though the marker is wired before
  // Initialize brings them.
  objects.setButtonDisabled = Bind(this, [this](bool disabled) {
    if (m_menu.disableSetButton) m_menu.disableSetButton(disabled);
  });
  return objects;
}

// The two flags are read through the manager on each call, so the intake follows later changes of
// mode. Once the manager is gone they answer false and the list of placed objects is empty.
CampObjectIntake::Objects CampObjectManager::IntakeObjects() {
  const Ref<CampObjectManager> self(this);
  const Ref<CampObjectPacks> packs = m_Packs;
  const Ref<CampObjectWork> work = m_Work;
  CampObjectIntake::Objects objects;
  objects.isInitSetup = [self] { return self && self->m_IsInitSetup; };
  objects.isViewer = [self] { return self && self->m_IsViewer; };
  // False keeps the piece in hand in the list, so it too is set among its area's objects when a
  // new floor comes in.
  objects.placed = [self] { return self ? self->GetAllCampObject(false) : std::vector<Ref<CampObject>>{}; };
  objects.setState = Bind(m_Placement, &CampObjectPlacement::SetCurrentControlState);
  objects.withBinder = Bind(packs, &CampObjectPacks::WithBinder);
  objects.keepPack = [packs](std::string pack) { return packs->KeepAssetBundle(std::move(pack)); };
  objects.atlas = [packs] { return packs ? packs->Atlas() : nullptr; };
  // Without a work both callbacks stay empty; the intake then uses an empty set of popup makers
  // and a null collecting flag.
  if (work) {
    objects.popupMakers = [work] { return work ? work->PopupMakers() : CampObjectPopupMakers{}; };
    objects.collecting = [work] { return work ? work->Collecting() : nullptr; };
  }
  objects.placeNewPiece = Bind(m_Cells, &CampObjectCells::PlaceNewPiece);
  objects.hangNewPiece = Bind(m_Cells, &CampObjectCells::HangNewPiece);
  return objects;
}

CampObjectCells::Marker CampObjectManager::CellsMarker() {
  const Ref<CampObjectSizeMarker> marker = m_SizeMarker;
  CampObjectCells::Marker calls;
  calls.create = Bind(marker, &CampObjectSizeMarker::CreateSizeObject);
  calls.move = Bind(marker, &CampObjectSizeMarker::MoveSizeObject);
  calls.turnToWall = Bind(marker, &CampObjectSizeMarker::RotateSizeWall);
  calls.drop = Bind(marker, &CampObjectSizeMarker::DestroySizeObject);
  calls.setCellsTaken = Bind(marker, &CampObjectSizeMarker::SetCellsTaken);
  calls.tint = Bind(marker, &CampObjectSizeMarker::ChangeObjectColor);
  return calls;
}

CampObjectCells::Objects CampObjectManager::CellsObjects() {
  CampObjectCells::Objects objects;
  objects.isInitSetup = [self = Ref<CampObjectManager>(this)] { return self && self->m_IsInitSetup; };
  objects.setState = Bind(m_Placement, &CampObjectPlacement::SetCurrentControlState);
  objects.requestState = Bind(m_Placement, &CampObjectPlacement::SetState);
  // The sparkle stays unset when there is no work.
  if (const Ref<CampObjectWork> work = m_Work) objects.sparkle = Bind(work, &CampObjectWork::PosSetEffect);
  objects.startWorks = Bind(this, &CampObjectManager::SetupWorksOfPieceInHand);
  return objects;
}

CampObjectStorage::Objects CampObjectManager::StorageObjects() {
  CampObjectStorage::Objects objects;
  objects.isInitSetup = [self = Ref<CampObjectManager>(this)] { return self && self->m_IsInitSetup; };
  objects.placed = [self = Ref<CampObjectManager>(this)] {
    return self ? self->GetAllCampObject(false) : std::vector<Ref<CampObject>>{};
  };
  objects.setCellsInHand = Bind(m_Cells, &CampObjectCells::SetCellsInHand);
  objects.dropMarker = Bind(m_SizeMarker, &CampObjectSizeMarker::DestroySizeObject);
  // If there is no work, both callbacks stay unset. If it goes away later, no object counts as an
  // event object and the longest wait is -1.
  if (const Ref<CampObjectWork> work = m_Work) {
    objects.isEventObject = [work](const Shared<RoomObjectMasterDTO>& master) {
      return work && work->IsEventCollectObject(master);
    };
    objects.longestEventWait = [work] {
      return work ? CampObjectWork::GetLongestReceiveTime(work->GetEventCollectObject()) : -1;
    };
  }
  return objects;
}

CampObjectPlacement::Objects CampObjectManager::PlacementObjects() {
  const Ref<CampObjectCells> cells = m_Cells;
  const Ref<CampObjectStorage> storage = m_Storage;
  CampObjectPlacement::Objects objects;
  // Picks the wall or the floor form of setting and passes its result on; it is false when the
  // cells are gone.
  objects.set = [cells](bool wall) { return cells && (wall ? cells->SetWallObject(true) : cells->SetObject(true)); };
  objects.putAway = Bind(storage, [cast = storage.Get()](Ref<CampObject> target, bool forced) {
    cast->ReceiptObject(false, false, forced, false, std::move(target), {});
  });
  objects.moveTo = Bind(cells, &CampObjectCells::MoveToPoint);
  objects.setCellsInHand = Bind(cells, &CampObjectCells::SetCellsInHand);
  objects.wallCellsInHandTaken = [cells] { return cells && cells->WallCellsInHandTaken(); };
  objects.countUsed =
      Bind(this, [this](Shared<CampObjectData> data, int used) { ObjectQuantityUpdate(data, 0, used, nullptr); });
  objects.discard = Bind(storage, &CampObjectStorage::DiscardObject);
  // The surfaces are a plain member and not a component, so these three calls are bound to the
  // manager that owns them.
  objects.showNewFloorOn = Bind(this, [this](const Ref<CampArea>& area) { m_surfaces.CreateNewFloorOn(area); });
  objects.confirmFloor = Bind(this, [this](const std::string& code) { m_surfaces.ConfirmNewFloorEverywhere(code); });
  objects.confirmWall = Bind(this, [this](const std::string& code) { m_surfaces.ConfirmNewWallEverywhere(code); });
  return objects;
}

// Must follow OnCreate, as all parts but the work are called without a test. A new part that uses
// the menus has to be added here, as it does in SetRoom for the room.
void CampObjectManager::Initialize(Menus menus) {
  m_menu = std::move(menus);
  m_SizeMarker->SetMenus(m_menu);
  m_Placement->SetMenus(m_menu);
  m_Cells->SetMenus(m_menu);
  m_Storage->SetMenus(m_menu);
  m_Intake->SetMenus(m_menu);
  m_surfaces.SetMenus(m_menu);
  if (m_Work) m_Work->SetMenus(m_menu);
}

CampObjectWork::Objects CampObjectManager::WorkObjects() {
  const Ref<CampObjectManager> self(this);
  CampObjectWork::Objects objects;
  objects.inHand = [self] { return self ? self->CurrentObject() : nullptr; };
  // Holds the shared hand directly, so it needs no test of the manager.
  objects.putInHand = [hand = m_hand](Ref<CampObject> object) { hand->object = std::move(object); };
  objects.placed = [self] { return self ? self->GetAllCampObject(false) : std::vector<Ref<CampObject>>{}; };
  objects.save = Bind(this, &CampObjectManager::SaveCampData);
  objects.isRelease = [placement = m_Placement] { return placement && placement->IsRelease(); };
  objects.tapObject = [placement = m_Placement] { return placement ? placement->GetTapObject() : nullptr; };
  objects.isPopupEnable = [placement = m_Placement] { return placement && placement->IsPopupEnable(); };
  // Reads the room at the time of the call. That matters because the work is wired in OnCreate,
  // before SetRoom can have supplied the UI calls.
  objects.showBaseUI = Bind(this, [this](bool shown) {
    if (m_room.ui.showBaseUI) m_room.ui.showBaseUI(shown);
  });
  return objects;
}

// Pieces ask for level-ups and saves through view events, which are passed on here. With no work
// none of the three handlers is registered, the one for saving included.
void CampObjectManager::RegisterWorkEvents() {
  if (!m_Work) return;
  const Ref<CampObjectWork> work = m_Work;
  AddViewEventHandler(CampObjectGrowthBase::CompleteLevelUpCheck, [work](Action<> func) {
    if (work) work->CompleteCampObjectGrowthLevelUp(func);
  });
  AddViewEventHandler(CampObjectGrowthBase::SaveCampObjectData, [this](Action<> done) { SaveCampData(done); });
  AddViewEventHandler(CampObjectGrowthBase::RequestCampObjectLevelupHandle,
                      [work](Ref<GameObject> target, bool force, Action<> levelUp) {
                        if (work) work->RequestCampObjectLevelupComplete(target, force, levelUp);
                      });
}

// The records get a way to count the placed objects and not a fixed number, so each call gives the
// current count. The piece in hand is left out: five in the folder with one of them in hand count
// as 4.
void CampObjectManager::SetLists(CampObjectLists lists) {
  m_records->SetLists(std::move(lists), [self = Ref<CampObjectManager>(this)] {
    return self ? static_cast<int>(self->GetAllCampObject(true).size()) : 0;
  });
}

// Looks only at the folder's direct children and skips those whose IsMine is false. With checkHash
// set, the object in hand is skipped too. The list is a new one, so callers can move or remove
// objects while walking it.
std::vector<Ref<CampObject>> CampObjectManager::GetAllCampObject(bool checkHash) const {
  std::vector<Ref<CampObject>> objects;
  if (!m_ObjectFolder) return objects;
  for (const auto& child : m_ObjectFolder->Children()) {
    const auto object = child->GetComponent<CampObject>();
    if (!object || !object->IsMine) continue;
    if (checkHash && m_hand->object && object == m_hand->object) continue;
    objects.push_back(object);
  }
  return objects;
}

// Without a save call the callback runs at once, so that whatever waits on the save still goes on.
void CampObjectManager::SaveCampData(Action<> callback) {
  if (m_room.saves.save) return m_room.saves.save(std::move(callback));
  if (callback) callback();
}

std::vector<Ref<GameObject>> CampObjectManager::GetObjectPopupIconList() const {
  std::vector<Ref<GameObject>> icons;
  for (const auto& object : GetAllCampObject(false)) {
    if (const auto icon = object->Owner().Find("PopupIcon")) icons.push_back(icon);
  }
  return icons;
}

void CampObjectManager::ResetObjectState() {
  for (const auto& object : GetAllCampObject(false)) object->ResetState();
}

// Nothing below runs outside the room or on a visit. Taps need isGiving to be set and to answer
// false, while the work's effects and the command bar go on during a gift as well. Viewer mode
// stops only ControlObject; items are still checked for collecting.
void CampObjectManager::OnUpdate() {
  BasePage::OnUpdate();
  if (!InRoom() || m_room.state.isVisit) return;
  // While a gift is being given, the room's taps choose its receiver: none reaches an object.
  if (m_room.figures.isGiving && !m_room.figures.isGiving()) {
    if (!m_IsViewer) ControlObject();
    if (m_Work) m_Work->CheckCollectItem();
  }
  if (m_Work) m_Work->StepWorkEffects();
  m_Placement->FollowCommandBar();
  if (m_Work) m_Work->LimitedEffectCheck();
}

}  // namespace tunora
