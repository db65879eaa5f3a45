/*
 * Carries mission progress, received rewards and panel state. Panels form a tree: a panel mission
 * owns a list of sheets, and a sheet owns a list of panels. The records identify their master rows
 * by code, so texts and rewards are looked up there and only the changing state is held here.
 */
#pragma once

#include "engine/core/record.h"

// Missions and mission panels.

namespace tunora {

// The lists below name these types before they are defined.
struct MissionVO;
struct PanelMemberVO;
struct PanelMissionVO;
struct PanelSheetVO;

struct MissionsVO {
  Array<Shared<MissionVO>> missions;
  Array<Shared<PanelMissionVO>> panel_missions;
  Array<std::string> acquired_reward_mission_codes;
  RECORD_FIELDS(missions, panel_missions, acquired_reward_mission_codes)
};

struct MissionVO {
  std::string mission_master_code;
  std::string target_music_profile_master_code;
  int complete_count = 0;
  int64_t limit_time = 0;
  int status = 0;
  // An int although its name reads like a yes-or-no flag, so it starts at 0, not false.
  int has_target_music = 0;
  RECORD_FIELDS(mission_master_code, target_music_profile_master_code, complete_count, limit_time, status,
                has_target_music)
};

struct MissionReceveVO {
  bool is_received = false;
  RECORD_FIELDS(is_received)
};

// Lists the codes that were not received, so an empty list means none was reported as left over.
struct MissionAllReceveVO {
  Array<std::string> unreceived_mission_master_codes;
  RECORD_FIELDS(unreceived_mission_master_codes)
};

struct ReceivedMissionVO {
  Array<std::string> result_music;
  Array<std::string> clear_mission;
  RECORD_FIELDS(result_music, clear_mission)
};

// Sends the same PanelMissionVO elements as MissionsVO, with a separate flag for the view. The
// flag starts as false, and filling the list does not change it.
struct PanelMissionsVO {
  bool view_panel_mission = false;
  Array<Shared<PanelMissionVO>> panel_missions;
  RECORD_FIELDS(view_panel_mission, panel_missions)
};

struct PanelMissionVO {
  std::string panel_mission_master_code;
  int64_t end_at = 0;
  Array<Shared<PanelSheetVO>> panel_sheets;
  RECORD_FIELDS(panel_mission_master_code, end_at, panel_sheets)
};

struct PanelSheetVO {
  std::string panel_sheet_master_code;
  int status = 0;
  Array<Shared<PanelMemberVO>> panels;
  RECORD_FIELDS(panel_sheet_master_code, status, panels)
};

struct PanelMemberVO {
  std::string panel_member_master_code;
  int panel_status = 0;
  RECORD_FIELDS(panel_member_master_code, panel_status)
};

}  // namespace tunora
