/*
 * Fills the result object that fits the play just ended, plain, encounter or series, and keeps it
 * as the one current result. A setter that runs to its end replaces what an earlier play left, so
 * GetResult gives the latest result that was set.
 */
#include "proxies/play/result_proxy.h"

#include "records/encounter/encounter_result_dto.h"
#include "records/series/series_result_dto.h"

namespace tunora {

void ResultProxy::SetData(Shared<RhythmEndDTO> data, const ResultDTO::GameData& gameData,
                          Shared<UserDTO> previousUserDTO, Cards previousCardDTOs) {
  const auto result = MakeShared<ResultDTO>();
  result->SetVO(std::move(data), std::move(previousUserDTO), std::move(previousCardDTOs), gameData, MasterFinder());
  // Assigned only after SetVO has filled it, so GetResult never gives a half-filled result.
  m_result = result;
}

void ResultProxy::SetEncounterData(Shared<RhythmEndDTO> data, const ResultDTO::GameData& gameData,
                                   Shared<UserDTO> previousUserDTO, Cards previousCardDTOs,
                                   Shared<EncounterDTO> previousEncounter, int encounterScore) {
  const auto result = MakeShared<EncounterResultDTO>();
  result->SetVO(std::move(data), std::move(previousUserDTO), std::move(previousCardDTOs), gameData,
                {std::move(previousEncounter), encounterScore}, MasterFinder());
  m_result = result;
}

void ResultProxy::SetSeriesData(Shared<SeriesRhythmEndDTO> data, const ResultDTO::GameData& gameData,
                                Shared<UserDTO> previousUserDTO, Cards previousCardDTOs, Shared<SeriesDTO> series,
                                const std::string& eventMasterCode) {
  // Returning here leaves m_result as it was: the result of an earlier play, or none.
  if (!series) return;
  const auto result = MakeShared<SeriesResultDTO>();
  result->SetVO(data, std::move(previousUserDTO), std::move(previousCardDTOs), gameData, std::move(series),
                eventMasterCode, MasterFinder());
  m_result = result;
}

}  // namespace tunora
