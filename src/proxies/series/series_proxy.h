#pragma once

#include "foundation/async/answer.h"
#include "records/series/series_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct SeriesChoiceMusicVO;
struct SeriesVO;
class EventMasterDTO;
class SeriesDTO;
class UserDTO;

/// Keeps the player's series between scenes, draws its songs, and stores the difficulties that the player chose.
class SeriesProxy : public MasterUsableProxy {
 public:
  static constexpr char MinDifficultyKey[] = "SeriesMinDifficulty";
  static constexpr char MaxDifficultyKey[] = "SerirsMaxDifficulty";
  static constexpr char SelectedSPDifficultyKey[] = "SeriesSelectedSPDifficulty";
  static constexpr int KEY_NOT_FOUND = -1;

  void OnExit() override { m_seriesDTO = nullptr; }

  Answer<Shared<tunora::SeriesDTO>> RequestSeries(const std::string& eventMasterCode, DeckDTO::CardFinder findCard,
                                                  const Shared<Parameters>& roomObjectRates);
  /// The series of a record of it, made as RequestSeries makes the server's; none without the record.
  Shared<tunora::SeriesDTO> MakeSeries(const std::string& eventMasterCode, Shared<SeriesVO> vo,
                                       DeckDTO::CardFinder findCard, const Shared<Parameters>& roomObjectRates);
  // These two need the series, and send its chosen levels. The first costs action points, a redraw gold.
  Answer<> RequestChoiceMusic(const std::string& eventMasterCode, const Shared<UserDTO>& user);
  Answer<> RequestRechoiceMusic(const std::string& eventMasterCode, const Shared<UserDTO>& user);

  const Shared<tunora::SeriesDTO>& SeriesDTO() const { return m_seriesDTO; }
  /// Whether the player is between two songs.
  bool IsIntervalSeries() const;
  void UpdateSeriesDecks(const std::vector<Shared<DeckDTO>>& decks, const Shared<Parameters>& roomObjectRates,
                         const EventMasterDTO& eventMaster);

  int LoadDifficultySetting(const std::string& key) const;
  void SaveDifficultySetting(const std::string& key, int value);
  /// Of the special match.
  MusicDifficulties GetSelectedDifficulty() const;

 private:
  ApiRequest CreateDrawRequest(const std::string& eventMasterCode) const;
  void SetDrawnSongs(const SeriesChoiceMusicVO& vo);

  Shared<tunora::SeriesDTO> m_seriesDTO;
};

}  // namespace tunora
