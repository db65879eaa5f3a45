#pragma once

#include "records/play/result_dto.h"
#include "server/vo/play_vo.h"

namespace tunora {

/// What the play proxy needs to know of a finished play. The first three are called on a worker.
class IMusicalGameData {
 public:
  virtual ~IMusicalGameData() = default;

  virtual std::vector<TapLogVO> TapLogs() const = 0;
  virtual MusicalDetailVO GetDetail() const = 0;
  virtual std::vector<MusicalSkillEventVO> CreateSkillEvents() const = 0;

  virtual MusicalResultVO GetResult() const = 0;
  virtual MusicalEncounterResultVO GetEncounterResult() const = 0;
  virtual MusicalSeriesResultVO GetSeriesResult() const = 0;
  virtual ResultDTO::GameData CreateResultGameData(bool isClear, bool isAuto, bool useAutoTicket) const = 0;
};

}  // namespace tunora
