#pragma once

#include "records/mission/panel_mission_master_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {

/// The state of a cell or a sheet. The "action" is the taking of its reward.
enum class PanelStatus { None, NotClear, CleardBeforeAction, CleardAfterAction };

/// The player's state of one cell.
class PanelMemberDTO {
 public:
  using PanelMemberStatus = PanelStatus;

  void SetVO(const Shared<PanelMemberVO>& vo, IMasterFinder& finder);

  const Shared<PanelMemberMasterDTO>& PanelMemberMaster() const { return m_master; }
  PanelStatus Status() const { return m_status; }
  void SetStatus(PanelStatus status) { m_status = status; }

 private:
  Shared<PanelMemberMasterDTO> m_master;
  PanelStatus m_status = PanelStatus::None;
};

/// The player's state of one sheet, with its cells in order.
class PanelSheetDTO {
 public:
  using PanelSheetStatus = PanelStatus;

  void SetVO(const Shared<PanelSheetVO>& vo, IMasterFinder& finder);

  const Shared<PanelSheetMasterDTO>& PanelSheetMaster() const { return m_master; }
  const std::vector<Shared<PanelMemberDTO>>& PanelMembers() const { return m_members; }
  PanelStatus Status() const { return m_status; }
  void SetStatus(PanelStatus status) { m_status = status; }

 private:
  Shared<PanelSheetMasterDTO> m_master;
  std::vector<Shared<PanelMemberDTO>> m_members;
  PanelStatus m_status = PanelStatus::None;
};

/// The player's state of one campaign, with its sheets in order.
class PanelMissionDTO {
 public:
  void SetVO(const Shared<PanelMissionVO>& vo, IMasterFinder& finder);

  const Shared<PanelMissionMasterDTO>& PanelMissionMaster() const { return m_master; }
  const std::vector<Shared<PanelSheetDTO>>& PanelSheets() const { return m_sheets; }
  /// When it ends for this player.
  int64_t ComebackEndAt() const { return m_endAt; }
  /// Counts cells; the sheets' own states add nothing.
  int GetStatesNumbers(PanelStatus status) const;
  int PanelReceiptPossibility() const { return GetStatesNumbers(PanelStatus::CleardBeforeAction); }

 private:
  Shared<PanelMissionMasterDTO> m_master;
  std::vector<Shared<PanelSheetDTO>> m_sheets;
  int64_t m_endAt = 0;
};

/// The campaigns that are open to the player, in order.
class PanelMissionsDTO {
 public:
  void SetVO(const Shared<PanelMissionsVO>& vo, IMasterFinder& finder);
  void SetVO(const std::vector<Shared<PanelMissionVO>>& vos, IMasterFinder& finder);

  const std::vector<Shared<PanelMissionDTO>>& PanelMissions() const { return m_missions; }
  /// Whether they are to be shown on the way to the home screen.
  bool ViewPanelMission() const { return m_viewPanelMission; }
  void SetViewPanelMission(bool view) { m_viewPanelMission = view; }
  int PanelReceiptPossibility() const;

 private:
  std::vector<Shared<PanelMissionDTO>> m_missions;
  bool m_viewPanelMission = false;
};

}  // namespace tunora
