/*
 * Takes pieces out of the room and settles what depends on them. TakeIntoStorage does the
 * immediate part, from the freed cells to the emptied hand, and returns the record and collect id,
 * because the object itself is destroyed by then. ReceiptObject and PutIntoStorage then choose
 * between a server removal, a save and a plain end. The hand and the records are shared with the
 * other object classes, so changes here are seen there at once. A save function in the room's
 * callbacks also serves as the sign that the room is entered.
 */
#include "screens/room/world/objects/camp_object_storage.h"

#include "engine/device/device.h"
#include "engine/format/strings.h"
#include "records/room/room_object_master_dto.h"
#include "records/system/push_notification_master_dto.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/camp_object_records.h"

namespace tunora {

DESCRIBE(CampObjectStorage) {}

void CampObjectStorage::Setup(Parts parts, Objects objects) {
  m_parts = std::move(parts);
  m_objects = std::move(objects);
}

void CampObjectStorage::SaveCampData(Action<> callback) {
  if (m_room.saves.save) return m_room.saves.save(std::move(callback));
  // Without a save function the callback still runs, so whoever waits for it goes on.
  if (callback) callback();
}

void CampObjectStorage::SetBaseUI(bool shown) {
  if (m_room.ui.showBaseUI) m_room.ui.showBaseUI(shown);
}

void CampObjectStorage::RemoveCampObject(const Ref<CampObject>& object) {
  if (!object) return;
  m_parts.records->RemoveObjectID(object->ObjectID());
  object->RemoveAreaChild();
  object->Owner().SetParent(nullptr);
  object->Owner().Destroy();
  // Comes last, so that the spots are worked out for the pieces left in the folder.
  if (m_parts.field) m_parts.field.grid.placeMoved(m_parts.folder);
}

std::optional<CampObjectStorage::Receipt> CampObjectStorage::TakeIntoStorage(bool buy, bool is_all, bool force_remove,
                                                                             Ref<CampObject> targetObject) {
  CampObjectHand& hand = *m_parts.hand;
  // The given object replaces the one in hand, because freeing the cells below works on the hand.
  if (targetObject) hand.object = std::move(targetObject);
  const Ref<CampObject> object = hand.object;
  if (!object) return std::nullopt;
  const Shared<CampObjectData> data = object->ObjectData();
  // A producing object whose effect works is registered with the server, which must forget it.
  const int collectId = object->ObjectPresentBox() && data && data->isLimitedEffectObject && data->isLimitedEffectActive
                            ? data->roomObjectID
                            : -1;
  if (object->TimeLimitReceive())
    Device::Current().Report("push", fmt::format("{} 0", CampObjectTimeLimitReceive::PUSH_TAG));
  // An object that was never set holds no cells: they may be another object's.
  const bool holdsCells = m_parts.records->HasObjectID(object->ObjectID());
  // The number had to be looked up before RemoveCampObject, which drops it from the records. With
  // `buy` the cells are not freed here.
  if (!buy && holdsCells && m_objects.setCellsInHand) m_objects.setCellsInHand(false);
  object->RemoveAreaChild();
  object->ResetState();
  if (m_parts.field) m_parts.field.grid.updateActionCells(object, false);
  m_parts.actions->CleanupActionCell(object);
  if (m_menu.switchState) m_menu.objectSetAlert(false, 1, false);
  RemoveCampObject(object);
  // One of all or a forced removal takes one from the count in use, say 3 to 2, and leaves the
  // owned count as it is. A plain put-away does not change the counts here.
  if ((is_all || force_remove) && data) m_parts.records->ObjectQuantityUpdate(data, 0, -1, nullptr);
  hand.object = nullptr;
  // Reset along with the hand, so that the next piece does not inherit this one's cell and
  // rotation.
  hand.beforeCell = {-1, -1};
  hand.beforeRotateState = -1;
  DropMarker();
  if (m_room.figures.objectClipsDropped) m_room.figures.objectClipsDropped();
  // While the stored room is being laid out, a piece that is put out must not bring the base UI
  // up.
  if (!IsInitSetup()) SetBaseUI(true);
  return Receipt{data, collectId};
}

void CampObjectStorage::ReceiptObject(bool buy, bool is_all, bool force_remove, bool irregular,
                                      Ref<CampObject> targetObject, Action<> end_func) {
  const std::optional<Receipt> receipt = TakeIntoStorage(buy, is_all, force_remove, std::move(targetObject));
  if (!receipt) {
    // With nothing to put away the end is still told, so the caller is not left waiting.
    if (end_func) end_func();
    return;
  }
  if (!buy && !irregular && receipt->collectId >= 0 && InRoom()) {
    // The save flag is true just for the player's own put-away; one of all or a forced one leaves
    // saving to its caller.
    StartTask(RemoveCollectObject(receipt->data, receipt->collectId, !(is_all || force_remove), std::move(end_func)));
    return;
  }
  if (buy || irregular || is_all || force_remove || !InRoom()) {
    if (end_func) end_func();
    return;
  }
  SaveCampData(std::move(end_func));
}

Task CampObjectStorage::ForceReceiptObject(Ref<CampObject> targetObject) {
  co_await PutIntoStorage(false, true, std::move(targetObject));
}

Task CampObjectStorage::PutIntoStorage(bool is_all, bool force_remove, Ref<CampObject> targetObject) {
  const std::optional<Receipt> receipt = TakeIntoStorage(false, is_all, force_remove, std::move(targetObject));
  // Nothing to unregister means that the put-away is over as soon as the piece is gone.
  if (!receipt || receipt->collectId < 0 || !InRoom()) co_return;
  co_await StartTask(RemoveCollectObject(receipt->data, receipt->collectId, false, {}));
}

Task CampObjectStorage::RemoveCollectObject(Shared<CampObjectData> data, int room_object_id, bool save,
                                            Action<> end_func) {
  // Whether the event runs is settled before the request goes out, while its longest wait is asked
  // when `done` runs.
  const bool event = m_objects.isEventObject && m_objects.isEventObject(data->RoomObjectMasterDto());
  const Action<> done = Bind(this, [this, event, data, end_func] {
    const auto& push = data->RoomObjectMasterDto()->PushNotificationMaster();
    if (event && push && m_objects.longestEventWait) m_room.requests.notify(push->Code(), m_objects.longestEventWait());
    if (end_func) end_func();
  });
  // The room's save waits for the answer, whatever it is. A failure told ends the put-away at once, while a retry may
  // still answer: the save is let go once, when the answer has come or failed, and the put-away ends once.
  m_room.saves.holdSave();
  const auto removed = m_room.requests.removeCollect(data->Master().Code(), room_object_id);
  co_await removed.AnsweredOrTold();
  const bool isTold = removed.IsTold();
  if (isTold) done();
  const bool answered = co_await removed;
  // Let go before the early return, so a failed removal does not keep the save held, and before
  // the save that follows here.
  m_room.saves.releaseSave();
  if (!answered) co_return;
  if (save) {
    // If a told failure has already run `done`, the save gets an empty callback, so `end_func` is
    // not called twice.
    SaveCampData(isTold ? Action<>() : done);
  } else if (!isTold) {
    done();
  }
}

Task CampObjectStorage::ReceiptAllCampObject(bool floor, bool wall, bool effect, Action<> done) {
  LoadingViewHold loading = HoldLoadingView();
  // The loop walks its own copy, from last to first, because the put-aways remove pieces from the
  // room meanwhile.
  const std::vector<Ref<CampObject>> objects = m_objects.placed ? m_objects.placed() : std::vector<Ref<CampObject>>{};
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const Ref<CampObject> object = *it;
    if (!object) continue;
    // Wall pieces follow the `wall` tick and the others the `floor` tick.
    if (!(object->IsWallObject() ? wall : floor)) continue;
    const Shared<CampObjectData> data = object->ObjectData();
    // A piece with a work category whose limited effect is active stays unless `effect` is ticked
    // too.
    if (data && !data->Master().work_category().empty() && data->isLimitedEffectActive && !effect) continue;
    if (!IsReceiptAllowed(object)) continue;
    if (m_parts.field) m_parts.field.grid.updateActionCells(object, false);
    // Awaited one at a time, since each put-away passes through the one shared hand.
    co_await PutIntoStorage(true, false, object);
  }
  // Also done when no piece qualified, so whatever was in hand is let go.
  m_parts.hand->object = nullptr;
  DropMarker();
  SetBaseUI(true);
  if (m_parts.field) m_parts.field.grid.placeMoved(m_parts.folder);
  // `done` does not wait for this save, which gets no callback.
  SaveCampData({});
  if (done) done();
}

