/*
 * Turns a camp object record into something in the room. A request first gets the binder of the
 * record's pack; LoadObject then branches on the record's object type, and the Init and Setup
 * methods put the result in the shared hand, give it its parts and tell the menus and the
 * placement. The hand is also what HoldsKindOf reads to refuse a second thing of a kind. Results
 * come back through the caller's callback, with null for a refusal or a missing asset. Setup must
 * run first, since the hand, records and actions are used without a test.
 */
#include "screens/room/world/objects/camp_object_intake.h"

#include "records/room/room_object_master_dto.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_cells.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/camp_object_records.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using State = CampObjectIntake::ControlState;

constexpr float WALL_CAMERA_MOVE_SECONDS = 0.2f;

// Works on its own copy, because AdjustPosition changes the cell in place and the caller passes a
// temporary.
Vec2 Clamped(Vec2 cell) {
  CampObjectCells::AdjustPosition(cell);
  return cell;
}

}  // namespace

DESCRIBE(CampObjectIntake) {}

void CampObjectIntake::Setup(Parts parts, Objects objects) {
  m_parts = std::move(parts);
  m_objects = std::move(objects);
}

void CampObjectIntake::SetControlState(ControlState state) {
  if (m_objects.setState) m_objects.setState(state);
}

void CampObjectIntake::SetBaseUI(bool shown) {
  if (m_room.ui.showBaseUI) m_room.ui.showBaseUI(shown);
}

// Backgrounds and foundations have no slot in the test, so they are never refused: they go
// straight on show and leave the hand as it is.
bool CampObjectIntake::HoldsKindOf(const CampObjectData& objectData) const {
  const CampObjectHand& hand = *m_parts.hand;
  const RoomObjectType type = objectData.Master().object_type();
  return (type == RoomObjectType::ROOM_OBJECT && hand.object) || (type == RoomObjectType::ROOM_FLOOR && hand.floor) ||
         (type == RoomObjectType::ROOM_WALL && hand.wall);
}

void CampObjectIntake::AddObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback) {
  // One thing of a kind in hand at a time.
  if (HoldsKindOf(*objectData)) {
    // The refusal still answers, so the caller is not left waiting, and it comes before the
    // loading view is raised.
    if (callback) callback(nullptr);
    return;
  }
  // The loading view is let go only after the caller's callback has run. For a new wall piece that
  // is after the camera's turn, since InitCampObject holds the callback until then.
  Action<> loaded = HoldLoadingView().AsCallback();
  const auto done = [callback, loaded](Ref<GameObject> node) {
    if (callback) callback(std::move(node));
    loaded();
  };
  const Action<Shared<IAssetsBinder>> load =
      Bind(this, [this, objectData, done](Shared<IAssetsBinder> binder) { LoadObject(binder, objectData, done); });
  // withBinder may answer later, once the pack is loaded. Without it only a binder held already
  // can serve, and a null one makes LoadObject answer null.
  if (m_objects.withBinder) {
    m_objects.withBinder(objectData->Master().file_name(), load);
  } else {
    load(GetAssetsBinder(objectData->Master().file_name()));
  }
}

// Takes both arguments by value, because the task can pause at the wait below and a reference to
// the caller's variable might not outlast it.
Task CampObjectIntake::MakeStoredObject(Shared<CampObjectData> objectData, Action<Ref<GameObject>> made) {
  if (HoldsKindOf(*objectData)) {
    if (made) made(nullptr);
    co_return;
  }
  const std::string file = objectData->Master().file_name();
  // The wait happens only when no binder is held yet. The binder is asked for again afterwards
  // rather than kept from this test, as the load may have brought it in the meantime.
  if (!GetAssetsBinder(file) && m_objects.keepPack) co_await m_objects.keepPack(file);
  // No camera turn during the load: the piece is made at once.
  LoadObject(GetAssetsBinder(file), objectData, std::move(made));
}

