/*
 * Turns the server's nested campaigns, sheets and cells into records that pair the player's state
 * with its master. Each SetVO looks up its own master and then has CreateSorted build and order
 * its children, down to the cells. Counting runs back up: cells are summed for each campaign, then
 * over all campaigns.
 */
#include "records/mission/panel_missions_dto.h"

#include "server/vo/mission_vo.h"

namespace tunora {
namespace {

/// A record for each JSON record, in ascending order of `key`.
template <class T, class VO>
std::vector<Shared<T>> CreateSorted(const std::vector<Shared<VO>>& vos, IMasterFinder& finder, auto key) {
  std::vector<Shared<T>> records;
  // SetVO must run before the sort, because the keys are read from the masters it looks up.
  for (const Shared<VO>& vo : vos) records.emplace_back(MakeShared<T>())->SetVO(vo, finder);
  // Stable, so equal keys keep the order the server sent: 3, 1, 3 becomes 1, 3, 3 with the two 3s
  // unswapped.
  std::ranges::stable_sort(records, {}, key);
  return records;
}

}  // namespace

void PanelMemberDTO::SetVO(const Shared<PanelMemberVO>& vo, IMasterFinder& finder) {
  m_master = finder.FindMaster<PanelMemberMasterDTO>(vo->panel_member_master_code);
  // The number is the state's position in PanelStatus, so 2 means CleardBeforeAction; reordering
  // the enum would change the meaning of server data.
  m_status = static_cast<PanelStatus>(vo->panel_status);
}

void PanelSheetDTO::SetVO(const Shared<PanelSheetVO>& vo, IMasterFinder& finder) {
  m_master = finder.FindMaster<PanelSheetMasterDTO>(vo->panel_sheet_master_code);
  // Replaces any earlier cells. Every cell's master must be found, as the sort key reads through
  // it.
  m_members = CreateSorted<PanelMemberDTO>(vo->panels, finder,
                                           [](const auto& cell) { return cell->PanelMemberMaster()->OrderIndex(); });
  m_status = static_cast<PanelStatus>(vo->status);
}

void PanelMissionDTO::SetVO(const Shared<PanelMissionVO>& vo, IMasterFinder& finder) {
  m_master = finder.FindMaster<PanelMissionMasterDTO>(vo->panel_mission_master_code);
  m_sheets = CreateSorted<PanelSheetDTO>(vo->panel_sheets, finder,
                                         [](const auto& sheet) { return sheet->PanelSheetMaster()->PanelSheetStep(); });
  m_endAt = vo->end_at;
}

int PanelMissionDTO::GetStatesNumbers(PanelStatus status) const {
  int count = 0;
  for (const auto& sheet : m_sheets) {
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& cell : sheet->PanelMembers()) count += cell->Status() == status;
  }
  return count;
}

void PanelMissionsDTO::SetVO(const Shared<PanelMissionsVO>& vo, IMasterFinder& finder) {
  SetVO(vo->panel_missions, finder);
  m_viewPanelMission = vo->view_panel_mission;
}

// Replaces the campaigns but leaves the view flag as it was; the other overload sets both.
void PanelMissionsDTO::SetVO(const std::vector<Shared<PanelMissionVO>>& vos, IMasterFinder& finder) {
  m_missions = CreateSorted<PanelMissionDTO>(
      vos, finder, [](const auto& mission) { return mission->PanelMissionMaster()->OrderIndex(); });
}

int PanelMissionsDTO::PanelReceiptPossibility() const {
  int count = 0;
  for (const auto& mission : m_missions) count += mission->PanelReceiptPossibility();
  return count;
}

}  // namespace tunora
