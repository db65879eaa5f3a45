#include "screens/room/world/objects/camp_object_manager.h"

#include "engine/assets/prefab.h"
#include "engine/device/device.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_sheet.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/system/push_notification_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

constexpr float WALL_CAMERA_MOVE_SECONDS = 0.2f;

Vec2 Clamped(Vec2 cell) {
  CampObjectCells::AdjustPosition(cell);
  return cell;
}

/// What the field tells each object that stands on it.
CampObject::Field FieldFor(const Ref<CampFieldManager>& field) {
  if (!field) return {};
  return {
      .cellUnderFinger = [field]() -> std::optional<Vec2> {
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
        const Ref<CommonInput> input = field ? field->Input() : nullptr;
        if (!input) return std::nullopt;
        return input->GetTapPosition_World(0);
      },
  };
}

}  // namespace

DESCRIBE(CampObjectManager) {
  FIELDS(m_FieldManager, m_CameraManager, m_ObjectFolder, m_SizeMarker, m_Placement, m_Work, m_Packs, m_Cells,
         m_Storage);
}

void CampObjectManager::OnCreate() {
  BasePage::OnCreate();
  if (!m_ObjectFolder) m_ObjectFolder = GameObject::Create("ObjectFolder", GetObject());
  if (!m_SizeMarker) m_SizeMarker = GameObject::Create("SizeMarker", GetObject())->AddComponent<CampObjectSizeMarker>();
  if (!m_Placement) m_Placement = GameObject::Create("Placement", GetObject())->AddComponent<CampObjectPlacement>();
  if (!m_Packs) m_Packs = GameObject::Create("Packs", GetObject())->AddComponent<CampObjectPacks>();
  if (!m_Cells) m_Cells = GameObject::Create("Cells", GetObject())->AddComponent<CampObjectCells>();
  if (!m_Storage) m_Storage = GameObject::Create("Storage", GetObject())->AddComponent<CampObjectStorage>();
  m_Packs->Setup([self = Ref<CampObjectManager>(this)](const std::string& code) {
    return self ? self->GetCampObjectData(code) : nullptr;
  });
  m_SizeMarker->Setup(MarkerObjects());
  const CampObjectField field = ObjectsField();
  m_Cells->Setup({m_hand, field, m_ObjectFolder, m_SizeMarker, m_records, m_actions}, CellsObjects());
  m_Storage->Setup({m_hand, field, m_ObjectFolder, m_SizeMarker, m_records, m_actions}, StorageObjects());
  m_Placement->Setup({m_hand, field, ObjectsCamera(), m_ObjectFolder, m_SizeMarker}, PlacementObjects());
  if (m_Work) m_Work->Setup(WorkObjects());
  RegisterWorkEvents();
}

void CampObjectManager::SetRoom(Room room) {
  m_room = std::move(room);
  m_records->SetRoom(m_room.camp, m_room.roomIndex);
  m_actions->SetRoom(m_room);
  m_Placement->SetRoom(m_room);
  m_Cells->SetRoom(m_room);
  m_Storage->SetRoom(m_room);
  if (m_Work) m_Work->SetRoom(m_room);
}

CampObjectSizeMarker::Objects CampObjectManager::MarkerObjects() {
  const Shared<CampObjectHand> hand = m_hand;
  CampObjectSizeMarker::Objects objects;
  objects.inHand = [hand] { return hand->object; };
  if (const Ref<CampFieldManager> field = m_FieldManager) {
    objects.roomFull = [field] {
      return field && (field->UsefulCellNum_Max() < field->UsefulCellNum_Now() || field->CheckMaxObjectNum(1));
    };
    objects.showGrid = Bind(field, &CampFieldManager::ShowGrid);
  }
  objects.setButtonDisabled = Bind(this, [this](bool disabled) {
    if (m_menu.disableSetButton) m_menu.disableSetButton(disabled);
  });
  return objects;
}

