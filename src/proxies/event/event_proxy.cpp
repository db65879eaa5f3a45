/*
 * Finds the events that are running by server time, remembers one as the chosen event, and keeps
 * two kinds of stored record: the information pages already shown, and the co-op progress last
 * seen. SetEventData or CheckForceTransition makes the choice, which the display-state methods
 * need, as they read its type and code without a null check. Co-op levels and stages can be worked
 * out from a point total or read back as last stored.
 */
#include "proxies/event/event_proxy.h"

#include "engine/format/parse.h"
#include "records/coop/event_coop_master_dto.h"

namespace tunora {
namespace {

using Types = EventMasterDTO::Types;

constexpr char COOP_STATE_KEY[] = "EventCoopStateInfo";
constexpr KeptValue COOP_STATE{"The co-op event's state"};
constexpr KeptValue DISPLAY_STATE{"An event's display state"};

/// The events whose information pages have been shown.
struct DispStateInfo {
  std::vector<std::string> code_list;
  RECORD_FIELDS(code_list)
};

// The numbers are kept as text. A field that is empty or does not parse falls back in its getter:
// 0 for points, 1 for level and stage.
struct EventCoopStateInfo {
  std::string m_ownPoint;
  std::string m_allPoint;
  std::string m_level;
  std::string m_stage;
  RECORD_FIELDS(m_ownPoint, m_allPoint, m_level, m_stage)
};

/// A missing or damaged record reads as a new one.
template <class Record>
Record ReadStored(const std::string& text) {
  try {
    return FromJsonText<Record>(text);
  } catch (const std::exception&) {
    return {};
  }
}

EventCoopStateInfo CoopStateOf(const EventProxy& proxy) {
  return ReadStored<EventCoopStateInfo>(proxy.GetPersistentUserDefault(COOP_STATE_KEY));
}

Shared<EventMasterDTO> FirstOf(const EventProxy::Events& events) { return events.empty() ? nullptr : events.front(); }

}  // namespace

void EventProxy::SetEventData(const std::string& code) {
  if (!code.empty()) m_eventMasterData = MasterFinder().FindMaster<EventMasterDTO>(code);
}

// An event in its result period counts as well as a running one. The first match becomes the
// chosen event; without a match the earlier choice stays.
bool EventProxy::CheckForceTransition() {
  for (const auto& event :
       MasterFinder().FindMasters<EventMasterDTO>("event_type", std::to_string(static_cast<int>(Types::COOP)))) {
    if (!event->InPeriod(ServerTime()) && !event->InResultPeriod(ServerTime())) continue;
    m_eventMasterData = event;
    return true;
  }
  return false;
}

const EventProxy::Events& EventProxy::CurrentEventMasters() {
  const int64_t now = ServerTime();
  // Stores the new time and compares the old one in a single step, so the list is rebuilt only
  // when the server time has changed: two calls at 500 search once, and a call at 501 searches
  // again. The returned reference is to this list, so its contents may change on a later call.
  if (std::exchange(m_GotEventMastersServerTime, now) != now) {
    m_CurrentEventMasters = MasterFinder().FindAllMasters<EventMasterDTO>();
    std::erase_if(m_CurrentEventMasters, [now](const auto& event) { return !event->InPeriod(now); });
  }
  return m_CurrentEventMasters;
}

Shared<EventMasterDTO> EventProxy::GetCurrentEventMaster() { return FirstOf(CurrentEventMasters()); }

EventProxy::Events EventProxy::GetCurrentEventMastersByType(Types type) {
  // Works on a copy, since filtering the shared list would spoil it for later calls within the
  // same second.
  Events events = CurrentEventMasters();
  std::erase_if(events, [type](const auto& event) { return event->EventType() != type; });
  return events;
}

Shared<EventMasterDTO> EventProxy::GetCurrentEventMasterByType(Types type) {
  return FirstOf(GetCurrentEventMastersByType(type));
}

EventProxy::Events EventProxy::GetSpecialEventMasters(Events events) {
  std::erase_if(events, [](const auto& event) {
    return std::ranges::count(EventMasterDTO::SpecialEventTypes, event->EventType()) == 0;
  });
  return events;
}

Shared<EventMasterDTO> EventProxy::GetSpecialEventMaster(const Events& events) {
  return FirstOf(GetSpecialEventMasters(events));
}

Shared<EventMasterDTO> EventProxy::GetSpecialEventMaster(bool useAdditionalTime) const {
  const DateTime now = DateTime::LocalFromUnix(ServerTime());
  for (const auto& event : MasterFinder().FindAllMastersNoTimeLimit<EventMasterDTO>()) {
    const DateTime end = event->EndTime().AddMinutes(useAdditionalTime ? AdditionalMinutes : 0);
    // Both bounds are strict, so an event does not match at its exact start or end. With the extra
    // time, an event ending at 12:00 matches until 12:00 plus AdditionalMinutes.
    if (event->EventType() == Types::SPECIAL && event->StartTime() < now && now < end) return event;
  }
  return nullptr;
}

Shared<EventDetailMasterDTO> EventProxy::GetEventDetailMaster(const std::string& code) const {
  const DateTime now = DateTime::LocalFromUnix(ServerTime());
  for (const auto& detail : MasterFinder().FindMasters<EventDetailMasterDTO>("event_master_code", code)) {
    if (detail->StartTime() < now && now < detail->EndTime()) return detail;
  }
  return nullptr;
}

// Types other than ITEM and POINT share one record, so their codes stand in the same list.
std::string EventProxy::GetDispStateEventKey() const {
  if (m_eventMasterData->EventType() == Types::ITEM) return "DispStateItemEventInfo";
  return m_eventMasterData->EventType() == Types::POINT ? "DispStatePointEventInfo" : "DispStateSpecialEventInfo";
}

bool EventProxy::IsDispEventInfo() const {
  const auto state = ReadStored<DispStateInfo>(GetWritableMaster(GetDispStateEventKey()));
  return std::ranges::count(state.code_list, m_eventMasterData->Code()) > 0;
}

void EventProxy::SaveDispStateInfo() {
  auto state = ReadStored<DispStateInfo>(GetWritableMaster(GetDispStateEventKey()));
  // Codes of unknown or ended events are dropped at each save, which keeps the record from
  // growing. This comes before the chosen code is added, so that code is stored even if its own
  // event is out of period.
  std::erase_if(state.code_list, [this](const std::string& code) {
    const auto event = MasterFinder().FindMaster<EventMasterDTO>(code);
    return !event || !event->InPeriod(ServerTime());
  });
  const std::string code = m_eventMasterData->Code();
  if (std::ranges::count(state.code_list, code) == 0) state.code_list.push_back(code);
  SaveWritableClass(DISPLAY_STATE, GetDispStateEventKey(), state);
}

std::vector<Shared<EventCoopLevelMasterDTO>> EventProxy::CoopLevelsAt(int64_t totalPoint) const {
  auto levels = MasterFinder().FindAllMasters<EventCoopLevelMasterDTO>();
  // A level belongs to an event only through its stage, so the stage is looked up to compare the
  // event code. Without a chosen event, the levels of all events stay in.
  std::erase_if(levels, [&](const auto& level) {
    if (!m_eventMasterData) return false;
    const auto stage = MasterFinder().FindMaster<EventCoopMasterDTO>(level->EventCoopMasterCode());
    return !stage || stage->EventMasterCode() != m_eventMasterData->Code();
  });
  std::vector<Shared<EventCoopLevelMasterDTO>> holding;
  std::ranges::copy_if(levels, std::back_inserter(holding),
                       [&](const auto& level) { return level->Contains(totalPoint); });
  // With ranges 0 to 99 and 100 to 199, a total of 150 finds the second. Below the first range, or
  // in a gap, the result is empty. The test for no levels also guards the dereference of
  // max_element's result.
  if (!holding.empty() || levels.empty()) return holding;
  // A total past the end of the last range has gone beyond the last level, and stays at it.
  const auto last = std::ranges::max_element(levels, {}, &EventCoopLevelMasterDTO::PointMax);
  if (totalPoint > (*last)->PointMax()) holding.push_back(*last);
  return holding;
}

int EventProxy::GetEventCoopLevel(int64_t totalPoint) const {
  const auto levels = CoopLevelsAt(totalPoint);
  return levels.empty() ? -1 : levels.front()->Level();
}

int EventProxy::GetEventCoopStage(int64_t totalPoint) const {
  for (const auto& level : CoopLevelsAt(totalPoint)) {
    // A missing stage can occur here only when no event is chosen; otherwise CoopLevelsAt has
    // already left such levels out.
    if (const auto stage = MasterFinder().FindMaster<EventCoopMasterDTO>(level->EventCoopMasterCode()))
      return stage->OrderIndex();
  }
  return -1;
}

std::vector<Shared<EventCoopPointRewardMasterDTO>> EventProxy::GetEventCoopPointRewardMasters(const std::string& code,
                                                                                              int64_t current,
                                                                                              int64_t previous) const {
  auto rewards = MasterFinder().FindMasters<EventCoopPointRewardMasterDTO>("event_master_code", code);
  // Keeps rewards above previous and up to current: going from 100 to 300 leaves out the one at
  // 100 and includes the one at 300. Passing this current as the next previous thus repeats no
  // reward.
  std::erase_if(rewards,
                [=](const auto& reward) { return reward->ReachPoint() <= previous || reward->ReachPoint() > current; });
  return rewards;
}

void EventProxy::SetEventCoopPoint(int64_t all, int64_t own, int level, int stage) {
  // The fields are filled in order, own points before all points, which is the reverse of the
  // parameters.
  const EventCoopStateInfo state{std::to_string(own), std::to_string(all), std::to_string(level),
                                 std::to_string(stage)};
  SetPersistentUserDefault(COOP_STATE, COOP_STATE_KEY, ToJsonText(state));
}

int64_t EventProxy::GetEventCoopAllPoint() const { return ParseInt64(CoopStateOf(*this).m_allPoint).value_or(0); }

int64_t EventProxy::GetEventCoopOwnPoint() const { return ParseInt64(CoopStateOf(*this).m_ownPoint).value_or(0); }

// Reads the stored level, with 1 when there is none, whereas the overload with a point total works
// from the master data and gives -1.
int EventProxy::GetEventCoopLevel() const { return ParseInt(CoopStateOf(*this).m_level).value_or(1); }

int EventProxy::GetEventCoopStage() const { return ParseInt(CoopStateOf(*this).m_stage).value_or(1); }

}  // namespace tunora
