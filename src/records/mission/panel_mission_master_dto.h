/*
 * Read-only views of the master rows behind panel campaigns: the campaign, its sheets and their
 * cells. Sheets and cells name their parents by code, and ResolveCodes turns those codes into
 * shared pointers, so a caller can walk from a cell up to its sheet and campaign. Asset paths are
 * put together on demand from the campaign's file name.
 */
#pragma once

#include "records/mission/mission_master_dto.h"

namespace tunora {

struct PanelMemberMasterVO;
struct PanelMissionMasterVO;
struct PanelSheetMasterVO;

/// A campaign of missions, laid out as the cells of a series of sheets.
class PanelMissionMasterDTO : public MasterDTO<PanelMissionMasterVO> {
 public:
  // Ends in a slash, so that a file name can be appended directly.
  static constexpr char AssetPath[] = "contents/mission/panel_mission/";

  const std::string& FileName() const { return m_vo->file_name; }
  int PanelMissionType() const { return m_vo->panel_mission_type; }
  int OrderIndex() const { return m_vo->order_index; }
  int64_t StartAt() const { return m_vo->start_at; }
  int64_t EndAt() const { return m_vo->end_at; }
  int64_t ReceivedEndAt() const { return m_vo->received_end_at; }
  // The bundle lies beside the campaign's folder: "abc" gives
  // "contents/mission/panel_mission/abc.orvex3d".
  std::string AssetBundleName() const { return AssetPath + FileName() + ".orvex3d"; }
  // The file name serves as both folder and suffix, as in "abc/mission_logo_abc.png" below
  // AssetPath.
  std::string TitleImage() const { return AssetPath + FileName() + "/mission_logo_" + FileName() + ".png"; }
};

/// One sheet, and the reward for clearing all its cells.
class PanelSheetMasterDTO : public MasterDTO<PanelSheetMasterVO> {
 public:
  const std::string& PanelMissionMasterCode() const { return m_vo->panel_mission_master_code; }
  const Shared<PanelMissionMasterDTO>& PanelMissionMaster() const { return m_panelMissionMaster; }
  /// Its number within the campaign.
  int PanelSheetStep() const { return m_vo->panel_sheet_step; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  // The three kinds differ only in the middle of the file name; folder, step and campaign name are
  // shared through Image.
  std::string PrizeImage() const { return Image("prize"); }
  std::string AchievedTitleImage() const { return Image("anm_copy"); }
  std::string AchievedImage() const { return Image("anm_prize"); }

 private:
  // Private here, so outside code can reach it only through the base class. Until it has run, the
  // two pointers below are empty and Image has no campaign to read.
  void ResolveCodes(IMasterFinder& finder) override;
  std::string Image(const std::string& kind) const;

  Shared<PanelMissionMasterDTO> m_panelMissionMaster;
  Shared<RewardDTO> m_reward;
};

/// One cell of a sheet.
class PanelMemberMasterDTO : public MasterDTO<PanelMemberMasterVO> {
 public:
  // The codes come straight from the row, so they can be read whether or not the records they name
  // were found.
  const std::string& PanelMissionMasterCode() const { return m_vo->panel_mission_master_code; }
  const std::string& PanelSheetMasterCode() const { return m_vo->panel_sheet_master_code; }
  const std::string& MissionMasterCode() const { return m_vo->mission_master_code; }
  /// Its place on the sheet.
  int OrderIndex() const { return m_vo->order_index; }
  const Shared<PanelMissionMasterDTO>& PanelMissionMaster() const { return m_panelMissionMaster; }
  const Shared<PanelSheetMasterDTO>& PanelSheetMaster() const { return m_panelSheetMaster; }
  const Shared<MissionMasterDTO>& MissionMaster() const { return m_missionMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<PanelMissionMasterDTO> m_panelMissionMaster;
  Shared<PanelSheetMasterDTO> m_panelSheetMaster;
  Shared<MissionMasterDTO> m_missionMaster;
};

}  // namespace tunora
