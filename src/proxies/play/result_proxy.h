#pragma once

#include "records/play/result_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class EncounterDTO;
class SeriesDTO;
class SeriesRhythmEndDTO;

/// Carries the result of the last play from the rhythm scene to the result scene.
class ResultProxy : public MasterUsableProxy {
 public:
  using Cards = std::vector<Shared<CardDTO>>;

  void SetData(Shared<RhythmEndDTO> data, const ResultDTO::GameData& gameData, Shared<UserDTO> previousUserDTO,
               Cards previousCardDTOs);
  void SetEncounterData(Shared<RhythmEndDTO> data, const ResultDTO::GameData& gameData, Shared<UserDTO> previousUserDTO,
                        Cards previousCardDTOs, Shared<EncounterDTO> previousEncounter, int encounterScore);
  /// Changes nothing without a series.
  void SetSeriesData(Shared<SeriesRhythmEndDTO> data, const ResultDTO::GameData& gameData,
                     Shared<UserDTO> previousUserDTO, Cards previousCardDTOs, Shared<SeriesDTO> series,
                     const std::string& eventMasterCode);

  /// None before the first play has ended.
  const Shared<ResultDTO>& GetResult() const { return m_result; }

 private:
  Shared<ResultDTO> m_result;
};

}  // namespace tunora
