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

using RotatePattern = CampObject::RotatePattern;

constexpr int GRID = 24;
constexpr float WALL_OBJECT_Z = -20;  // world units
const Color WHITE{1, 1, 1, 1};
constexpr float WALL_CAMERA_MOVE_SECONDS = 0.2f;
/// Played when a floor piece is set for good; wall pieces are set in silence.
constexpr int SET_FLOOR_SE = 130004;

Vec2 Clamped(Vec2 cell) {
  CampObjectManager::AdjustPosition(cell);
  return cell;
}

bool QuarterTurned(const CampObject& object) {
  return object.RotateState() == RotatePattern::ROTATE_90 || object.RotateState() == RotatePattern::ROTATE_270;
}

/// The cell whose area a piece on that run of wall cells stands in.
Vec2 WallAreaCell(const CampFieldManager& field, const CampFieldManager::WallRun& run) {
  Vec2 cell = run.right ? Vec2(run.index, GRID) : Vec2(GRID, run.index);
  if (const Ref<GameObject> wall = field.GetWall(run.right, run.index)) {
    if (const auto campWall = wall->GetComponent<CampWall>()) cell = campWall->GetWallCellID();
  }
  cell = Clamped(cell);
  const float last = static_cast<float>(GRID - run.width);
  return {std::min(cell.x, last), std::min(cell.y, last)};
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
  FIELDS(m_FieldManager, m_CameraManager, m_ObjectFolder, m_SizeMarker, m_Placement, m_Work, m_Packs);
}

void CampObjectManager::OnCreate() {
  BasePage::OnCreate();
  if (!m_ObjectFolder) m_ObjectFolder = GameObject::Create("ObjectFolder", GetObject());
  if (!m_SizeMarker) m_SizeMarker = GameObject::Create("SizeMarker", GetObject())->AddComponent<CampObjectSizeMarker>();
  if (!m_Placement) m_Placement = GameObject::Create("Placement", GetObject())->AddComponent<CampObjectPlacement>();
  if (!m_Packs) m_Packs = GameObject::Create("Packs", GetObject())->AddComponent<CampObjectPacks>();
  m_Packs->Setup([self = Ref<CampObjectManager>(this)](const std::string& code) {
    return self ? self->GetCampObjectData(code) : nullptr;
  });
  m_SizeMarker->Setup(MarkerObjects());
  m_Placement->Setup({m_hand, PlacementField(), PlacementCamera(), m_ObjectFolder, m_SizeMarker}, PlacementObjects());
  if (m_Work) m_Work->Setup(WorkObjects());
  RegisterWorkEvents();
}