// Each path answers the callback once: either here through reply, or in InitCampObject, which may
// do so later. Only the furniture branch can be late.
void CampObjectIntake::LoadObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                                  Action<Ref<GameObject>> callback) {
  const auto reply = [&](Ref<GameObject> node) {
    if (callback) callback(std::move(node));
  };
  if (!binder) return reply(nullptr);
  const CampObjectField& field = m_parts.field;
  switch (objectData->Master().object_type()) {
    case RoomObjectType::ROOM_BG:
    case RoomObjectType::ROOM_BASE: {
      const Ref<GameObject> instance = CampObjectPacks::LoadObjectData(*binder, *objectData);
      // With no field the instance is still handed back, but it is not put on show and the control
      // state stays as it was.
      if (instance && field) {
        if (objectData->Master().object_type() == RoomObjectType::ROOM_BG) {
          field.pictures.showNewBackground(objectData->Master().Code(), instance);
          SetControlState(State::STATE_BG_CHANGE);
        } else {
          field.pictures.showNewFoundation(objectData->Master().Code(), instance);
          SetControlState(State::STATE_FOUNDATION_CHANGE);
        }
      }
      return reply(instance);
    }
    case RoomObjectType::ROOM_OBJECT: {
      const Ref<CampObject> object = CampObjectPacks::LoadCampObject(binder, objectData->Master().file_name());
      if (!object) return reply(nullptr);
      // The callback is moved out here, and reply refers to that same variable, so reply must not
      // be called after this line.
      return InitCampObject(objectData, object, std::move(callback));
    }
    case RoomObjectType::ROOM_WALL: {
      const Ref<CampWallData> preview = CampObjectPacks::LoadWallData(*binder, *objectData);
      if (!preview) return reply(nullptr);
      InitCampWallData(objectData, preview);
      // The preview starts inactive and waits for an area, so there is nothing to confirm yet and
      // the set button is off.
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

// A target type of 1 means a floor piece, set up and answered at once; other values mean a wall
// piece. A wall piece is also set up at once while the stored room is laid out, in viewer mode or
// without a camera. Otherwise it enters the hand and gets its number only when the camera has
// finished its glide.
void CampObjectIntake::InitCampObject(const Shared<CampObjectData>& objectData, const Ref<CampObject>& object,
                                      Action<Ref<GameObject>> callback) {
  const CampObjectCamera& camera = m_parts.camera;
  if (objectData->Master().target_type() == 1) {
    SetupCampObject(object, objectData);
  } else if (IsInitSetup() || (m_objects.isViewer && m_objects.isViewer()) || !camera) {
    SetupCampWallObject(object, objectData);
  } else {
    // A new wall piece comes in at the far end of the right wall: the camera turns to the walls first.
    const float ratio = camera.scaleRatio();
    // Blends two camera positions by the scale ratio: at 0 the height is 800, at 1 it is 1400, and
    // at 0.5 it is 400 + 700 = 1100. The depth is -4500 at both ends, so it does not change with
    // the ratio.
    const Vec3 target = Vec3(0, 800, -4500) * (1 - ratio) + Vec3(0, 1400, -4500) * ratio;
    camera.glide(target, camera.size(), WALL_CAMERA_MOVE_SECONDS, Bind(this, [this, object, objectData, callback] {
                   // The glide takes time, so the piece is tested again before it is set up.
                   if (!object) {
                     if (callback) callback(nullptr);
                     return;
                   }
                   SetupCampWallObject(object, objectData);
                   if (callback) callback(object->GetObject());
                 }));
    // Leaves before the common answer below, which would otherwise call the callback a second time
    // and too early.
    return;
  }
  if (callback) callback(object->GetObject());
}

// Unlike AddObject, this does not look at the hand: SetupCommon simply overwrites the object held
// there. The record's type is not looked at either, so the pack is read as furniture.
void CampObjectIntake::AddViewerObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback) {
  const Action<Shared<IAssetsBinder>> load = Bind(this, [this, objectData, callback](Shared<IAssetsBinder> binder) {
    LoadViewerObject(binder, objectData, callback);
  });
  if (m_objects.withBinder) {
    m_objects.withBinder(objectData->Master().file_name(), load);
  } else {
    load(GetAssetsBinder(objectData->Master().file_name()));
  }
}

void CampObjectIntake::LoadViewerObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                                        Action<Ref<GameObject>> callback) {
  const Ref<CampObject> object =
      binder ? CampObjectPacks::LoadCampObject(binder, objectData->Master().file_name()) : nullptr;
  if (!object) {
    if (callback) callback(nullptr);
    return;
  }
  InitCampObject(objectData, object, std::move(callback));
}

// Does what floor and wall pieces share, and runs before either is given its place, so the placing
// code meets a piece that already has its data, parent, sizes, action cells and number. The
// default and the current size both start from the record's size.
void CampObjectIntake::SetupCommon(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  m_parts.hand->object = obj;
  obj->SetObjectData(data);
  obj->SetDragMode(false);
  obj->SetInField(true);
  obj->SetCampFieldManager(m_parts.forObject);
  if (m_parts.folder) obj->Owner().SetParent(m_parts.folder);
  obj->SetObjectDefaultOccupancySize(data->Master().size());
  obj->SetObjectOccupancySize(data->Master().size());
  if (obj->SoundDirector() && m_parts.camera.addSoundObject) m_parts.camera.addSoundObject(*obj);
  m_parts.actions->CreateActionCells(obj);
  obj->SetObjectID(m_parts.records->IssueObjectID());
  // One set of makers serves both growth and the time limit below; without a provider it is an
  // empty set.
  const CampObjectPopupMakers popups = m_objects.popupMakers ? m_objects.popupMakers() : CampObjectPopupMakers{};
  if (!data->Master().RoomObjectGrowthMasters().empty())
    obj->SetGrowthData(m_room.state.camp, popups, m_objects.collecting ? m_objects.collecting() : nullptr);
  if (const auto countDown = obj->GetComponent<CampObjectCountDown>()) {
    countDown->SetAtlas(m_objects.atlas ? m_objects.atlas() : nullptr);
    countDown->SetUp();
  }
  if (const Ref<CampObjectTimeLimitReceive> limited = obj->TimeLimitReceive()) limited->SetUp(popups.timeLimit);
}

void CampObjectIntake::SetupCampObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  SetupCommon(obj, data);
  const CampObjectCamera& camera = m_parts.camera;
  // A new floor piece starts at the cell under the camera's centre, adjusted because the view may
  // be centred beyond the usable cells. With no camera it starts at cell (0, 0).
  const Vec2 cell = camera ? Clamped(CampFieldManager::CalcCellID(camera.centre())) : Vec2(0, 0);
  if (m_objects.placeNewPiece) m_objects.placeNewPiece(obj, cell, data->Master().size());
}

