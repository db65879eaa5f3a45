#pragma once

#include "records/music/music_types.h"
#include "records/play/result_dto.h"
#include "records/play/rhythm_end_dto.h"

namespace tunora {

struct RhythmEndVO;
struct SeriesRhythmEndVO;
class EventMasterDTO;
class SeriesDTO;

/// The end of a series' last song, in the form of an ordinary play's end.
class SeriesRhythmEndDTO : public RhythmEndDTO {
 public:
  void SetVO(const SeriesRhythmEndVO& vo, int64_t serverTime, IMasterFinder& finder);
  static Shared<RhythmEndVO> ConvertToRhythmEndVO(const SeriesRhythmEndVO& seriesVO);

  /// Of the whole series, by ResultDTO::ComboKind.
  const std::vector<int>& SeriesTapCounts() const { return m_tapCounts; }
  /// The answer names only the last song.
  std::vector<Shared<MusicMasterDTO>> SeriesMucisMasters() const { return {MusicMaster()}; }

 private:
  std::vector<int> m_tapCounts;
};

/// The result of a series, graded against the thresholds of all its songs together.
class SeriesResultDTO : public ResultDTO {
 public:
  void SetVO(const Shared<SeriesRhythmEndDTO>& data, Shared<UserDTO> previousUserDTO,
             std::vector<Shared<CardDTO>> previousCardDTOs, GameData gameData, Shared<SeriesDTO> series,
             const std::string& eventMasterCode, IMasterFinder& finder);

  const Shared<SeriesDTO>& Series() const { return m_series; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  /// The last song, once for each place in the series.
  std::vector<Shared<MusicMasterDTO>> MusicMasters() const;

 private:
  void SetRank(const GameData& gameData, const MusicMasterDTO& musicMaster) override;
  std::vector<int> Thresholds(MusicMissionTypes missionType) const;

  Shared<SeriesDTO> m_series;
  Shared<EventMasterDTO> m_eventMaster;
};

}  // namespace tunora