void CampObjectManager::SetRoom(Room room) {
  m_room = std::move(room);
  m_records.SetRoom(m_room.camp, m_room.roomIndex);
  m_actions.SetRoom(m_room);
  m_Placement->SetRoom(m_room);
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

CampObjectPlacement::Field CampObjectManager::PlacementField() {
  const Ref<CampFieldManager> field = m_FieldManager;
  CampObjectPlacement::Field parts;
  if (!field) return parts;
  parts.areas = [field] { return field ? field->GetAreaList() : std::vector<Ref<CampArea>>{}; };
  parts.area = [field](Vec2 cell) { return field ? field->GetArea(cell) : nullptr; };
  parts.taken = [field](Vec2 at, Vec2 size) { return field && field->CheckOccupancyCell(at.x, at.y, size.x, size.y); };
  parts.showsNewBackground = [field] { return field && field->GetNewBG(); };
  parts.showsNewFoundation = [field] { return field && field->GetNewFoundation(); };
  parts.confirmNewBackgrounds = [field](bool isPurchase) { return field && field->ConfirmNewBGs(isPurchase); };
  parts.confirmNewFoundations = [field](bool isPurchase) { return field && field->ConfirmNewFoundations(isPurchase); };
  parts.cancelImageChange = Bind(field, &CampFieldManager::CancelImageChange);
  parts.updateActionCells = Bind(field, &CampFieldManager::UpdateActionCell);
  parts.placeMoved = Bind(field, &CampFieldManager::MovedPosSetting);
  return parts;
}

CampObjectPlacement::Camera CampObjectManager::PlacementCamera() {
  const Ref<CampCameraManager> camera = m_CameraManager;
  CampObjectPlacement::Camera parts;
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

CampObjectPlacement::Objects CampObjectManager::PlacementObjects() {
  CampObjectPlacement::Objects objects;
  objects.set = [self = Ref<CampObjectManager>(this)](bool wall) {
    return self && (wall ? self->SetWallObject(true) : self->SetObject(true));
  };
  objects.putAway = Bind(this, [this](Ref<CampObject> target, bool forced) {
    ReceiptObject(false, false, forced, false, std::move(target), {});
  });
  objects.moveTo = Bind(this, &CampObjectManager::MoveToPoint);
  objects.setCellsInHand = Bind(this, &CampObjectManager::SetCellsInHand);
  objects.wallCellsInHandTaken = [self = Ref<CampObjectManager>(this)] { return self && self->WallCellsInHandTaken(); };
  objects.countUsed =
      Bind(this, [this](Shared<CampObjectData> data, int used) { ObjectQuantityUpdate(data, 0, used, nullptr); });
  objects.discard = Bind(this, &CampObjectManager::DiscardObject);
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

void CampObjectManager::UpdateActionCellOf(const Ref<CampObject>& object, bool state) {
  if (m_FieldManager) m_FieldManager->UpdateActionCell(object, state);
}

void CampObjectManager::Initialize(Menus menus) {
  m_menu = std::move(menus);
  m_SizeMarker->SetMenus(m_menu);
  m_Placement->SetMenus(m_menu);
  if (m_Work) m_Work->SetMenus(m_menu);
}

CampObjectWork::Objects CampObjectManager::WorkObjects() {
  const Ref<CampObjectManager> self(this);
  CampObjectWork::Objects objects;
  objects.inHand = [self] { return self ? self->CurrentObject() : nullptr; };
  objects.putInHand = Bind(this, &CampObjectManager::SetCurrentObject);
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

void CampObjectManager::SwitchMenu(CampMenuType type, int pattern) {
  if (m_menu.switchState) m_menu.switchState(type, pattern);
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
  m_actions.CreateActionCells(obj);
  obj->SetObjectID(m_records.IssueObjectID());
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
  if (!m_FieldManager) return;
  Vec2 cell =
      m_CameraManager ? Clamped(CampFieldManager::CalcCellID(m_CameraManager->GetCameraCenterPos())) : Vec2(0, 0);
  // A new piece comes in on free cells, never inside another.
  if (!m_IsInitSetup) cell = m_FieldManager->NearestFreeCell(cell, data->Master().size());
  obj->ParentArea = m_FieldManager->GetArea(cell);
  obj->MovePosition(cell, true);
  m_hand->beforeCell = {-1, -1};
  m_hand->beforeRotateState = obj->RotateStateID();
  if (m_IsInitSetup) return;
  m_SizeMarker->CreateSizeObject();
  const Vec2 size = data->Master().size();
  const bool taken =
      m_FieldManager->CheckOccupancyCell(obj->ReferenceCellID().x, obj->ReferenceCellID().y, size.x, size.y);
  m_SizeMarker->SetCellsTaken(taken);
  m_SizeMarker->ChangeObjectColor(obj, !taken, true);
  TakeInHand();
}

/// The object just made is in hand: the menus step aside and the next frame's step moves it.
void CampObjectManager::TakeInHand() {
  SetBaseUI(false);
  SetControlState(ControlState::STATE_MOVE, ControlState::STATE_NONE);
}

void CampObjectManager::SetBaseUI(bool shown) {
  if (m_room.showBaseUI) m_room.showBaseUI(shown);
}

void CampObjectManager::SetupCampWallObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  SetupCommon(obj, data);
  if (!m_FieldManager) return;
  // A new piece hangs unturned at the far end of the right wall.
  const CampFieldManager::WallRun run = CampFieldManager::WallRunAt(Vec2(GRID, GRID), data->Master().size(), false);
  const Vec2 cell = WallAreaCell(*m_FieldManager, run);
  obj->ParentArea = m_FieldManager->GetArea(cell);
  obj->MoveWallPosition(true, cell);
  m_hand->beforeCell = {-1, -1};
  m_hand->beforeRotateState = obj->RotateStateID();
  if (m_IsInitSetup) return;
  m_SizeMarker->CreateSizeObject();
  bool settable = !m_FieldManager->CheckOccupancyWall(run.right, run.index, run.width);
  for (int i = 0; i < run.width && settable; ++i) {
    const Ref<GameObject> wall = m_FieldManager->GetWall(run.right, run.index + i);
    settable = wall && wall->IsActiveSelf();
  }
  m_SizeMarker->ChangeObjectColor(obj, settable, true);
  TakeInHand();
}

void CampObjectManager::AdjustPosition(Vec2& cellID) {
  cellID.x = std::clamp(cellID.x, 0.0f, static_cast<float>(GRID - 1));
  cellID.y = std::clamp(cellID.y, 0.0f, static_cast<float>(GRID - 1));
}

void CampObjectManager::MoveObject(Vec2 cellID, bool setCheck) {
  const Ref<CampObject> inHand = m_hand->object;
  if (!inHand || !m_FieldManager) return;
  if (cellID.x < 0 || cellID.x >= GRID || cellID.y < 0 || cellID.y >= GRID) return;
  const Ref<CampArea> area = m_FieldManager->GetArea(cellID);
  inHand->ParentArea = area;
  inHand->MovePosition(cellID, true);
  if (!setCheck) return;
  const Vec2 at = inHand->ReferenceCellID();
  const Vec2 size = inHand->ObjectOccupancySize();
  const bool taken = m_FieldManager->CheckOccupancyCell(at.x, at.y, size.x, size.y);
  m_SizeMarker->SetCellsTaken(taken);
  m_SizeMarker->MoveSizeObject(inHand->GetTransform().WorldPosition());
  m_SizeMarker->ChangeObjectColor(inHand, !taken && area && area->IsAreaHoldSize(size), true);
}

void CampObjectManager::MoveWallObject(Vec2 cellID, bool setCheck) {
  const Ref<CampObject> inHand = m_hand->object;
  if (!inHand || !m_FieldManager) return;
  // A piece faces out of the wall that it hangs on.
  const bool right = static_cast<int>(cellID.y) == GRID;
  inHand->Rotate(right ? RotatePattern::ROTATE_0 : RotatePattern::ROTATE_90);
  const CampFieldManager::WallRun run =
      CampFieldManager::WallRunAt(cellID, inHand->ObjectOccupancySize(), QuarterTurned(*inHand));
  const int position = run.index;
  const Ref<GameObject> wall = m_FieldManager->GetWall(right, position);
  inHand->ParentArea = m_FieldManager->GetArea(WallAreaCell(*m_FieldManager, run));
  inHand->MoveWallPosition(right, right ? Vec2(position, cellID.y) : Vec2(cellID.x, position));
  m_SizeMarker->RotateSizeWall(inHand->GetTransform().WorldPosition(), right);
  if (!setCheck) return;
  const Vec2 at = inHand->ReferenceCellID();
  const bool taken = m_FieldManager->CheckOccupancyWall(right, right ? at.x : at.y, static_cast<float>(run.width));
  m_SizeMarker->SetCellsTaken(taken);
  m_SizeMarker->ChangeObjectColor(inHand, !taken && wall && wall->IsActiveSelf(), true);
}

void CampObjectManager::MoveToPoint(Vec3 point) {
  const Ref<CampObject> inHand = m_hand->object;
  if (!inHand) return;
  if (inHand->IsWallObject()) {
    MoveWallObject(CampFieldManager::CalcWallID(point), true);
  } else {
    MoveObject(CampFieldManager::CalcCellID(point), true);
  }
  m_SizeMarker->MoveSizeObject(inHand->GetTransform().WorldPosition());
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

void CampObjectManager::CheckWallParam(bool& right, int& index, int& wid, bool& reverse) const {
  const CampObject& inHand = *m_hand->object;
  reverse = QuarterTurned(inHand);
  const CampFieldManager::WallRun run = CampFieldManager::WallRunAt(
      CampFieldManager::CalcWallID(inHand.GetTransform().WorldPosition()), inHand.ObjectOccupancySize(), reverse);
  right = run.right;
  index = run.index;
  wid = run.width;
}

bool CampObjectManager::WallCellsInHandTaken(Ref<GameObject>* wall) const {
  bool right = false;
  bool reverse = false;
  int index = 0;
  int wid = 0;
  CheckWallParam(right, index, wid, reverse);
  if (wall) *wall = m_FieldManager->GetWall(right, index);
  return m_FieldManager->CheckOccupancyWall(right, index, wid);
}

void CampObjectManager::SetObjectOccupancy(bool state) {
  const Vec2 at = m_hand->object->ReferenceCellID();
  const Vec2 size = m_hand->object->ObjectOccupancySize();
  m_FieldManager->SetOccupancyCellState(at.x, at.y, size.x, size.y, state);
  m_FieldManager->UpdateUsefulCellNum(static_cast<int>(size.x * size.y), !state);
  const auto sizes = m_hand->object->GetKeepOutAreaSizes();
  const auto offsets = m_hand->object->GetKeepOutAreaOffsets();
  for (size_t i = 0; i < sizes.size() && i < offsets.size(); ++i) {
    const Vec2 from = at + offsets[i];
    m_FieldManager->SetKeepOutCellState(from.x, from.y, sizes[i].x, sizes[i].y, state);
  }
}

void CampObjectManager::FinishSet(const Ref<CampObject>& obj) {
  // A placed object that was moved keeps the number it had.
  if (!m_records.HasObjectID(obj->ObjectID())) m_records.RegistrationObjectID(obj->ObjectID());
  m_hand->beforeRotateState = -1;
  m_hand->beforeCell = {-1, -1};
  obj->IsMine = true;
  m_hand->object = nullptr;
}

bool CampObjectManager::SetObject(bool set_effect) {
  const Ref<CampObject> obj = m_hand->object;
  if (!obj || !m_FieldManager) return false;
  const Vec2 at = obj->ReferenceCellID();
  const Vec2 size = obj->ObjectOccupancySize();
  if (m_FieldManager->CheckOccupancyCell(at.x, at.y, size.x, size.y)) {
    SetControlState(ControlState::STATE_MOVE);
    if (IsTutorial()) m_room.tutorialObjectSet(-1);
    return false;
  }
  SetObjectOccupancy(true);
  m_actions.RebuildActionOrdersOnTurn(obj, m_hand->object);
  UpdateActionCellOf(obj, true);
  m_FieldManager->MovedPosSetting(m_ObjectFolder);
  obj->SetAreaChild();
  obj->ChangeImageColor(WHITE);
  m_SizeMarker->DestroySizeObject();
  if (m_IsInitSetup) {
    if (set_effect && m_Work) m_Work->PosSetEffect(obj);
    FinishSet(obj);
    return true;
  }
  if (IsTutorial()) m_room.tutorialObjectSet(1);
  if (m_room.motionsChanged) m_room.motionsChanged();
  if (set_effect && !m_hand->fromShop) {
    if (m_Work) m_Work->PosSetEffect(obj);
    PlaySe(SET_FLOOR_SE);
  }
  AfterSet(obj);
  if (m_room.leaveCells) m_room.leaveCells(at.x, at.y, size.x, size.y);
  return true;
}

/// A shop object waits in hand for the purchase check; an own one is set for good.
void CampObjectManager::AfterSet(const Ref<CampObject>& obj) {
  using enum CampMenuType;
  if (m_hand->fromShop) {
    obj->IsMine = false;
    if (m_menu.switchState) {
      SwitchMenu(CAMP_MENU_OBJECT_CONTROL, -1);
      SwitchMenu(CAMP_MENU_PURCHASE, 0);
    }
    SetControlState(ControlState::STATE_PURCHASE_CHECK, ControlState::STATE_NONE);
    return;
  }
  const bool fromStorage = m_hand->beforeCell.x < 0 || m_hand->beforeCell.y < 0;
  if (m_menu.switchState) {
    SwitchMenu(CAMP_MENU_OBJECT_CONTROL, -1);
    if (fromStorage) SwitchMenu(CAMP_MENU_WAREHOUSE, 0);
  }
  m_hand->drag = false;
  if (!obj->IsWallObject()) {
    if (m_Work) {
      m_Work->SetupPresentBox();
      m_Work->SetupTimeLimitObject();
    }
  }
  FinishSet(obj);
  SetBaseUI(true);
  if (obj->ObjectData()) ObjectQuantityUpdate(obj->ObjectData(), 0, 1, nullptr);
  SetControlState(ControlState::STATE_SELECT);
  // The room keeps what the player set: the queue sends it once the edits pause.
  SaveCampData({});
}

bool CampObjectManager::SetWallObject(bool /*set_effect*/) {
  const Ref<CampObject> obj = m_hand->object;
  if (!obj || !m_FieldManager) return false;
  Ref<GameObject> wall;
  if (WallCellsInHandTaken(&wall) || !wall || !wall->IsActiveSelf()) {
    SetControlState(ControlState::STATE_MOVE);
    if (IsTutorial()) m_room.tutorialObjectSet(-1);
    return false;
  }
  SetCellsInHand(true);
  m_actions.RebuildActionOrdersOnTurn(obj, m_hand->object);
  UpdateActionCellOf(obj, true);
  m_FieldManager->MovedPosSetting(m_ObjectFolder);
  Vec3 position = obj->GetTransform().WorldPosition();
  position.z = WALL_OBJECT_Z;
  obj->GetTransform().SetWorldPosition(position);
  obj->SetAreaChild();
  obj->ChangeImageColor(WHITE);
  m_SizeMarker->DestroySizeObject();
  if (m_IsInitSetup) {
    FinishSet(obj);
    return true;
  }
  if (IsTutorial()) m_room.tutorialObjectSet(1);
  if (m_room.motionsChanged) m_room.motionsChanged();
  AfterSet(obj);
  return true;
}

void CampObjectManager::RemoveCampObject(const Ref<CampObject>& object) {
  if (!object) return;
  m_records.RemoveObjectID(object->ObjectID());
  object->RemoveAreaChild();
  object->Owner().SetParent(nullptr);
  object->Owner().Destroy();
  if (m_FieldManager) m_FieldManager->MovedPosSetting(m_ObjectFolder);
}

std::optional<CampObjectManager::Receipt> CampObjectManager::TakeIntoStorage(bool buy, bool is_all, bool force_remove,
                                                                             Ref<CampObject> targetObject) {
  if (targetObject) m_hand->object = std::move(targetObject);
  const Ref<CampObject> object = m_hand->object;
  if (!object) return std::nullopt;
  const Shared<CampObjectData> data = object->ObjectData();
  // A producing object whose effect works is registered with the server, which must forget it.
  const int collectId = object->ObjectPresentBox() && data && data->isLimitedEffectObject && data->isLimitedEffectActive
                            ? data->roomObjectID
                            : -1;
  if (object->TimeLimitReceive())
    Device::Current().Report("push", fmt::format("{} 0", CampObjectTimeLimitReceive::PUSH_TAG));
  // An object that was never set holds no cells: they may be another object's.
  const bool holdsCells = m_records.HasObjectID(object->ObjectID());
  if (!buy && holdsCells) SetCellsInHand(false);
  object->RemoveAreaChild();
  object->ResetState();
  UpdateActionCellOf(object, false);
  m_actions.CleanupActionCell(object);
  if (m_menu.switchState) m_menu.objectSetAlert(false, 1, false);
  RemoveCampObject(object);
  if ((is_all || force_remove) && data) ObjectQuantityUpdate(data, 0, -1, nullptr);
  if (data && m_menu.switchState) m_menu.updateContent(data);
  m_hand->object = nullptr;
  m_hand->beforeCell = {-1, -1};
  m_hand->beforeRotateState = -1;
  m_SizeMarker->DestroySizeObject();
  if (m_room.objectClipsDropped) m_room.objectClipsDropped();
  if (!m_IsInitSetup) SetBaseUI(true);
  return Receipt{data, collectId};
}

void CampObjectManager::ReceiptObject(bool buy, bool is_all, bool force_remove, bool irregular,
                                      Ref<CampObject> targetObject, Action<> end_func) {
  const std::optional<Receipt> receipt = TakeIntoStorage(buy, is_all, force_remove, std::move(targetObject));
  if (!receipt) {
    if (end_func) end_func();
    return;
  }
  if (!buy && !irregular && receipt->collectId >= 0 && InRoom()) {
    StartTask(RemoveCollectObject(receipt->data, receipt->collectId, !(is_all || force_remove), std::move(end_func)));
    return;
  }
  if (buy || irregular || is_all || force_remove || !InRoom()) {
    if (end_func) end_func();
    return;
  }
  SaveCampData(std::move(end_func));
}

Task CampObjectManager::ForceReceiptObject(Ref<CampObject> targetObject) {
  co_await PutIntoStorage(false, true, std::move(targetObject));
}

Task CampObjectManager::PutIntoStorage(bool is_all, bool force_remove, Ref<CampObject> targetObject) {
  const std::optional<Receipt> receipt = TakeIntoStorage(false, is_all, force_remove, std::move(targetObject));
  if (!receipt || receipt->collectId < 0 || !InRoom()) co_return;
  co_await StartTask(RemoveCollectObject(receipt->data, receipt->collectId, false, {}));
}

Task CampObjectManager::RemoveCollectObject(Shared<CampObjectData> data, int room_object_id, bool save,
                                            Action<> end_func) {
  const bool event = m_Work && m_Work->IsEventCollectObject(data->RoomObjectMasterDto());
  const Action<> done = Bind(this, [this, event, data, end_func] {
    const auto& push = data->RoomObjectMasterDto()->PushNotificationMaster();
    if (event && push && m_Work)
      m_room.notify(push->Code(), CampObjectWork::GetLongestReceiveTime(m_Work->GetEventCollectObject()));
    if (end_func) end_func();
  });
  // The room's save waits for the answer, whatever it is.
  m_room.holdSave();
  co_await m_room.removeCollect(data->Master().Code(), room_object_id,
                                Bind(this,
                                     [this, save, done] {
                                       m_room.releaseSave();
                                       if (save) {
                                         SaveCampData(done);
                                       } else {
                                         done();
                                       }
                                     }),
                                Bind(this, [this, done] {
                                  m_room.releaseSave();
                                  done();
                                }));
}

Task CampObjectManager::ReceiptAllCampObject(bool floor, bool wall, bool effect, Action<> done) {
  LoadingViewHold loading = HoldLoadingView();
  const std::vector<Ref<CampObject>> objects = GetAllCampObject(false);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const Ref<CampObject> object = *it;
    if (!object) continue;
    if (!(object->IsWallObject() ? wall : floor)) continue;
    const Shared<CampObjectData> data = object->ObjectData();
    if (data && !data->Master().work_category().empty() && data->isLimitedEffectActive && !effect) continue;
    if (!IsReceiptAllowed(object)) continue;
    UpdateActionCellOf(object, false);
    co_await PutIntoStorage(true, false, object);
  }
  m_hand->object = nullptr;
  m_SizeMarker->DestroySizeObject();
  SetBaseUI(true);
  if (m_FieldManager) m_FieldManager->MovedPosSetting(m_ObjectFolder);
  SaveCampData({});
  if (done) done();
}

void CampObjectManager::StartReceiptAll(bool floor, bool wall, bool effect, Action<> done) {
  StartTask(ReceiptAllCampObject(floor, wall, effect, std::move(done)));
}

void CampObjectManager::UpdateUsedWallData(const std::vector<std::string>& old_walls,
                                           const std::vector<std::string>& new_walls) {
  if (m_room.isVisit) return;
  for (const std::string& code : old_walls) m_records.UpdateUsedWallContent(code, false);
  for (const std::string& code : new_walls) m_records.UpdateUsedWallContent(code, true);
}

void CampObjectManager::SetCellsInHand(bool occupied) {
  if (!m_hand->object || !m_FieldManager) return;
  if (!m_hand->object->IsWallObject()) return SetObjectOccupancy(occupied);
  bool right = false;
  bool reverse = false;
  int index = 0;
  int wid = 0;
  CheckWallParam(right, index, wid, reverse);
  m_FieldManager->SetOccupancyWallState(right, index, wid, occupied);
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

void CampObjectManager::DiscardObject(const Ref<CampObject>& object) {
  if (!object) return;
  m_actions.CleanupActionCell(object);
  m_records.RemoveObjectID(object->ObjectID());
  object->Owner().SetParent(nullptr);
  object->Owner().Destroy();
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
      for (const Ref<CampObject>& object : area->WallObjects()) ReceiptObject(false, false, true, false, object, {});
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

void CampObjectManager::AdoptPurchasedObject() {
  CampObjectHand& hand = *m_hand;
  if (const Ref<CampObject> object = hand.object) {
    object->IsMine = true;
    // A piece bought into the warehouse is gone already; one bought where it stands keeps its cells and its number.
    if (object->InField() && object->Owner().Parent() == m_ObjectFolder)
      m_records.RegistrationObjectID(object->ObjectID());
    object->SetAreaChild();
  }
  hand.object = nullptr;
  hand.beforeCell = {-1, -1};
  hand.beforeRotateState = -1;
  hand.drag = false;
  m_SizeMarker->DestroySizeObject();
  for (Ref<GameObject> preview :
       {hand.floor ? hand.floor->GetObject() : nullptr, hand.wall ? hand.wall->GetObject() : nullptr}) {
    if (!preview) continue;
    preview->SetParent(nullptr);
    preview->Destroy();
  }
  hand.floor = nullptr;
  hand.wall = nullptr;
}

bool CampObjectManager::IsReceiptAllowed(const Ref<CampObject>& object) const { return static_cast<bool>(object); }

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
