/*
 * Resolves the codes in sheet and cell rows into shared records through the finder, and builds a
 * sheet's image paths from its campaign's file name and its own step.
 */
#include "records/mission/panel_mission_master_dto.h"

#include "engine/format/format.h"

namespace tunora {

void PanelSheetMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_panelMissionMaster = finder.FindMaster<PanelMissionMasterDTO>(PanelMissionMasterCode());
  m_reward = RewardOfRow(*m_vo, finder);
}

std::string PanelSheetMasterDTO::Image(const std::string& kind) const {
  // The campaign must be resolved first. File name "abc", kind "prize" and step 2 give
  // "contents/mission/panel_mission/abc/mission_prize_2_abc.png".
  return PanelMissionMasterDTO::AssetPath +
         Format("{0}/mission_{1}_{2}_{0}.png", m_panelMissionMaster->FileName(), kind, PanelSheetStep());
}

void PanelMemberMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_panelMissionMaster = finder.FindMaster<PanelMissionMasterDTO>(PanelMissionMasterCode());
  m_panelSheetMaster = finder.FindMaster<PanelSheetMasterDTO>(PanelSheetMasterCode());
  m_missionMaster = finder.FindMaster<MissionMasterDTO>(MissionMasterCode());
}

}  // namespace tunora