void CampObjectIntake::SetupCampWallObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data) {
  SetupCommon(obj, data);
  if (m_objects.hangNewPiece) m_objects.hangNewPiece(obj, data->Master().size());
}

void CampObjectIntake::InitCampFloorData(const Shared<CampObjectData>& objectData, const Ref<CampFloorData>& preview) {
  // Each object stands again among the objects of the area that it is in, for the level-up check of a new floor.
  if (m_objects.placed)
    for (const Ref<CampObject>& object : m_objects.placed()) object->SetAreaChild();
  // Filling this slot is what makes HoldsKindOf turn down another floor until the slot is emptied.
  m_parts.hand->floor = preview;
  preview->Owner().SetParent(m_parts.previews);
  // Without a camera the preview is given a null input.
  preview->Initialize(objectData->iconTexture, m_parts.camera ? m_parts.camera.input() : nullptr);
  preview->SetObjectData(objectData);
  preview->SetActive(false);
  SetBaseUI(false);
  // The second argument is false for a floor and true for wallpaper; InitCampWallData passes the
  // other value.
  if (m_menu.switchState) m_menu.message(true, false);
  SetControlState(State::STATE_FLOOR_CHANGE);
}

// Follows the floor's steps in the same order but leaves out SetAreaChild on the placed objects,
// which serves the level-up check of floors alone.
void CampObjectIntake::InitCampWallData(const Shared<CampObjectData>& objectData, const Ref<CampWallData>& preview) {
  m_parts.hand->wall = preview;
  preview->Owner().SetParent(m_parts.previews);
  preview->Initialize(objectData->iconTexture, m_parts.camera ? m_parts.camera.input() : nullptr);
  preview->SetObjectData(objectData);
  preview->SetActive(false);
  SetBaseUI(false);
  if (m_menu.switchState) m_menu.message(true, true);
  SetControlState(State::STATE_WALL_CHANGE);
}

}  // namespace tunora
