/*
 * Sends the mission requests and turns their replies into DTOs, which reach the caller through an
 * Answer. The class keeps no list of its own, so each call goes to the server again. Only the full
 * listing also writes to storage, to remember which mission events have been listed.
 */
#include "proxies/mission/mission_proxy.h"

#include "records/mission/mission_param_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {

Answer<MissionProxy::MissionLists> MissionProxy::RequestMissions() {
  Answer<MissionLists> answer;
  RequestJson<MissionsVO>("/api/missions", [this, give = answer.Setter()](Shared<MissionsVO> vo) {
    const auto missions = MakeShared<MissionsDTO>();
    missions->SetVO(vo, MasterFinder());
    const auto panels = MakeShared<PanelMissionsDTO>();
    panels->SetVO(vo->panel_missions, MasterFinder());
    for (const std::string& code : vo->acquired_reward_mission_codes) {
      missions->SetExRewardMission(code, MasterFinder());
    }

    MissionParamDTO param(MasterFinder());
    // The codes saved by an earlier listing go in and the codes to save now come out. Saving them
    // is what stops an event from counting as new again in the next list.
    param.SetMissionEventCodes(missions->SetEventHistory(param.MissionEventCodes()));
    param.Save(MasterWriter());
    give(MissionLists{missions, panels});
  });
  return answer;
}

Answer<Shared<MissionReceveDTO>> MissionProxy::RequestReceiveMissionReward(const std::string& code) {
  Answer<Shared<MissionReceveDTO>> answer;
  // Shares its path with the listing and differs by being a PUT with a code.
  RequestJson<MissionReceveVO>(
      "/api/missions", CreatePutRequest().AddPayload("mission_master_code", code),
      [give = answer.Setter()](Shared<MissionReceveVO> vo) { give(MakeShared<MissionReceveDTO>(vo)); });
  return answer;
}

Answer<Shared<MissionAllReceveDTO>> MissionProxy::RequestAllReceiveMissionReward(
    const std::vector<std::string>& codes) {
  Answer<Shared<MissionAllReceveDTO>> answer;
  const auto request = CreatePutRequest().AddPayload("mission_master_codes", codes);
  RequestJson<MissionAllReceveVO>(
      "/api/missions/collective_receive", request,
      [give = answer.Setter()](Shared<MissionAllReceveVO> vo) { give(MakeShared<MissionAllReceveDTO>(vo)); });
  return answer;
}

Answer<Shared<PanelMissionsDTO>> MissionProxy::RequestPanelMissions() {
  Answer<Shared<PanelMissionsDTO>> answer;
  RequestJson<PanelMissionsVO>("/api/panel_missions", [this, give = answer.Setter()](Shared<PanelMissionsVO> vo) {
    const auto panels = MakeShared<PanelMissionsDTO>();
    panels->SetVO(vo, MasterFinder());
    give(panels);
  });
  return answer;
}

Answer<> MissionProxy::RequestReceivePanelMissionReward(const std::vector<std::string>& missionMasterCodes,
                                                        const std::string& sheetMasterCode) {
  auto request = CreatePutRequest().AddPayload("mission_master_codes", missionMasterCodes);
  // An empty code leaves the field out altogether: codes {a, b} with no sheet send just
  // mission_master_codes.
  if (!sheetMasterCode.empty()) request.AddPayload("panel_sheet_master_code", sheetMasterCode);
  Answer<> answer;
  RequestJson("/api/panel_missions/add_clear_rewards", request, answer.Setter());
  return answer;
}

}  // namespace tunora
