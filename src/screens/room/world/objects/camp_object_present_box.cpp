/*
 * Counts the items a placed object makes against the device's clock and shows a balloon over it
 * while some wait. Initialize takes the interval and limit from the level's record; Setup takes a
 * count and a time to the next item; OnUpdate adds what has come due and goes back through Setup
 * to show it. The balloon may be handed over after a count has arrived, so its callback catches up
 * with the state held by then. Emptying the box plays the balloon's burst, whose end callback
 * hides it. A time-limited object has the same kind of balloon but waits for one promised moment
 * instead of counting intervals.
 */
#include "screens/room/world/objects/camp_object_present_box.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/utils/unix_time.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"

namespace tunora {
namespace {

// These names must match the animator's own exactly. The balloon's OnUpdate compares the running
// state with STATE_TAP, and without a match the callback given to Receive would not run.
constexpr char STATE_WAIT[] = "anim_camp_gift_icon";
constexpr char STATE_MAX[] = "ani_camp_gift_max";
constexpr char STATE_TAP[] = "ani_camp_gift_icon_tap";
constexpr char TRIGGER_TAP[] = "tap";

}  // namespace

Ref<GameObject> PopupParent(const Ref<GameObject>& owner) {
  if (const Ref<GameObject> found = owner->Find("PopupIcon")) return found;
  return GameObject::Create("PopupIcon", owner);
}

DESCRIBE(CampObjectPresentBox) { FIELDS(m_PopupPosOffsets, m_ItemReceivedSprites); }
// The balloon uses these four without a null check, so they must be set before it is placed.
DESCRIBE(CampObjectReceiveItemPopup) { REQUIRED_FIELDS(m_Animator, m_PopImage, m_ContentImage, m_GiftIcon); }
DESCRIBE(CampOjbectTimeLimitReceiveItemPopup) {}
DESCRIBE(CampObjectTimeLimitReceive) { FIELDS(m_PopupPosOffsets); }

int64_t CampObjectPresentBox::NowTime() { return UnixTime::Now(); }

// Falls back to grade 1 while the object or its data is not there.
int CampObjectPresentBox::Grade() const {
  const auto object = GetComponent<CampObject>();
  return object && object->ObjectData() ? object->ObjectData()->roomObjectGrade : 1;
}

// Grades count from 1 and the list from 0. A grade beyond the list takes the first offset: with
// two offsets, grade 3 gets the one of grade 1.
Vec2 CampObjectPresentBox::PopupOffset() const {
  const int grade = Grade();
  if (grade >= 1 && grade <= std::ssize(m_PopupPosOffsets)) return m_PopupPosOffsets[grade - 1];
  return m_PopupPosOffsets.empty() ? Vec2{0, 100} : m_PopupPosOffsets.front();
}

// A growth that gives no isBusy counts as not busy.
bool CampObjectPresentBox::IsGrowthBusy() const { return m_growth.isBusy && m_growth.isBusy(); }

void CampObjectPresentBox::Initialize(Growth growth) {
  // The first growth that can tell its level is kept; a later call ignores its argument and only
  // starts again at the current level.
  if (!m_growth.level) m_growth = std::move(growth);
  Initialize(m_growth.level ? m_growth.level() - 1 : 0);
}

void CampObjectPresentBox::Initialize(int level) {
  const auto object = GetComponent<CampObject>();
  const Shared<CampObjectData> data = object ? object->ObjectData() : nullptr;
  if (!data) return;
  m_ObjectMasterCode = data->Master().Code();
  // Returning here leaves m_IsInitialize unset, so OnUpdate would count nothing even if the part
  // were enabled again.
  if (data->isLimitedEffectObject && !data->isLimitedEffectActive) {
    // Out of its period the object makes nothing.
    SetEnabled(false);
    return;
  }
  m_TimerStartTime = NowTime();
  const Vec2 offset = PopupOffset();
  const Ref<GameObject> parent = PopupParent(GetObject());
  if (m_growth.makePopup)
    m_growth.makePopup(Action<Ref<CampObjectReceiveItemPopup>>(
        Bind(this, [this, parent, offset, data, object](Ref<CampObjectReceiveItemPopup> popup) {
          if (!popup) return;
          m_Popup = popup;
          popup->PlaceOver(object ? object->PopupTouchShape() : nullptr, parent, offset,
                           data->GetRoomPopItemLevelMasterDTO());
          // The balloon's pictures may arrive after the server's count: it shows what waits by then.
          SetPopupActive(m_ReceiveWait);
          if (m_ReceiveWait) popup->ChangeState(BaseReceivePopItemQuantity == ReceivePopItemQuantity);
        })));
  m_PopMasters = data->Master().RoomPopItemLevelMasters();
  // Without a record for the level, a new box keeps a limit and an interval of 0, and OnUpdate
  // then adds nothing.
  if (level >= 0 && level < std::ssize(m_PopMasters) && m_PopMasters[level]) {
    BaseReceivePopItemQuantity = m_PopMasters[level]->KeepNum();
    BaseRemainPopItemReceiveSec = static_cast<float>(m_PopMasters[level]->PopIntervalSec());
  }
  if (m_growth.collecting) *m_growth.collecting = false;
  m_IsInitialize = true;
}

void CampObjectPresentBox::Setup(int remain_sec, int item_quantity) {
  m_IsActivation = true;
  m_RemainPopItemReceiveSec = static_cast<float>(remain_sec);
  m_TimerStartTime = NowTime();
  ReceivePopItemQuantity = item_quantity;
  // Without a growth that tells its level, only the clock and the count are taken; pictures,
  // balloon and m_ReceiveWait stay as they were.
  if (!m_growth.level) return;
  if (ReceivePopItemQuantity < 1) {
    if (m_growth.showLevelPicture) m_growth.showLevelPicture();
    m_ReceiveWait = false;
    // The balloon stays up until its burst has ended, so the hiding is left to the callback.
    if (m_Popup) m_Popup->Receive(Bind(this, [this] { SetPopupActive(false); }));
    return;
  }
  if (m_growth.showWaitingPicture) {
    // A growth that gives showWaitingPicture must give grade too, as it is called unchecked.
    const int grade = m_growth.grade();
    if (grade >= 1 && grade <= std::ssize(m_ItemReceivedSprites))
      m_growth.showWaitingPicture(m_ItemReceivedSprites[grade - 1]);
  }
  // Showing the balloon also puts it in its place, which must come before ChangeState, since that
  // fits the touch shape to the balloon's position.
  SetPopupActive(true);
  if (m_Popup) m_Popup->ChangeState(BaseReceivePopItemQuantity == ReceivePopItemQuantity);
  m_ReceiveWait = true;
}

void CampObjectPresentBox::SetRemainReceiveSec(int remain_sec) {
  m_IsActivation = true;
  m_RemainPopItemReceiveSec = static_cast<float>(remain_sec);
  m_TimerStartTime = NowTime();
}

void CampObjectPresentBox::ResetRemainTime() { m_TimerStartTime = NowTime(); }

void CampObjectPresentBox::OnUpdate() {
  BaseView::OnUpdate();
  // A busy growth holds the adding back but does not move m_TimerStartTime; LevelUpEnd starts the
  // count afresh through Setup.
  if (!m_IsActivation || !m_IsInitialize || IsGrowthBusy()) return;
  // A full box stops counting, and the check on the interval also keeps the divisions below from
  // dividing by zero.
  if (ReceivePopItemQuantity >= BaseReceivePopItemQuantity || BaseRemainPopItemReceiveSec <= 0) return;
  // The subtraction is done in whole seconds first, because a float cannot hold a present-day Unix
  // time to the second.
  const auto elapsed = static_cast<float>(NowTime() - m_TimerStartTime);
  if (elapsed < m_RemainPopItemReceiveSec) return;
  ReceivePopItemQuantity += 1;
  float over = elapsed - m_RemainPopItemReceiveSec;
  // Several items can come due at once, as after a long pause. With an interval of 60, a limit of
  // 5, 1 waiting, 20 seconds to go and 150 passed: one item makes 2, 130 seconds are over, two
  // more make 4, and Setup gets 60 - 10 = 50 seconds to the next.
  const int counted = ReceivePopItemQuantity + static_cast<int>(over / BaseRemainPopItemReceiveSec);
  ReceivePopItemQuantity = std::min(counted, BaseReceivePopItemQuantity);
  // Time beyond a full box is dropped, so Setup gets a whole interval.
  if (counted >= BaseReceivePopItemQuantity) over = 0;
  if (m_growth.camp) {
    const auto& setups = m_growth.camp->SetupObjectDictionary;
    if (const auto found = setups.find(m_ObjectMasterCode); found != setups.end() && found->second)
      found->second->ReceivePopItemQuantity = ReceivePopItemQuantity;
  }
  DispatchOptionalViewEvent(CampEvent::UpdateCollectAllItemStatus);
  Setup(static_cast<int>(BaseRemainPopItemReceiveSec - std::fmod(over, BaseRemainPopItemReceiveSec)),
        ReceivePopItemQuantity);
  // Needed when the growth tells no level, as Setup then returns before setting it.
  m_ReceiveWait = true;
}

int CampObjectPresentBox::GetMaxReceiveSec() const {
  // With an interval of 60, a limit of 5 and 2 waiting, this is 180; 30 seconds after the timer's
  // start the result is 150. During this box's collect the waiting items count as gone, giving 300
  // with no time taken off.
  const float full =
      BaseRemainPopItemReceiveSec *
      static_cast<float>(BaseReceivePopItemQuantity - (m_IsCollecting_local ? 0 : ReceivePopItemQuantity));
  if (!m_IsActivation || m_IsCollecting_local) return static_cast<int>(full);
  const int left = static_cast<int>(full - static_cast<float>(NowTime() - m_TimerStartTime));
  return left < 0 ? -1 : left;
}

void CampObjectPresentBox::SetPopupActive(bool active) {
  if (!m_Popup) return;
  m_Popup->Owner().SetActive(active);
  if (active) SetPresentBoxItemPopupTransform();
}

void CampObjectPresentBox::SetPresentBoxItemPopupTransform() {
  const auto object = GetComponent<CampObject>();
  if (!object || !m_Popup) return;
  const Vec2 offset = PopupOffset();
  const float z = CAMP_Z_LIMIT - 10;
  // A turn by 90 mirrors the offset: (30, 100) becomes (-30, 100). In other states the balloon
  // stays where it was.
  switch (object->RotateState()) {
    case CampObject::RotatePattern::ROTATE_0:
      m_Popup->GetTransform().SetLocalPosition(Vec3(offset.x, offset.y, z));
      break;
    case CampObject::RotatePattern::ROTATE_90:
      m_Popup->GetTransform().SetLocalPosition(Vec3(-offset.x, offset.y, z));
      break;
    default: break;
  }
}

void CampObjectPresentBox::LevelUpEnd() {
  const int level = m_growth.level ? m_growth.level() - 1 : 0;
  if (!m_PopMasters.empty() && level >= 0 && level < std::ssize(m_PopMasters) && m_PopMasters[level]) {
    // The new limit must be in place before Setup, which compares it with the items waiting. A box
    // full at 5 whose limit rises to 8 goes back to the ordinary bounce and counts on.
    BaseReceivePopItemQuantity = m_PopMasters[level]->KeepNum();
    BaseRemainPopItemReceiveSec = static_cast<float>(m_PopMasters[level]->PopIntervalSec());
    Setup(static_cast<int>(BaseRemainPopItemReceiveSec), ReceivePopItemQuantity);
    const int grade = Grade();
    if (m_Popup && grade >= 1 && grade <= std::ssize(m_PopupPosOffsets)) {
      const Vec2 offset = m_PopupPosOffsets[grade - 1];
      m_Popup->GetTransform().SetLocalPosition(Vec3(offset.x, offset.y, 0));
      Vec3 world = m_Popup->GetTransform().WorldPosition();
      world.z = CAMP_Z_LIMIT - 10;
      m_Popup->GetTransform().SetWorldPosition(world);
    }
  }
  m_IsBuildState = false;
}

// ---- The balloon

void CampObjectReceiveItemPopup::Initialize(const Shared<RoomPopItemLevelMasterDTO>& dto) {
  // No record leaves the pictures as they are. The two load separately, so neither may rely on the
  // other being there.
  if (!dto) return;
  LoadAssetAsync<Sprite>(dto->BalloonAssetName(),
                         [this](const Shared<Sprite>& sprite) { m_PopImage->SetSprite(sprite); });
  LoadAssetAsync<Sprite>(dto->IconAssetName(),
                         [this](const Shared<Sprite>& sprite) { m_ContentImage->SetSprite(sprite); });
}

void CampObjectReceiveItemPopup::PlaceOver(GiveTouchShape giveTouchShape, const Ref<GameObject>& parent, Vec2 offset,
                                           const Shared<RoomPopItemLevelMasterDTO>& levels) {
  m_giveTouchShape = std::move(giveTouchShape);
  // The parent comes first because the offset is relative to it. Then only the depth is replaced
  // in world space, so it does not depend on the parent's, and the touch shape comes last because
  // it reads the final position.
  Owner().SetParent(parent);
  Initialize(levels);
  GetTransform().SetLocalPosition(Vec3(offset.x, offset.y, 0));
  Vec3 world = GetTransform().WorldPosition();
  world.z = CAMP_Z_LIMIT - 10;
  GetTransform().SetWorldPosition(world);
  ChangeCollider();
}

void CampObjectReceiveItemPopup::ChangeState(bool is_max) {
  ChangeCollider();
  m_Animator->Play(is_max ? STATE_MAX : STATE_WAIT);
}

void CampObjectReceiveItemPopup::Receive(Action<> endFunc) {
  m_Animator->SetTrigger(TRIGGER_TAP);
  m_EndFunc = std::move(endFunc);
}

void CampObjectReceiveItemPopup::OnUpdate() {
  BaseView::OnUpdate();
  if (!m_EndFunc) return;
  // The state's name is checked as well as the time, since another state may already have played
  // past its end while the trigger has yet to take effect.
  if (m_Animator->StateName() == STATE_TAP && m_Animator->NormalizedTime() >= 1) {
    // The callback is taken out and cleared before it runs, so that one which calls Receive again
    // does not lose its new callback.
    const Action<> done = std::move(m_EndFunc);
    m_EndFunc = nullptr;
    done();
  }
}

void CampObjectReceiveItemPopup::ChangeCollider() {
  if (!m_giveTouchShape) return;
  const Vec3 popupAt = GetTransform().LocalPosition();
  const Vec3 childAt = m_GiftIcon->GetTransform().LocalPosition();
  // Undoes both offsets, so the shape lies at the parent's origin and not up at the balloon: a
  // balloon at (0, 100) with its icon at (0, 20) gives (0, -120).
  m_giveTouchShape(m_GiftIcon, Vec2(-popupAt.x - childAt.x, -popupAt.y - childAt.y));
}

// ---- Time-limited objects

void CampObjectTimeLimitReceive::SetUp(const Action<Action<Ref<CampOjbectTimeLimitReceiveItemPopup>>>& makePopup) {
  if (!makePopup) return;
  const auto object = GetComponent<CampObject>();
  const Shared<CampObjectData> data = object ? object->ObjectData() : nullptr;
  const Ref<GameObject> parent = PopupParent(GetObject());
  const Vec2 offset = m_PopupPosOffsets.empty() ? Vec2{0, 100} : m_PopupPosOffsets.front();
  makePopup(Action<Ref<CampOjbectTimeLimitReceiveItemPopup>>(
      Bind(this, [this, parent, offset, data, object](Ref<CampOjbectTimeLimitReceiveItemPopup> popup) {
        if (!popup) return;
        m_popup = popup;
        popup->PlaceOver(object ? object->PopupTouchShape() : nullptr, parent, offset,
                         data ? data->GetRoomPopItemLevelMasterDTO() : nullptr);
        // Shows the balloon at once if the record came first; ActivePopup does nothing until both
        // are there.
        ActivePopup();
      })));
}

void CampObjectTimeLimitReceive::SetCampSetupObjedtDTO(const Shared<CampSetupObjectDTO>& dto) {
  if (dto) m_setup = dto;
  // This starts only the watch; the balloon changes when ActivePopup runs.
  if (m_setup && m_setup->NextPopItemReceiveTime > 0) SetupReceiveCheckTimer(m_setup->NextPopItemReceiveTime);
}

void CampObjectTimeLimitReceive::ActivePopup() {
  if (!m_popup || !m_setup) return;
  const bool waiting = m_setup->ReceivePopItemQuantity > 0;
  m_popup->Owner().SetActive(waiting);
  // Shows the ordinary bounce however many wait, as there is no limit to reach here.
  if (waiting) m_popup->ChangeState(false);
}

void CampObjectTimeLimitReceive::InactivePopup() {
  if (m_popup) m_popup->Owner().SetActive(false);
}

void CampObjectTimeLimitReceive::SetupReceiveCheckTimer(int64_t date) {
  // The earlier watch has to end first, or two would run and each add an item.
  m_CheckTimer.Stop();
  m_CheckTimer = StartTask(ReceiveCheckTimer(date));
}

Task CampObjectTimeLimitReceive::ReceiveCheckTimer(int64_t date) {
  // A time already past when the record came adds nothing by itself: the record says what waits.
  if (UnixTime::Now() > date) co_return;
  while (UnixTime::Now() <= date) co_await NextFrame{};
  // Reached one second after the promised one at the earliest: for a date of 100 the wait lasts
  // through 100 and ends at 101. The item is added to the held record itself, from which
  // ActivePopup then reads it.
  if (m_setup) m_setup->ReceivePopItemQuantity += 1;
  ActivePopup();
}

}  // namespace tunora
