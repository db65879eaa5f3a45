#pragma once

#include "foundation/async/answer.h"
#include "records/mission/missions_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Lists missions and panel missions, and claims their rewards.
class MissionProxy : public MasterUsableProxy {
 public:
  int64_t GetServerTime() const { return ServerTime(); }

  struct MissionLists {
    Shared<MissionsDTO> missions;
    Shared<PanelMissionsDTO> panelMissions;
  };
  /// An event counts as new only in the first list that has it.
  Answer<MissionLists> RequestMissions();
  Answer<Shared<MissionReceveDTO>> RequestReceiveMissionReward(const std::string& code);
  Answer<Shared<MissionAllReceveDTO>> RequestAllReceiveMissionReward(const std::vector<std::string>& codes);

  Answer<Shared<PanelMissionsDTO>> RequestPanelMissions();
  /// With a `sheetMasterCode` the sheet's own reward is claimed too.
  Answer<> RequestReceivePanelMissionReward(const std::vector<std::string>& missionMasterCodes,
                                            const std::string& sheetMasterCode);
};

}  // namespace tunora
