#pragma once

#include "server/master/master_finder.h"

namespace tunora {

/// The events that the mission screen has already shown, as kept on the device.
class MissionParamDTO {
 public:
  static constexpr char MissionParamKey[] = "MissionParam";

  explicit MissionParamDTO(IMasterFinder& finder);

  /// The newest first.
  const std::vector<std::string>& MissionEventCodes() const { return m_eventCodes; }
  void SetMissionEventCodes(std::vector<std::string> codes) { m_eventCodes = std::move(codes); }
  void Save(IMasterWriter& writer) const;

 private:
  std::vector<std::string> m_eventCodes;
};

}  // namespace tunora