CampObjectField CampObjectManager::ObjectsField() {
  const Ref<CampFieldManager> field = m_FieldManager;
  CampObjectField parts;
  if (!field) return parts;
  parts.areas = [field] { return field ? field->GetAreaList() : std::vector<Ref<CampArea>>{}; };
  parts.area = [field](Vec2 cell) { return field ? field->GetArea(cell) : nullptr; };
  parts.wall = [field](bool right, int index) { return field ? field->GetWall(right, index) : nullptr; };
  parts.taken = [field](Vec2 at, Vec2 size) { return field && field->CheckOccupancyCell(at.x, at.y, size.x, size.y); };
  parts.setTaken = Bind(field, [cast = field.Get()](Vec2 at, Vec2 size, bool state) {
    cast->SetOccupancyCellState(at.x, at.y, size.x, size.y, state);
  });
  parts.wallTaken = [field](bool right, int index, int width) {
    return field && field->CheckOccupancyWall(right, index, width);
  };
  parts.setWallTaken = Bind(field, [cast = field.Get()](bool right, int index, int width, bool state) {
    cast->SetOccupancyWallState(right, index, width, state);
  });
  parts.setKeptOut = Bind(field, [cast = field.Get()](Vec2 at, Vec2 size, bool state) {
    cast->SetKeepOutCellState(at.x, at.y, size.x, size.y, state);
  });
  parts.countUsefulCells = Bind(field, &CampFieldManager::UpdateUsefulCellNum);
  parts.nearestFreeCell = [field](Vec2 cell, Vec2 size) { return field ? field->NearestFreeCell(cell, size) : cell; };
  parts.showsNewBackground = [field] { return field && field->GetNewBG(); };
  parts.showsNewFoundation = [field] { return field && field->GetNewFoundation(); };
  parts.confirmNewBackgrounds = [field](bool isPurchase) { return field && field->ConfirmNewBGs(isPurchase); };
  parts.confirmNewFoundations = [field](bool isPurchase) { return field && field->ConfirmNewFoundations(isPurchase); };
  parts.cancelImageChange = Bind(field, &CampFieldManager::CancelImageChange);
  parts.updateActionCells = Bind(field, &CampFieldManager::UpdateActionCell);
  parts.placeMoved = Bind(field, &CampFieldManager::MovedPosSetting);
  return parts;
}

CampObjectCamera CampObjectManager::ObjectsCamera() {
  const Ref<CampCameraManager> camera = m_CameraManager;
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
  return parts;
}

CampObjectCells::Objects CampObjectManager::CellsObjects() {
  CampObjectCells::Objects objects;
  objects.isInitSetup = [self = Ref<CampObjectManager>(this)] { return self && self->m_IsInitSetup; };
  objects.setState = Bind(this, [this](ControlState state) { SetControlState(state); });
  objects.requestState = Bind(this, [this](ControlState state) { SetState(state); });
  if (const Ref<CampObjectWork> work = m_Work) {
    objects.sparkle = Bind(work, &CampObjectWork::PosSetEffect);
    objects.startWorks = Bind(work, [cast = work.Get()] {
      cast->SetupPresentBox();
      cast->SetupTimeLimitObject();
    });
  }
  return objects;
}

CampObjectStorage::Objects CampObjectManager::StorageObjects() {
  CampObjectStorage::Objects objects;
  objects.isInitSetup = [self = Ref<CampObjectManager>(this)] { return self && self->m_IsInitSetup; };
  objects.placed = [self = Ref<CampObjectManager>(this)] {
    return self ? self->GetAllCampObject(false) : std::vector<Ref<CampObject>>{};
  };
  objects.setCellsInHand = Bind(m_Cells, &CampObjectCells::SetCellsInHand);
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
  objects.showNewFloorOn = Bind(this, &CampObjectManager::CreateNewFloorOn);
  objects.confirmFloor = Bind(this, &CampObjectManager::ConfirmNewFloorEverywhere);
  objects.confirmWall = Bind(this, &CampObjectManager::ConfirmNewWallEverywhere);
  return objects;
}

void CampObjectManager::SetControlState(ControlState state) { m_Placement->SetCurrentControlState(state); }

void CampObjectManager::SetControlState(ControlState state, ControlState next) {
  m_Placement->SetCurrentControlState(state);
  m_Placement->SetState(next);
}

void CampObjectManager::Initialize(Menus menus) {
  m_menu = std::move(menus);
  m_SizeMarker->SetMenus(m_menu);
  m_Placement->SetMenus(m_menu);
  m_Cells->SetMenus(m_menu);
  m_Storage->SetMenus(m_menu);
  if (m_Work) m_Work->SetMenus(m_menu);
}