void CampObjectStorage::StartReceiptAll(bool floor, bool wall, bool effect, Action<> done) {
  StartTask(ReceiptAllCampObject(floor, wall, effect, std::move(done)));
}

bool CampObjectStorage::IsReceiptAllowed(const Ref<CampObject>& object) const {
  if (!object) return false;
  // A completed upgrade keeps the piece in the room just as one still being built does.
  if (const Ref<CampObjectGrowthBase>& growth = object->ObjectGrowth();
      growth && (growth->IsBuilding() || growth->IsCompleted()))
    return false;
  const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox();
  return !box || !box->ReceiveWait();
}

// Unlike TakeIntoStorage, this leaves the counts, the cells and the hand untouched and saves
// nothing. The action cells are cleaned up first, while the object still exists.
void CampObjectStorage::DiscardObject(const Ref<CampObject>& object) {
  if (!object) return;
  m_parts.actions->CleanupActionCell(object);
  m_parts.records->RemoveObjectID(object->ObjectID());
  object->Owner().SetParent(nullptr);
  object->Owner().Destroy();
}

void CampObjectStorage::AdoptPurchasedObject() {
  CampObjectHand& hand = *m_parts.hand;
  if (const Ref<CampObject> object = hand.object) {
    object->IsMine = true;
    // A piece bought into the warehouse is gone already; one bought where it stands keeps its cells and its number.
    if (object->InField() && object->Owner().Parent() == m_parts.folder)
      m_parts.records->RegistrationObjectID(object->ObjectID());
    object->SetAreaChild();
  }
  // Only the hand's reference is dropped: the piece stays in the room, while the floor and
  // wallpaper previews below are destroyed.
  hand.object = nullptr;
  hand.beforeCell = {-1, -1};
  hand.beforeRotateState = -1;
  hand.drag = false;
  DropMarker();
  for (Ref<GameObject> preview :
       {hand.floor ? hand.floor->GetObject() : nullptr, hand.wall ? hand.wall->GetObject() : nullptr}) {
    if (!preview) continue;
    preview->SetParent(nullptr);
    preview->Destroy();
  }
  hand.floor = nullptr;
  hand.wall = nullptr;
}

}  // namespace tunora
