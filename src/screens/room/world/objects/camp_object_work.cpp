/*
 * Drives what placed objects do over time: levelling up, filling and handing out items, and
 * playing their effects. The request methods check the object in hand or the tapped one, then
 * start a task that awaits the server and applies the answer to the object's growth, present box
 * or time-limited part. Placement, room and menus are reached through the callbacks given in
 * Setup, SetRoom and SetMenus. A finished level-up spans two paths: FinishLevelUp records the
 * server's consent, and StepWorkEffects, which has to be called repeatedly, runs the stored
 * function once the effect has also played.
 */
#include "screens/room/world/objects/camp_object_work.h"

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "foundation/utils/unix_time.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/system/push_notification_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/time_limit_receive_popup.h"

namespace tunora {
namespace {

constexpr int COLLECT_SE = 130002;
constexpr int LEVELUP_SE = 130008;
constexpr float SET_EFFECT_SCALE = 1.5f;   // a factor
constexpr float SET_EFFECT_LINGER = 0.5f;  // seconds

/// From the object's reference cell to the middle of the cells it takes.
Vec3 CenterOffset(const CampObject& object) {
  // A piece of 2 by 1 cells gives h = (1, 0.5) and the offset (-32, 48). For a square piece the x
  // terms cancel and only y shifts.
  const Vec2 h = object.ObjectOccupancySize() / 2.0f;
  return {-64 * h.x + 64 * h.y, 32 * h.x + 32 * h.y, 0};
}

std::string PushCode(const Shared<CampObjectData>& data) {
  // Empty when the data, its master or the push master is missing; callers take an empty code to
  // mean that no notice is to be sent.
  const auto& master = data ? data->RoomObjectMasterDto() : nullptr;
  return master && master->PushNotificationMaster() ? master->PushNotificationMaster()->Code() : "";
}

Ref<CampObject> ObjectAbove(const Ref<GameObject>& node) {
  // Climbs exactly two parents, from the popup's node over the icon to the object, so a change in
  // that nesting has to be matched here. Null if a step is missing.
  const Ref<GameObject> icon = node ? node->Parent() : nullptr;
  const Ref<GameObject> object = icon ? icon->Parent() : nullptr;
  return object ? object->GetComponent<CampObject>() : nullptr;
}

}  // namespace

DESCRIBE(CampObjectWork) {
  REQUIRED_FIELDS(m_GrowthPopup, m_ReceivePopup, m_TimelimitPopup, m_SetEffect, m_LvUpEffect);
}

Ref<CampObject> CampObjectWork::InHand() const { return m_objects.inHand ? m_objects.inHand() : nullptr; }

void CampObjectWork::PutInHand(Ref<CampObject> object) {
  if (m_objects.putInHand) m_objects.putInHand(std::move(object));
}

std::vector<Ref<CampObject>> CampObjectWork::Placed() const {
  return m_objects.placed ? m_objects.placed() : std::vector<Ref<CampObject>>{};
}

void CampObjectWork::SaveCampData(Action<> callback) {
  if (m_objects.save) return m_objects.save(std::move(callback));
  // Without a save action the callback runs at once, so the steps chained behind a save still take
  // place.
  if (callback) callback();
}

Ref<GameObject> CampObjectWork::GetTapObject() const { return m_objects.tapObject ? m_objects.tapObject() : nullptr; }

void CampObjectWork::SetBaseUI(bool shown) {
  if (m_objects.showBaseUI) m_objects.showBaseUI(shown);
}

// ---- Popups of the placed objects

CampObjectPopupMakers CampObjectWork::PopupMakers() {
  CampObjectPopupMakers makers;
  makers.levelUp = Bind(this, &CampObjectWork::CreateLevelupPopup);
  makers.items = Bind(this, &CampObjectWork::CreateItemPopup);
  makers.timeLimit = Bind(this, &CampObjectWork::CreateTimeLimitPopup);
  return makers;
}

void CampObjectWork::CreateLevelupPopup(Action<Ref<CampObjectLevelupPopup>> finish) {
  // Without a template `finish` is not called at all, so a caller cannot count on hearing back.
  if (!m_GrowthPopup || !finish) return;
  const Ref<GameObject> made = m_GrowthPopup->Clone(GetObject());
  made->SetActive(true);
  finish(made->GetComponent<CampObjectLevelupPopup>());
}

void CampObjectWork::CreateItemPopup(Action<Ref<CampObjectReceiveItemPopup>> finish) {
  if (!m_ReceivePopup || !finish) return;
  WhenPopItemPacksLoaded(Bind(this, [this, finish] {
    const Ref<GameObject> made = m_ReceivePopup->Clone(GetObject());
    made->SetActive(true);
    finish(made->GetComponent<CampObjectReceiveItemPopup>());
  }));
}

void CampObjectWork::CreateTimeLimitPopup(Action<Ref<CampOjbectTimeLimitReceiveItemPopup>> finish) {
  if (!m_TimelimitPopup || !finish) return;
  WhenPopItemPacksLoaded(Bind(this, [this, finish] {
    const Ref<GameObject> made = m_TimelimitPopup->Clone(GetObject());
    made->SetActive(true);
    finish(made->GetComponent<CampOjbectTimeLimitReceiveItemPopup>());
  }));
}

/// The balloons' pictures come from packs of their own, all of which the scene takes in before the first balloon.
void CampObjectWork::WhenPopItemPacksLoaded(Action<> make) {
  // Runs `make` at once when the packs are in or when there is no list of masters to find them
  // from; otherwise `make` is queued until the preload ends.
  if (m_PopItemPacksLoaded || !m_room.state.objectMasters) return make();
  PackPaths paths;
  for (const auto& [code, master] : m_room.state.objectMasters()) {
    for (const auto& pop : master->RoomPopItemLevelMasters()) {
      for (const std::string& pack : {pop->BalloonAssetBundleName(), pop->IconAssetBundleName()})
        if (std::ranges::find(paths, pack) == paths.end()) paths.push_back(pack);
    }
  }
  m_PopItemPacksWaiting.push_back(std::move(make));
  // The first caller starts the preload and later ones only queue. With three balloons asked for,
  // the sizes are 1, 2 and 3: one preload runs, and then all three are made in the order they
  // came.
  if (m_PopItemPacksWaiting.size() > 1) return;
  Preload(paths, Bind(this, [this] {
            m_PopItemPacksLoaded = true;
            // The flag is set and the queue emptied before the first call, so a callback that asks
            // for another popup gets it at once and does not alter the list being walked.
            for (const Action<>& waiting : std::exchange(m_PopItemPacksWaiting, {})) waiting();
          }));
}

// ---- Level-ups

void CampObjectWork::RequestCampObjectLevelup() {
  const Ref<CampObject> object = InHand();
  if (!object || !object->ObjectGrowth() || !InRoom()) return;
  object->ResetState();
  // The event objects are gathered once the save is through, and the object is tested again
  // because it may be gone by then. The base interface comes back without waiting for either.
  SaveCampData(Bind(this, [this, object] {
    if (object) StartTask(LevelUp(object, GetEventCollectObject()));
  }));
  SetBaseUI(true);
}

Task CampObjectWork::LevelUp(Ref<CampObject> object, std::vector<Ref<CampObject>> events) {
  const Shared<CampObjectData> data = object->ObjectData();
  const auto started = m_room.requests.levelUp(
      data->Master().Code(), data->RoomObjectMasterDto()->PushNotificationMaster(), data->roomObjectID);
  // Resumes on an answer or once a failure has been told. A told failure empties the hand straight
  // away, yet the task goes on waiting below, as a retry may still succeed.
  co_await started.AnsweredOrTold();
  if (started.IsTold()) PutInHand(nullptr);
  const auto levelUp = co_await started;
  if (!levelUp) co_return;
  // The object is tested again after the wait, while `data` is held by the task and stays usable
  // whatever became of the object.
  if (object && object->ObjectGrowth()) object->ObjectGrowth()->LevelUp((*levelUp)->remain_level_up_sec);
  if (!events.empty() && !PushCode(data).empty()) m_room.requests.notify(PushCode(data), GetLongestReceiveTime(events));
  PutInHand(nullptr);
}

void CampObjectWork::RequestCampObjectLevelupCancel() {
  const Ref<CampObject> object = InHand();
  if (!object || !object->ObjectGrowth() || !InRoom()) return;
  object->ResetState();
  const Shared<CampObjectData> data = object->ObjectData();
  int time = 0;
  if (IsEventCollectObject(data->RoomObjectMasterDto())) {
    // Objects of a running event share one wait, the longest of them: boxes with 300 and 1200
    // seconds give 1200. The -1 for no box that counts is raised to 0 here.
    time = std::max(GetLongestReceiveTime(GetEventCollectObject()), 0);
  } else if (object->ObjectPresentBox()) {
    time = object->ObjectPresentBox()->GetMaxReceiveSec();
  }
  StartTask(CancelLevelUp(object, time));
  SetBaseUI(true);
}

Task CampObjectWork::CancelLevelUp(Ref<CampObject> object, int wait) {
  const Shared<CampObjectData> data = object->ObjectData();
  const auto cancelled = m_room.requests.cancelLevelUp(
      data->Master().Code(), data->RoomObjectMasterDto()->PushNotificationMaster(), data->roomObjectID, wait);
  co_await cancelled.AnsweredOrTold();
  if (cancelled.IsTold()) PutInHand(nullptr);
  const auto answer = co_await cancelled;
  if (!answer) co_return;
  if (object && object->ObjectGrowth()) {
    // Copied out of the answer, so the callback given to LevelUpCancel carries the number itself
    // and does not depend on this task still running.
    const int gold = (*answer)->gold;
    object->ObjectGrowth()->LevelUpCancel(Bind(this, [this, gold] { m_room.requests.goldReturned(gold); }));
  }
  PutInHand(nullptr);
}

void CampObjectWork::RequestCampObjectLevelupComplete(Ref<GameObject> target, bool force_finish,
                                                      Action<> level_up_func) {
  const Ref<CampObject> targetObject = target ? target->GetComponent<CampObject>() : nullptr;
  if (!targetObject || !InRoom()) return;
  targetObject->ResetState();
  // With an empty hand the target is taken up, so that the object read back on the next line is
  // the target itself.
  if (!InHand()) PutInHand(targetObject);
  const Ref<CampObject> object = InHand();
  if (m_LvUpEffect) {
    Vec3 offset = CenterOffset(*object);
    const std::vector<Ref<CampObjectPartsGroup>>& groups = targetObject->PartsGroups();
    // A piece with a single parts group may be mirrored or scaled in x, and its middle moves with
    // it: a scale of -1 turns the offset (-32, 48) into (32, 48).
    if (groups.size() == 1 && groups[0]) offset.x *= groups[0]->GetTransform().LocalScale().x;
    const Vec3 at = object->GetTransform().WorldPosition() + offset;
    m_LvUpEffect->GetTransform().SetWorldPosition(Vec3(at.x, at.y, CAMP_Z_LIMIT - 10));
    m_LvUpEffect->SetActive(true);
    if (const auto animator = m_LvUpEffect->GetComponent<Animator>()) animator->PlayFrom(animator->StateName(), 0);
    // Only stored here. StepWorkEffects runs it when the effect has played and the server has
    // accepted, so the flag has to be cleared for each new finish, or the consent to an earlier
    // one would count for this one.
    m_LevelUpFunc = std::move(level_up_func);
    m_LevelUpAccepted = false;
  }
  const Shared<CampObjectData> data = object->ObjectData();
  const bool eventBox = data && IsEventCollectObject(data->RoomObjectMasterDto());
  int wait = 0;
  if (eventBox) {
    wait = std::max(GetLongestReceiveTime(GetEventCollectObject()), 0);
  } else if (object->ObjectPresentBox()) {
    wait = object->ObjectPresentBox()->GetMaxReceiveSec();
  }
  StartTask(FinishLevelUp(object, targetObject->ObjectData()->roomObjectID, force_finish, eventBox, wait));
  SetBaseUI(true);
}

Task CampObjectWork::FinishLevelUp(Ref<CampObject> object, int objectId, bool forceFinish, bool eventBox, int wait) {
  const Shared<CampObjectData> data = object->ObjectData();
  // The task can pass through a refusal and still end in success. The refusal branch undoes the
  // look and empties the hand but does not return; everything after the second wait runs only with
  // an accepted answer.
  const auto finished = m_room.requests.finishLevelUp(objectId, forceFinish);
  co_await finished.AnsweredOrTold();
  if (finished.IsTold()) {
    // Refused: the object keeps its level and look, and waits to be finished as before, unless a retry that the
    // server accepts overturns it.
    if (m_LvUpEffect) m_LvUpEffect->SetActive(false);
    if (object && object->ObjectGrowth()) object->ObjectGrowth()->RestoreLevel();
    PutInHand(nullptr);
  }
  const auto answer = co_await finished;
  if (!answer) co_return;
  // A retry accepted after the refusal had put the object back.
  if (object && object->ObjectGrowth()) object->ObjectGrowth()->ReapplyFinish();
  if (object && object->ObjectPresentBox()) {
    const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox();
    box->Setup((*answer)->RemainPopItemReceiveSec, (*answer)->PopItemQuantity);
    // Read after Setup, so that the notice uses what the box tells with the server's new values.
    // An event piece keeps the wait worked out over all event pieces before the request.
    if (!eventBox) wait = box->GetMaxReceiveSec();
  }
  if (data && !data->Master().Code().empty() && !PushCode(data).empty()) m_room.requests.notify(PushCode(data), wait);
  SaveCampData({});
  PutInHand(nullptr);
  // The new look shows once the effect has played; after a refusal it plays again.
  m_LevelUpAccepted = true;
  // StepWorkEffects looks only at an active effect, so a function still stored behind a hidden one
  // would not run unless the effect is switched on again. If the effect is still showing, the flag
  // alone is enough.
  if (m_LevelUpFunc && m_LvUpEffect && !m_LvUpEffect->IsActiveSelf()) {
    m_LvUpEffect->SetActive(true);
    if (const auto animator = m_LvUpEffect->GetComponent<Animator>()) animator->PlayFrom(animator->StateName(), 0);
  }
}

void CampObjectWork::CompleteCampObjectGrowthLevelUp(Action<> func) {
  if (!IsRelease() || !IsPopupEnable()) return;
  // The touch lands on a child of the sign, so the popup component is looked for on the parent of
  // the tapped node.
  const Ref<GameObject> tapped = GetTapObject();
  const Ref<GameObject> parent = tapped ? tapped->Parent() : nullptr;
  if (!parent || !parent->GetComponent<CampObjectLevelupPopup>()) return;
  PlaySe(LEVELUP_SE);
  if (func) func();
}

void CampObjectWork::StepWorkEffects() {
  if (m_LvUpEffect && m_LvUpEffect->IsActiveSelf()) {
    const auto animator = m_LvUpEffect->GetComponent<Animator>();
    // A finished effect goes through up to three stages over several calls: it waits while the
    // server is silent, then runs the stored function, and on a later call, with no function left,
    // is switched off. An effect without an animator counts as played.
    if (!animator || animator->NormalizedTime() >= 1) {
      if (m_LevelUpFunc && !m_LevelUpAccepted) {
        // The server has not answered yet.
      } else if (m_LevelUpFunc) {
        // Taken out and cleared before the call, so that if the function starts another finish,
        // the one stored by it is not wiped afterwards.
        const Action<> func = std::move(m_LevelUpFunc);
        m_LevelUpFunc = nullptr;
        func();
      } else {
        m_LvUpEffect->SetActive(false);
      }
    }
  }
  for (auto it = m_PosSetEffects.rbegin(); it != m_PosSetEffects.rend();) {
    const Ref<Animator>& effect = *it;
    if (!effect || effect->NormalizedTime() >= 1) {
      // `effect` refers to the element inside the vector, so it has to be used before the erase
      // below.
      if (effect) effect->Owner().Destroy(SET_EFFECT_LINGER);
      // Erasing through a reverse iterator needs its forward twin. In {A, B, C} at B,
      // std::next(it).base() points to B, erase returns the place of C, and the reverse iterator
      // made from that reads A, the next one to visit.
      it = decltype(it)(m_PosSetEffects.erase(std::next(it).base()));
    } else {
      ++it;
    }
  }
}

// ---- The set effect

void CampObjectWork::PosSetEffect(const Ref<CampObject>& obj) {
  if (!m_SetEffect || !obj) return;
  // The effect gets the same parent as the piece, because the position set below is the piece's
  // local one and holds only in that parent's space.
  const Ref<GameObject> parent = obj->GetObject()->Parent() ? obj->GetObject()->Parent() : GetObject();
  const Ref<GameObject> effect = m_SetEffect->Clone(parent);
  effect->SetActive(true);
  const Vec3 at = obj->GetTransform().LocalPosition() + CenterOffset(*obj);
  effect->GetTransform().SetLocalPosition(Vec3(at.x, at.y, CAMP_Z_LIMIT - 10));
  effect->GetTransform().SetLocalScale(Vec3(SET_EFFECT_SCALE, SET_EFFECT_SCALE, SET_EFFECT_SCALE));
  if (const auto animator = effect->GetComponent<Animator>()) m_PosSetEffects.push_back(animator);
}

// ---- Collecting

bool CampObjectWork::IsEventCollectObject(const Shared<RoomObjectMasterDTO>& dto) const {
  // Judged by the server's time; without a source for it no object counts as part of an event.
  if (!dto || !dto->EventMaster() || !m_room.state.serverTime) return false;
  return dto->EventMaster()->InPeriod(m_room.state.serverTime());
}

std::vector<Ref<CampObject>> CampObjectWork::GetEventCollectObject() const {
  std::vector<Ref<CampObject>> objects;
  for (const Ref<CampObject>& object : Placed())
    if (object && object->IsMine && object->ObjectData() &&
        IsEventCollectObject(object->ObjectData()->RoomObjectMasterDto()))
      objects.push_back(object);
  return objects;
}

int CampObjectWork::GetLongestReceiveTime(const std::vector<Ref<CampObject>>& objects) {
  // -1 means that no box counted, as opposed to 0, where one counted and has no wait left. Boxes
  // that are missing, disabled or in the build state are passed over: 300 seconds beside a
  // disabled box of 1200 gives 300.
  int longest = -1;
  for (const Ref<CampObject>& object : objects) {
    const Ref<CampObjectPresentBox> box = object ? object->ObjectPresentBox() : nullptr;
    if (!box || !box->IsEnabled() || box->IsBuildState()) continue;
    longest = std::max(longest, box->GetMaxReceiveSec());
  }
  return longest;
}

void CampObjectWork::CheckCollectItem() {
  // A missing menu query blocks collecting just as an open menu does.
  if (!m_room.ui.isMenuOpen || m_room.ui.isMenuOpen()) return;
  if (!IsPopupEnable() || !IsRelease()) return;
  const Ref<GameObject> tapped = GetTapObject();
  const Ref<GameObject> parent = tapped ? tapped->Parent() : nullptr;
  if (!parent) return;
  if (parent->GetComponent<CampOjbectTimeLimitReceiveItemPopup>()) {
    const Ref<CampObject> object = ObjectAbove(parent);
    const Ref<CampObjectTimeLimitReceive> limited = object ? object->TimeLimitReceive() : nullptr;
    if (limited && object->ObjectData()) StartTask(ReceiveTimeLimited(limited, object->ObjectData()->roomObjectID));
  }
  // The second test keeps a node that answers to both popup types from being handled twice for one
  // tap; the branch above has already dealt with it.
  if (parent->GetComponent<CampObjectReceiveItemPopup>() &&
      !parent->GetComponent<CampOjbectTimeLimitReceiveItemPopup>()) {
    const Ref<CampObject> object = ObjectAbove(parent);
    const Ref<CampObjectPresentBox> box = object ? object->ObjectPresentBox() : nullptr;
    // Needs items waiting, no other collect under way on the flag shared by the boxes, and the
    // collect popup closed.
    if (box && box->ReceiveWait() && !*m_collecting && !m_menu.popups.IsOpen(CampPopup::CollectItem))
      RequestReceiveCollectItem(box);
  }
}

Task CampObjectWork::ReceiveTimeLimited(Ref<CampObjectTimeLimitReceive> limited, int objectId) {
  const auto received = co_await m_room.requests.receiveTimeLimited(objectId);
  if (!received) co_return;
  const Shared<CampObjectReceiveDTO>& answer = *received;
  const Ref<TimeLimitReceivePopup> popup = m_menu.timeLimitReceive ? m_menu.timeLimitReceive() : nullptr;
  // With no gift or no popup to show it in, the task ends here and leaves the balloon, its record
  // and its timer as they were.
  if (answer->PopItems().empty() || !popup) co_return;
  const CampObjectReceiveItemDTO& gift = answer->PopItems().front();
  // The gift's icon comes from its pack.
  PackPaths packs;
  if (gift.ItemMaster) packs.push_back(gift.ItemMaster->AssetBundleName());
  // Reward and time are copied into the callback, since the preload may end after this task and
  // its answer are gone. A gift without an item master goes through here with an empty list.
  Preload(packs, Bind(this, [this, popup, reward = gift.Reward, next = answer->NextPopItemReceiveTime()] {
            if (!popup) return;
            popup->Init(reward, next, m_room.ui.icons ? m_room.ui.icons() : nullptr);
            m_menu.popups.Open(CampPopup::TimeLimitReceive);
          }));
  if (!limited) co_return;
  // The balloon goes without waiting for the popup's pack. The timer starts again only if the
  // server names a next time above 0.
  limited->InactivePopup();
  if (limited->SetupRecord()) limited->SetupRecord()->ReceivePopItemQuantity = 0;
  if (answer->NextPopItemReceiveTime() > 0) limited->SetupReceiveCheckTimer(answer->NextPopItemReceiveTime());
}

void CampObjectWork::RequestReceiveCollectItem(const Ref<CampObjectPresentBox>& presentBox) {
  const Ref<CampObject> object = presentBox->GetComponent<CampObject>();
  if (!object || !object->ObjectData()) return;
  presentBox->SetIsCollecting(true);
  PlaySe(COLLECT_SE);
  const Shared<CampObjectData> data = object->ObjectData();
  // Stays -1 for a disabled box or an event without a box that counts, and is sent like that; the
  // level-up requests raise an event's -1 to 0 instead.
  int time = -1;
  if (IsEventCollectObject(data->RoomObjectMasterDto())) {
    time = GetLongestReceiveTime(GetEventCollectObject());
  } else if (presentBox->IsEnabled()) {
    time = presentBox->GetMaxReceiveSec();
  }
  // The works show what came; nothing here waits for it.
  std::ignore = m_room.requests.receiveCollect(data->Master().Code(), data->roomObjectID, time);
}

bool CampObjectWork::CheckLimitedWorkState() {
  const Ref<CampObject> object = InHand();
  const Shared<CampObjectData> data = object ? object->ObjectData() : nullptr;
  if (!data || !data->isLimitedEffectObject) return false;
  // Refreshed before it is read, which also changes the object's own data and not just the result
  // returned here.
  data->UpdateEffectState();
  return data->isLimitedEffectActive;
}

void CampObjectWork::SetupPresentBox() {
  const Ref<CampObject> object = InHand();
  if (!object || !object->ObjectData() || !InRoom()) return;
  const Ref<CampObjectPresentBox> box = object->ObjectPresentBox();
  if (!object->ObjectGrowth() && !box) return;
  const int total = box && box->IsEnabled() ? box->GetMaxReceiveSec() : -1;
  const Shared<CampObjectData> data = object->ObjectData();
  // Worked out before the save, as it reads the object in hand and the hand may hold another by
  // the time the callback runs. The room is saved in any case, but counting starts only for a box
  // whose effect is active.
  const bool active = CheckLimitedWorkState();
  SaveCampData(Bind(this, [this, box, data, active, total] {
    if (box && active) StartTask(CountPresentBox(box, data, total));
  }));
}

Task CampObjectWork::CountPresentBox(Ref<CampObjectPresentBox> box, Shared<CampObjectData> data, int total) {
  const auto placed = co_await m_room.requests.setCollect(
      data->Master().Code(), data->RoomObjectMasterDto()->PushNotificationMaster(), data->roomObjectID, total);
  // An answer may also come without a record in it; the box then keeps what it had.
  if (!placed || !box || !*placed) co_return;
  box->Setup((*placed)->RemainPopItemReceiveSec, (*placed)->ReceivePopItemQuantity);
}

void CampObjectWork::SetupTimeLimitObject() {
  const Ref<CampObject> object = InHand();
  const Ref<CampObjectTimeLimitReceive> limited = object ? object->TimeLimitReceive() : nullptr;
  if (!limited || !object->ObjectData() || !InRoom()) return;
  const Shared<CampObjectData> data = object->ObjectData();
  SaveCampData(Bind(this, [this, limited, data] { StartTask(RegisterTimeLimited(limited, data)); }));
}

Task CampObjectWork::RegisterTimeLimited(Ref<CampObjectTimeLimitReceive> limited, Shared<CampObjectData> data) {
  // Sends -1 as the total, the value used elsewhere here when no box counts.
  const auto placed = co_await m_room.requests.setCollect(
      data->Master().Code(), data->RoomObjectMasterDto()->PushNotificationMaster(), data->roomObjectID, -1);
  if (!placed || !limited) co_return;
  limited->SetCampSetupObjedtDTO(*placed);
  limited->ActivePopup();
  Device::Current().Report("push", fmt::format("{} 1", CampObjectTimeLimitReceive::PUSH_TAG));
}

void CampObjectWork::LimitedEffectCheck() {
  for (const Ref<CampObject>& object : Placed()) {
    const Shared<CampObjectData> data = object ? object->ObjectData() : nullptr;
    if (!data || !data->isLimitedEffectObject) continue;
    data->UpdateEffectState();
    // One whose period is still to come has simply not begun.
    if (data->isLimitedEffectActive || UnixTime::Now() <= data->Master().LimitedEndAt()) continue;
    // Clearing this mark makes later passes skip the object, so the clean-up below is done once.
    data->isLimitedEffectObject = false;
    if (m_room.requests.dropTimers) m_room.requests.dropTimers(data->Master().Code(), data->roomObjectID);
    if (const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox()) {
      box->Setup(0, 0);
      box->SetPopupActive(false);
      // A disabled box also drops out of GetLongestReceiveTime, so it no longer lengthens the wait
      // of an event.
      box->SetEnabled(false);
    }
  }
}

void CampObjectWork::RestoreObjectTimers() {
  const Shared<CampDTO>& camp = m_room.state.camp;
  if (!camp) return;
  for (const Ref<CampObject>& object : Placed()) {
    if (!object || !object->ObjectData()) continue;
    // Stored records are found by master code, and one that belongs to another room index is left
    // alone. Objects without a record keep their state as laid out.
    const auto found = camp->SetupObjectDictionary.find(object->ObjectData()->Master().Code());
    if (found == camp->SetupObjectDictionary.end() || !found->second) continue;
    const CampSetupObjectDTO& setup = *found->second;
    if (setup.RoomIndex != m_room.state.roomIndex) continue;
    if (const Ref<CampObjectTimeLimitReceive> limited = object->TimeLimitReceive()) {
      limited->SetCampSetupObjedtDTO(found->second);
      limited->ActivePopup();
    }
    if (setup.LevelupStatus > 0 && object->ObjectGrowth()) object->ObjectGrowth()->LevelUp(setup.RemainLevelupSec);
    // The active mark is taken as last refreshed, since nothing in this loop updates it; it has to
    // be current before this method is called.
    if (object->ObjectPresentBox() && object->ObjectData()->isLimitedEffectActive)
      object->ObjectPresentBox()->Setup(setup.RemainPopItemReceiveSec, setup.ReceivePopItemQuantity);
  }
}

}  // namespace tunora