CampObjectWork::Objects CampObjectManager::WorkObjects() {
  const Ref<CampObjectManager> self(this);
  CampObjectWork::Objects objects;
  objects.inHand = [self] { return self ? self->CurrentObject() : nullptr; };
  objects.putInHand = [hand = m_hand](Ref<CampObject> object) { hand->object = std::move(object); };
  objects.placed = [self] { return self ? self->GetAllCampObject(false) : std::vector<Ref<CampObject>>{}; };
  objects.save = Bind(this, &CampObjectManager::SaveCampData);
  objects.isRelease = [self] { return self && self->IsRelease(); };
  objects.tapObject = [self] { return self ? self->GetTapObject() : nullptr; };
  objects.isPopupEnable = [self] { return self && self->IsPopupEnable(); };
  objects.showBaseUI = Bind(this, &CampObjectManager::SetBaseUI);
  return objects;
}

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

void CampObjectManager::RequestCampObjectLevelup() {
  if (m_Work) m_Work->RequestCampObjectLevelup();
}

void CampObjectManager::RequestCampObjectLevelupCancel() {
  if (m_Work) m_Work->RequestCampObjectLevelupCancel();
}

void CampObjectManager::RestoreObjectTimers() {
  if (m_Work) m_Work->RestoreObjectTimers();
}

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

void CampObjectManager::SaveCampData(Action<> callback) {
  if (m_room.save) return m_room.save(std::move(callback));
  if (callback) callback();
}

std::vector<std::string> CampObjectManager::GetStatusUpObjectList() const {
  std::vector<std::string> codes;
  for (const auto& object : GetAllCampObject(false)) {
    if (std::string code = object->GetStatusUpMasterCode(); !code.empty()) codes.push_back(std::move(code));
  }
  return codes;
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

bool CampObjectManager::HoldsKindOf(const CampObjectData& objectData) const {
  const RoomObjectType type = objectData.Master().object_type();
  return (type == RoomObjectType::ROOM_OBJECT && m_hand->object) ||
         (type == RoomObjectType::ROOM_FLOOR && m_hand->floor) || (type == RoomObjectType::ROOM_WALL && m_hand->wall);
}

void CampObjectManager::AddObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback) {
  // One thing of a kind in hand at a time.
  if (HoldsKindOf(*objectData)) {
    if (callback) callback(nullptr);
    return;
  }
  Action<> loaded = HoldLoadingView().AsCallback();
  const auto done = [callback, loaded](Ref<GameObject> node) {
    if (callback) callback(std::move(node));
    loaded();
  };
  m_Packs->WithBinder(
      objectData->Master().file_name(),
      Bind(this, [this, objectData, done](Shared<IAssetsBinder> binder) { LoadObject(binder, objectData, done); }));
}

Task CampObjectManager::MakeStoredObject(Shared<CampObjectData> objectData, Action<Ref<GameObject>> made) {
  if (HoldsKindOf(*objectData)) {
    if (made) made(nullptr);
    co_return;
  }
  const std::string file = objectData->Master().file_name();
  if (!GetAssetsBinder(file)) co_await m_Packs->KeepAssetBundle(file);
  // No camera turn during the load: the piece is made at once.
  LoadObject(GetAssetsBinder(file), objectData, std::move(made));
}

