/*
 * Splits the player's missions into tab lists and event groups, and counts or tests them by
 * status. SetVO sorts the full list once and then filters it, so the partial lists inherit its
 * order and share the same MissionDTO objects. A mission marked as received therefore shows in the
 * counts of each list that holds it, but keeps its place until the list is sorted again.
 * SetEventHistory and SetExRewardMission work on the event lists, so they come after SetVO.
 */
#include "records/mission/missions_dto.h"

#include "records/event/event_master_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {
namespace {

using enum MissionDTO::MissionStatus;
using View = MissionMasterDTO::EViewType;

// Copies the pointers of the matching missions and keeps their order.
MissionList Where(const MissionList& missions, const std::function<bool(const MissionDTO&)>& test) {
  MissionList found;
  std::ranges::copy_if(missions, std::back_inserter(found), [&](const auto& mission) { return test(*mission); });
  return found;
}

MissionList InViews(const MissionList& missions, std::initializer_list<View> views) {
  return Where(missions, [&](const MissionDTO& mission) { return std::ranges::count(views, mission.ViewType()) > 0; });
}

MissionList OfEvent(const MissionList& missions, const std::string& eventCode) {
  return Where(missions, [&](const MissionDTO& mission) {
    // Event missions whose master was not found match no code.
    return mission.EventMaster() && mission.EventMaster()->Code() == eventCode;
  });
}

}  // namespace

void MissionsDTO::Sort(MissionList& missions) {
  std::ranges::stable_sort(missions, {}, [](const Shared<MissionDTO>& mission) {
    // The enum runs Challenging 1, RewardUnReceived 2, RewardReceived 3. Turning 2 into 0 puts
    // waiting rewards first, then 1, then 3.
    const int status = mission->Status() == RewardUnReceived ? 0 : static_cast<int>(mission->Status());
    // Compared from left to right, so the limit time matters only when status and order index are
    // equal. Full ties keep the server's order.
    return std::tuple(status, mission->MissionMaster()->OrderIndex(), mission->LimitTime());
  });
}

void MissionsDTO::SetVO(const Shared<MissionsVO>& vo, IMasterFinder& finder) {
  m_all.clear();
  for (const auto& mission : vo->missions) m_all.emplace_back(MakeShared<MissionDTO>())->SetVO(mission, finder);
  Sort(m_all);
  m_daily = InViews(m_all, {View::Daily});
  m_weekly = InViews(m_all, {View::Weekly});
  m_event = InViews(m_all, {View::Event});
  // The two kinds stay mixed in sorted order, not one after the other.
  m_main = InViews(m_all, {View::Normal, View::Beginner});
  m_award = InViews(m_all, {View::Award});
  GroupByEvent();
}

void MissionsDTO::GroupByEvent() {
  m_eventMasters.clear();
  std::set<std::string> codes;
  for (const auto& mission : m_event) {
    const auto& event = mission->EventMaster();
    // `second` is true only when the code is new, so an event with three missions is listed once.
    if (event && codes.insert(event->Code()).second) m_eventMasters.push_back(event);
  }
  // Events that start at the same time stay in the order in which their missions came.
  std::ranges::stable_sort(m_eventMasters, std::greater{}, [](const auto& event) { return event->StartTime(); });

  m_eventGroups.clear();
  // Has to follow the sort, so that each group has the same index as its event.
  for (const auto& event : m_eventMasters) m_eventGroups.push_back(OfEvent(m_event, event->Code()));
  MissionList strays = Where(m_event, [](const MissionDTO& mission) { return !mission.EventMaster(); });
  // Added last to keep those indices matched; there is then one group more than there are events.
  if (!strays.empty()) m_eventGroups.push_back(std::move(strays));
}

MissionList MissionsDTO::GetReceveCodes(const MissionList& missions, MissionDTO::MissionStatus status) {
  return Where(missions, [&](const MissionDTO& mission) { return mission.Status() == status; });
}

int MissionsDTO::GetStatesNumbers(const MissionList& missions, MissionDTO::MissionStatus status) {
  return static_cast<int>(GetReceveCodes(missions, status).size());
}

MissionList MissionsDTO::Receivable(const MissionList& missions) { return GetReceveCodes(missions, RewardUnReceived); }

int MissionsDTO::CountReceivable(const MissionList& missions) { return GetStatesNumbers(missions, RewardUnReceived); }

bool MissionsDTO::IsBeggnerMission() const {
  return GetStatesNumbers(InViews(m_main, {View::Beginner}), Challenging) > 0;
}

bool MissionsDTO::IsClear(const std::string& eventMasterCode) const {
  const MissionList missions = OfEvent(m_event, eventMasterCode);
  // Without the first test, an event with no missions would count as clear. Rewards that still
  // wait do not prevent it.
  return !missions.empty() && GetStatesNumbers(missions, Challenging) == 0;
}

std::vector<std::string> MissionsDTO::SetEventHistory(const std::vector<std::string>& seenCodes) {
  m_firstTimeEventCodes.clear();
  // The events run from newest to oldest, and so do the new codes. With events e3, e2, e1 and e1
  // seen, the new ones are e3 and e2, and the history is e3, e2, e1.
  for (const auto& event : m_eventMasters) {
    if (std::ranges::count(seenCodes, event->Code()) == 0) m_firstTimeEventCodes.push_back(event->Code());
  }
  std::vector<std::string> history = m_firstTimeEventCodes;
  // Seen codes are kept even when their event has no missions now.
  history.insert(history.end(), seenCodes.begin(), seenCodes.end());
  return history;
}

bool MissionsDTO::IsFirstTimeEvent(const std::string& eventMasterCode) const {
  return std::ranges::count(m_firstTimeEventCodes, eventMasterCode) > 0;
}

void MissionsDTO::SetExRewardMission(const std::string& masterCode, IMasterFinder& finder) {
  for (const auto& mission : m_event) {
    MissionMasterDTO& master = *mission->MissionMaster();
    master.CheckExtraItem(masterCode, finder);
    // An extra reward from an earlier call passes too, and its name is then added again.
    if (master.ExReward()) m_exRewardAssetNames.push_back(master.ExReward()->AssetName());
  }
}

}  // namespace tunora
