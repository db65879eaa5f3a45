/*
 * Adds up the items waiting on the placed objects and drives the collect-all button from that sum.
 * Setup counts the records once and starts a countdown for each producing object outside the room
 * shown; OnUpdate then advances those countdowns every frame. A countdown that ends writes its new
 * count into the shared camp record and raises an event, but leaves the button's own number alone:
 * that number changes only when Setup runs again.
 */
#include "screens/room/menus/camp_item_receive_button.h"

#include "engine/text/text.h"
#include "foundation/utils/unix_time.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_object_data.h"

namespace tunora {

DESCRIBE(CampItemReceiveButton) {
  REQUIRED_FIELDS(m_Contents, m_PresentNum, m_Badges);
  ACTIONS(ReceiveAllItem);
}

CampItemReceiveButton::StateCheckTimer::StateCheckTimer(std::string masterCode, int delay, int interval, int quantity,
                                                        int keepNum)
    : m_StartTime(UnixTime::Now()),
      m_MasterCode(std::move(masterCode)),
      m_DelayTime(delay),
      m_WaitTimeSpan(interval),
      m_Quantity(quantity),
      m_KeepNum(keepNum) {}

// The timer stays in the dictionary and goes on counting; the camp's record keeps its old count
// until the next tick writes the new one.
void CampItemReceiveButton::StateCheckTimer::Reset() {
  m_DelayTime = m_WaitTimeSpan;
  m_StartTime = UnixTime::Now();
  m_Quantity = 0;
}

void CampItemReceiveButton::StateCheckTimer::UpdateState(const Shared<CampDTO>& camp, const Action<>& completion) {
  const int64_t now = UnixTime::Now();
  // The wait must be exceeded, not just reached: with a delay of 10 started at 100, a clock of 110
  // still waits and 111 fires.
  if (m_DelayTime - (now - m_StartTime) >= 0) return;
  m_DelayTime = m_WaitTimeSpan;
  // The new interval starts from now, so time beyond the wait is dropped. A gap three intervals
  // long still yields one item.
  m_StartTime = now;
  // At the cap the count stands still, yet the record is written and `completion` called at every
  // interval all the same.
  if (m_Quantity < m_KeepNum) ++m_Quantity;
  if (camp) {
    if (const auto found = camp->SetupObjectDictionary.find(m_MasterCode);
        found != camp->SetupObjectDictionary.end() && found->second)
      found->second->ReceivePopItemQuantity = m_Quantity;
  }
  if (completion) completion();
}

void CampItemReceiveButton::Setup(Shared<CampDTO> camp, int roomIndex,
                                  const std::vector<Shared<CampSetupObjectDTO>>& records,
                                  const std::function<Shared<CampObjectData>(const std::string&)>& recordOf) {
  m_camp = std::move(camp);
  int total = 0;
  int full = 0;
  for (const Shared<CampSetupObjectDTO>& record : records) {
    if (!record || record->LevelupStatus == 1) continue;
    // Time-limited objects hand out their rewards on their own.
    if (record->RoomObjectMaster && record->RoomObjectMaster->CurrentRoomObjectTermMaster()) continue;
    // Counted before the checks below, so an object without capacity data adds to the total shown
    // but nothing to `full`.
    total += record->ReceivePopItemQuantity;
    if (record->RoomObjectMasterCode.empty()) continue;
    const Shared<CampObjectData> data = recordOf(record->RoomObjectMasterCode);
    if (!data || data->Master().RoomPopItemLevelMasters().empty()) continue;
    // Levels start at 1 and the list at 0. With five entries, level 0 reads the first and level 9
    // the last.
    const int level =
        std::clamp(data->roomObjectLevel, 1, static_cast<int>(data->Master().RoomPopItemLevelMasters().size()));
    const Shared<RoomPopItemLevelMasterDTO>& pop = data->Master().RoomPopItemLevelMasters()[level - 1];
    if (!pop) continue;
    full += pop->KeepNum();
    // Keyed by the object's number as text, the same key that RemoveTimerDictionary builds.
    if (record->RoomIndex != roomIndex) AddTimerDictionary(std::to_string(data->roomObjectID), *record, *pop);
  }
  SetShowState(total > 0);
  // Badges and number keep their old values while the button is hidden. The timers added above run
  // on regardless.
  if (total == 0) return;
  // Exactly one badge shows: 7 waiting of 10 lights the first, 10 of 10 the second.
  m_Badges[0]->SetActive(total != full);
  m_Badges[1]->SetActive(total == full);
  m_PresentNum->SetText(std::to_string(total));
}

void CampItemReceiveButton::AddTimerDictionary(const std::string& id, const CampSetupObjectDTO& record,
                                               const RoomPopItemLevelMasterDTO& pop) {
  // A running timer wins over fresh values, so repeated Setup calls don't restart its wait. New
  // values for an object need RemoveTimerDictionary first.
  if (m_TimerDictionary.contains(id)) return;
  m_TimerDictionary.emplace(id, StateCheckTimer(record.RoomObjectMasterCode, record.RemainPopItemReceiveSec,
                                                pop.PopIntervalSec(), record.ReceivePopItemQuantity, pop.KeepNum()));
}

void CampItemReceiveButton::RemoveTimerDictionary(int objectId) { m_TimerDictionary.erase(std::to_string(objectId)); }

void CampItemReceiveButton::OnUpdate() {
  BasePage::OnUpdate();
  const Action<> update = Bind(this, &CampItemReceiveButton::ContentsUpdate);
  for (auto& [id, timer] : m_TimerDictionary) timer.UpdateState(m_camp, update);
}

void CampItemReceiveButton::ContentsUpdate() { DispatchViewEvent(CampEvent::UpdateCollectAllItemStatus); }

void CampItemReceiveButton::ReceiveAllItem() {
  // The event goes out before the timers are zeroed, and the button hides at once without waiting
  // for a result.
  DispatchViewEvent(CampEvent::CollectAllItems);
  for (auto& [id, timer] : m_TimerDictionary) timer.Reset();
  SetShowState(false);
}

void CampItemReceiveButton::SetShowState(bool show) { m_Contents->SetActive(show); }

}  // namespace tunora