void CampObjectManager::LoadObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                                   Action<Ref<GameObject>> callback) {
  const auto reply = [&](Ref<GameObject> node) {
    if (callback) callback(std::move(node));
  };
  if (!binder) return reply(nullptr);
  switch (objectData->Master().object_type()) {
    case RoomObjectType::ROOM_BG:
    case RoomObjectType::ROOM_BASE: {
      const Ref<GameObject> instance = CampObjectPacks::LoadObjectData(*binder, *objectData);
      if (instance && m_FieldManager) {
        if (objectData->Master().object_type() == RoomObjectType::ROOM_BG) {
          m_FieldManager->SetNewFieldBGMasterCode(objectData->Master().Code());
          m_FieldManager->SetNewBG(instance);
          SetControlState(ControlState::STATE_BG_CHANGE);
        } else {
          m_FieldManager->SetNewFieldFoundationMasterCode(objectData->Master().Code());
          m_FieldManager->SetNewFoundation(instance);
          SetControlState(ControlState::STATE_FOUNDATION_CHANGE);
        }
      }
      return reply(instance);
    }
    case RoomObjectType::ROOM_OBJECT: {
      const Ref<CampObject> object = CampObjectPacks::LoadCampObject(binder, objectData->Master().file_name());
      if (!object) return reply(nullptr);
      if (objectData->Master().target_type() == 1) {
        SetupCampObject(object, objectData);
      } else if (m_IsInitSetup || m_IsViewer || !m_CameraManager) {
        SetupCampWallObject(object, objectData);
      } else {
        // A new wall piece comes in at the far end of the right wall: the camera turns to the walls first.
        const float ratio = m_CameraManager->CameraScaleRatio();
        const Vec3 target = Vec3(0, 800, -4500) * (1 - ratio) + Vec3(0, 1400, -4500) * ratio;
        m_CameraManager->RegisterCameraMoveCommand(target, m_CameraManager->CameraOrthographicSize(),
                                                   WALL_CAMERA_MOVE_SECONDS,
                                                   Bind(this, [this, object, objectData, callback] {
                                                     if (!object) {
                                                       if (callback) callback(nullptr);
                                                       return;
                                                     }
                                                     SetupCampWallObject(object, objectData);
                                                     if (callback) callback(object->GetObject());
                                                   }));
        return;
      }
      return reply(object->GetObject());
    }
    case RoomObjectType::ROOM_WALL: {
      const Ref<CampWallData> preview = CampObjectPacks::LoadWallData(*binder, *objectData);
      if (!preview) return reply(nullptr);
      InitCampWallData(objectData, preview);
      if (m_menu.disableSetButton) m_menu.disableSetButton(true);
      return reply(preview->GetObject());
    }
    case RoomObjectType::ROOM_FLOOR: {
      const Ref<CampFloorData> preview = CampObjectPacks::LoadFloorData(*binder, *objectData);
      if (!preview) return reply(nullptr);
      InitCampFloorData(objectData, preview);
      if (m_menu.disableSetButton) m_menu.disableSetButton(true);
      return reply(preview->GetObject());
    }
  }
  reply(nullptr);
}

void CampObjectManager::SetupCommon(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  m_hand->object = obj;
  obj->SetObjectData(data);
  obj->SetDragMode(false);
  obj->SetInField(true);
  obj->SetCampFieldManager(FieldFor(m_FieldManager));
  if (m_ObjectFolder) obj->Owner().SetParent(m_ObjectFolder);
  obj->SetObjectDefaultOccupancySize(data->Master().size());
  obj->SetObjectOccupancySize(data->Master().size());
  m_actions->CreateActionCells(obj);
  obj->SetObjectID(m_records->IssueObjectID());
  const CampObjectPopupMakers popups = m_Work ? m_Work->PopupMakers() : CampObjectPopupMakers{};
  if (!data->Master().RoomObjectGrowthMasters().empty())
    obj->SetGrowthData(m_room.camp, popups, m_Work ? m_Work->Collecting() : nullptr);
  if (const auto countDown = obj->GetComponent<CampObjectCountDown>()) {
    countDown->SetAtlas(m_Packs->Atlas());
    countDown->SetUp();
  }
  if (const Ref<CampObjectTimeLimitReceive> limited = obj->TimeLimitReceive()) limited->SetUp(popups.timeLimit);
}

void CampObjectManager::SetupCampObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  SetupCommon(obj, data);
  const Vec2 cell =
      m_CameraManager ? Clamped(CampFieldManager::CalcCellID(m_CameraManager->GetCameraCenterPos())) : Vec2(0, 0);
  m_Cells->PlaceNewPiece(obj, cell, data->Master().size());
}

void CampObjectManager::SetupCampWallObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  SetupCommon(obj, data);
  m_Cells->HangNewPiece(obj, data->Master().size());
}

void CampObjectManager::SetBaseUI(bool shown) {
  if (m_room.showBaseUI) m_room.showBaseUI(shown);
}

