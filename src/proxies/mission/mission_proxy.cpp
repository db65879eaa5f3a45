#include "proxies/mission/mission_proxy.h"

#include "foundation/utils/utils.h"
#include "records/mission/mission_param_dto.h"
#include "server/vo/mission_vo.h"

namespace tunora {

void MissionProxy::RequestMissions(Action<Shared<MissionsDTO>, Shared<PanelMissionsDTO>> onFinish) {
  RequestJson<MissionsVO>("/api/missions", [=, this](Shared<MissionsVO> vo) {
    const auto missions = MakeShared<MissionsDTO>();
    missions->SetVO(vo, MasterFinder());
    const auto panels = MakeShared<PanelMissionsDTO>();
    panels->SetVO(vo->panel_missions, MasterFinder());
    for (const std::string& code : vo->acquired_reward_mission_codes) {
      missions->SetExRewardMission(code, MasterFinder());
    }

    MissionParamDTO param(MasterFinder());
    param.SetMissionEventCodes(missions->SetEventHistory(param.MissionEventCodes()));
    param.Save(MasterWriter());
    Utils::Call(onFinish, missions, panels);
  });
}

void MissionProxy::RequestReceiveMissionReward(const std::string& code, Action<Shared<MissionReceveDTO>> onFinish) {
  RequestJson<MissionReceveVO>(
      "/api/missions", CreatePutRequest().AddPayload("mission_master_code", code),
      [=](Shared<MissionReceveVO> vo) { Utils::Call(onFinish, MakeShared<MissionReceveDTO>(vo)); });
}

void MissionProxy::RequestAllReceiveMissionReward(const std::vector<std::string>& codes,
                                                  Action<Shared<MissionAllReceveDTO>> onFinish) {
  const auto request = CreatePutRequest().AddPayload("mission_master_codes", codes);
  RequestJson<MissionAllReceveVO>("/api/missions/collective_receive", request, [=](Shared<MissionAllReceveVO> vo) {
    Utils::Call(onFinish, MakeShared<MissionAllReceveDTO>(vo));
  });
}

Answer<MissionProxy::MissionLists> MissionProxy::RequestMissions() {
  Answer<MissionLists> answer;
  RequestMissions([give = answer.Setter()](Shared<MissionsDTO> missions, Shared<PanelMissionsDTO> panels) {
    give(MissionLists{std::move(missions), std::move(panels)});
  });
  return answer;
}

Answer<Shared<MissionReceveDTO>> MissionProxy::RequestReceiveMissionReward(const std::string& code) {
  Answer<Shared<MissionReceveDTO>> answer;
  RequestReceiveMissionReward(code, answer.Setter());
  return answer;
}

Answer<Shared<MissionAllReceveDTO>> MissionProxy::RequestAllReceiveMissionReward(
    const std::vector<std::string>& codes) {
  Answer<Shared<MissionAllReceveDTO>> answer;
  RequestAllReceiveMissionReward(codes, answer.Setter());
  return answer;
}

void MissionProxy::RequestPanelMissions(Action<Shared<PanelMissionsDTO>> onFinish) {
  RequestJson<PanelMissionsVO>("/api/panel_missions", [=, this](Shared<PanelMissionsVO> vo) {
    const auto panels = MakeShared<PanelMissionsDTO>();
    panels->SetVO(vo, MasterFinder());
    Utils::Call(onFinish, panels);
  });
}

Answer<Shared<PanelMissionsDTO>> MissionProxy::RequestPanelMissions() {
  Answer<Shared<PanelMissionsDTO>> answer;
  RequestPanelMissions(answer.Setter());
  return answer;
}

Answer<> MissionProxy::RequestReceivePanelMissionReward(const std::vector<std::string>& missionMasterCodes,
                                                        const std::string& sheetMasterCode) {
  auto request = CreatePutRequest().AddPayload("mission_master_codes", missionMasterCodes);
  if (!sheetMasterCode.empty()) request.AddPayload("panel_sheet_master_code", sheetMasterCode);
  Answer<> answer;
  RequestJson("/api/panel_missions/add_clear_rewards", request, answer.Setter());
  return answer;
}

}  // namespace tunora