void CampObjectManager::InitCampFloorData(const Shared<CampObjectData>& objectData, const Ref<CampFloorData>& preview) {
  // Each object stands again among the objects of the area that it is in, for the level-up check of a new floor.
  for (const Ref<CampObject>& object : GetAllCampObject(false)) object->SetAreaChild();
  m_hand->floor = preview;
  preview->Owner().SetParent(GetObject());
  preview->Initialize(objectData->iconTexture, m_CameraManager ? m_CameraManager->Input() : nullptr);
  preview->SetObjectData(objectData);
  preview->SetActive(false);
  SetBaseUI(false);
  if (m_menu.switchState) m_menu.message(true, false);
  SetControlState(ControlState::STATE_FLOOR_CHANGE);
}

void CampObjectManager::InitCampWallData(const Shared<CampObjectData>& objectData, const Ref<CampWallData>& preview) {
  m_hand->wall = preview;
  preview->Owner().SetParent(GetObject());
  preview->Initialize(objectData->iconTexture, m_CameraManager ? m_CameraManager->Input() : nullptr);
  preview->SetObjectData(objectData);
  preview->SetActive(false);
  SetBaseUI(false);
  if (m_menu.switchState) m_menu.message(true, true);
  SetControlState(ControlState::STATE_WALL_CHANGE);
}

void CampObjectManager::UpdateUsedWallData(const std::vector<std::string>& old_walls,
                                           const std::vector<std::string>& new_walls) {
  if (m_room.isVisit) return;
  for (const std::string& code : old_walls) m_records->UpdateUsedWallContent(code, false);
  for (const std::string& code : new_walls) m_records->UpdateUsedWallContent(code, true);
}

void CampObjectManager::CreateNewFloorOn(const Ref<CampArea>& area) {
  const Ref<CampFloorData>& preview = m_hand->floor;
  if (!preview || !preview->ObjectData() || !area) return;
  const std::string code = preview->ObjectData()->Master().Code();
  const std::string file = preview->ObjectData()->Master().file_name();
  const auto create = [area, code, file](const Shared<IAssetsBinder>& binder) {
    if (!binder || !area) return;
    if (const Ref<GameObject> floor =
            CampObjectPacks::LoadObjectData(*binder, file, CampObjectPacks::FloorPieceName(code, area->SizeType())))
      area->SetNewFloor(floor, true);
  };
  // With a new floor on show there is something to set.
  if (m_menu.disableSetButton) m_menu.disableSetButton(false);
  m_Packs->WithBinder(file, Bind(this, create));
}

void CampObjectManager::ConfirmNewFloorEverywhere(const std::string& code) {
  if (!m_FieldManager) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) {
    before.push_back(area->ConfirmNewFloor(code, true));
    after.push_back(area->FloorObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

void CampObjectManager::ConfirmNewWallEverywhere(const std::string& code) {
  if (!m_FieldManager) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) {
    // A wallpaper with nowhere to hang anything takes down what hung on the old one.
    if (area->HasRemoveObject()) {
      for (const Ref<CampObject>& object : area->WallObjects())
        m_Storage->ReceiptObject(false, false, true, false, object, {});
    }
    before.push_back(area->ConfirmNewWall(code, true));
    after.push_back(area->WallObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

void CampObjectManager::ResetNewFloorAndWall() {
  if (m_hand->floor) {
    if (m_FieldManager)
      for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewFloor();
  } else if (m_hand->wall) {
    if (m_FieldManager)
      for (const Ref<CampArea>& area : m_FieldManager->GetAreaList()) area->CancelNewWall();
  } else if (m_FieldManager) {
    m_FieldManager->CancelImageChange();
  }
}

void CampObjectManager::OnUpdate() {
  BasePage::OnUpdate();
  if (!InRoom() || m_room.isVisit) return;
  // While a gift is being given, the room's taps choose its receiver: none reaches an object.
  if (m_room.isGiving && !m_room.isGiving()) {
    if (!m_IsViewer) ControlObject();
    if (m_Work) m_Work->CheckCollectItem();
  }
  if (m_Work) m_Work->StepWorkEffects();
  m_Placement->FollowCommandBar();
  if (m_Work) m_Work->LimitedEffectCheck();
}

}  // namespace tunora
