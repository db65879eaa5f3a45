#pragma once

#include "engine/core/task.h"
#include "foundation/async/answer.h"
#include "proxies/play/musical_game_data_source.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct RhythmEndVO;
struct RhythmStartVO;
struct SeriesRhythmEndVO;
struct SeriesVO;
struct SkillTimetablesVO;
struct TapLogVO;
class CharacterGroupMemberMasterDTO;
class DeckDTO;
class DeckMasterDTO;
class EncounterDTO;
class EventMasterDTO;
class GameSettingDTO;
class LoginDTO;
class ParadeMissonRewardDTO;
class ResultProxy;
class RhythmStartDTO;
class SeriesDTO;
class StoryMasterDTO;

/// One rhythm play: what was chosen for it, its start and end on the server, and the rows from which it is resumed
/// when the application was cut off.
class MusicalProxy : public MasterUsableProxy {
 public:
  /// What the three kinds of end have in common.
  struct PlayEnd {
    bool isClear = false;
    Shared<IMusicalGameData> gameData;
    Shared<LoginDTO> loginInfo;
    Ref<ResultProxy> resultProxy;
    Shared<GameSettingDTO> gameSetting;
    /// Taken up again from its stored rows after the game was cut off.
    bool isResumed = false;
  };

  void OnExit() override { ClearMusicMasterCode(); }

  // The choice.
  void SetMusicMasterCode(const std::string& musicMasterCode, const std::string& eventMasterCode,
                          int selectedOrderIndex, const std::string& enemyCgmmCode, bool usePulseGem, bool autoPlay,
                          bool useAutoTicket, int boostQuantity, const std::string& itemMasterCode);
  void SetSeriesMusicMasterCode(const std::string& musicMasterCode, const std::string& eventMasterCode,
                                int seriesPlayIndex, int selectedOrderIndex, const std::string& enemyCgmmCode,
                                bool usePulseGem, bool autoPlay, bool useAutoTicket, int boostQuantity);
  void SetStoryMusicMasterCode(const std::string& musicMasterCode, const StoryMasterDTO& storyMaster);
  void ClearMusicMasterCode();
  void ClearEventSeriesInfo();
  /// Before changing to the rhythm scene to go on with the stored play.
  void PrepareResume();

  const std::string& MusicMasterCode() const { return m_choice.music_master_code; }
  /// "" for the song's own court.
  const std::string& CourtCategory() const { return m_choice.court_category; }
  const std::string& EnemyCgmmCode() const { return m_choice.enemy_code; }
  /// The fixed deck of a story's play.
  const std::string& DeckMasterCode() const { return m_choice.deck_master_code; }
  /// The player's deck, from 1.
  int SelectedOrderIndex() const { return m_choice.selected_order_index; }
  bool AutoPlay() const { return m_choice.is_auto; }
  void SetAutoPlay(bool value) { m_choice.is_auto = value; }
  bool UseAutoTicket() const { return m_choice.is_auto_ticket; }
  void SetUseAutoTicket(bool value) { m_choice.is_auto_ticket = value; }
  bool UsePulseGem() const { return m_usePulseGem; }
  int Magnification() const { return m_choice.boost_mag; }
  const std::string& ItemMasterCode() const { return m_choice.item_master_code; }
  bool IsEventSeries() const { return m_choice.is_event_series; }
  int SeriesPlayIndex() const { return m_choice.series_play_index; }
  const std::string& EventMasterCode() const { return m_choice.event_master_code; }

  Shared<MusicMasterDTO> MusicMaster() const;
  Shared<DeckMasterDTO> DeckMaster() const;
  Shared<EventMasterDTO> EventMaster() const;
  std::string MusicTitle() const;
  std::string ArtistName() const;
  /// Without a chosen opponent, every call draws one from the song's group.
  Shared<CharacterGroupMemberMasterDTO> Enemy() const;
  Shared<DeckDTO> GetDeck(const Shared<LoginDTO>& loginInfo) const;

  // Answered once the answer is applied. After a failure they wait on, for the retry. The starts send the present
  // choice.
  /// The series' start or a single song's, as the choice is.
  Answer<> StartApi(Shared<LoginDTO> login);
  Answer<> RequestRhythmStart(Shared<LoginDTO> loginInfo);
  Answer<> RequestSeriesRhythmStart(Shared<LoginDTO> loginInfo);
  /// Whether the server gave the play's result. A resumed play's end goes as the end sent before the game was cut off,
  /// if there was one, and has that end's answer; it finds the play over without a result only when the server no
  /// longer has that answer, and the stored rows are then let go with nothing counted again.
  Answer<bool> RequestRhythmEnd(const PlayEnd& end);
  /// The same, and brings `encounter` up to date.
  Answer<bool> RequestEncounterRhythmEnd(const PlayEnd& end, Shared<EncounterDTO> encounter);
  /// Whether that was the last song of the series.
  Answer<bool> RequestSeriesRhythmEnd(const PlayEnd& end, Shared<SeriesDTO> series);
  /// Where the end of a stored play, sent again, leads.
  enum class KeptEndLeads {
    Result,
    /// The rest before the series' next song.
    SeriesRest,
    /// The server no longer keeps the answer of the end that it counted, or a series' final result cannot be counted
    /// without the run, so the result is not shown.
    WithoutResult,
  };
  /// Whether the stored play's end was kept before it went: its score is final, so the play is not offered again.
  bool HasKeptEnd() const;
  /// The series as the play of the kept end knew it, none outside a series.
  Shared<SeriesVO> KeptSeries() const;
  /// After LoadResumeData, sends the kept end again as the same call, which the server answers as it answered the end
  /// cut off, or counts now if that never came, and hands the result to `results` (a series' final result needs
  /// `series`, an encounter's `encounter`). The stored rows are let go once it is answered.
  Answer<KeptEndLeads> RequestKeptEnd(Shared<LoginDTO> loginInfo, Ref<ResultProxy> results, Shared<SeriesDTO> series,
                                      Shared<EncounterDTO> encounter);
  Answer<> RequestStoryGameStart(const std::string& storyMasterCode);
  Answer<> RequestStoryGameEnd(const std::string& storyMasterCode);
  /// Pays premium currency to go on with a play that was lost.
  Answer<> RequestRhythmContinue(Shared<UserDTO> user);
  /// Gives the interrupted series run up on the server.
  Answer<> RequestSeriesCancel();

  static std::string CreateLog(const IMusicalGameData& gameData, const GameSettingDTO& gameSetting, int score);

  // The parade missions that the last play completed.
  const std::vector<Shared<ParadeMissonRewardDTO>>& ParadeResultMission() const { return m_paradeResultMission; }
  const std::vector<Shared<ParadeMissonRewardDTO>>& ParadeResultAllMission() const { return m_paradeResultAllMission; }
  void DeleteParadeMissonRewardData();

  // Resuming. The play itself adds a MusicResumeMasterDTO for each judged note, under the codes "1", "2" and so on.
  bool HasResumeData() const;
  bool IsSeriesResume() const;
  /// The event of the stored play, "" for none.
  std::string StoredEventMasterCode() const;
  /// Empties the table first, so it must come before SaveSkillTimetables.
  void SaveResumeData(const std::string& storyMasterCode);
  /// Restores the choice and the key, and gives the code of the story that the play belongs to, if any.
  std::string LoadResumeData();
  void ResetResumeTable();
  void SaveSkillTimetables(const SkillTimetablesVO& skillTimetables);
  Shared<SkillTimetablesVO> GetSkillTimetables() const;
  std::vector<TapLogVO> GetTapLogs() const;

 private:
  struct ResumeData {
    std::string music_master_code;
    std::string court_category;
    std::string enemy_code;
    std::string deck_master_code;
    std::string story_master_code;
    std::string aes_key;
    std::string aes_iv;
    int selected_order_index = 1;
    bool is_auto = false;
    bool is_auto_ticket = false;
    int boost_mag = 0;
    std::string item_master_code;
    bool is_event_series = false;
    int series_play_index = 0;
    std::string event_master_code;
    RECORD_FIELDS(music_master_code, court_category, enemy_code, deck_master_code, story_master_code, aes_key, aes_iv,
                  selected_order_index, is_auto, is_auto_ticket, boost_mag, item_master_code, is_event_series,
                  series_play_index, event_master_code)
  };

  ApiRequest CreateStartRequest(ApiRequest request) const;
  void OnStarted(const RhythmStartVO& answer, UserDTO& user);
  template <class Answer, class Result>
  void SendEnd(const std::string& url, const PlayEnd& end, Result result, Action<Shared<Answer>> onAnswer,
               Action<> onOver = {}, Shared<SeriesVO> series = nullptr);
  /// Keeps the end with the play's rows, then hands it to `send`. Where the storage takes no write, the player is told
  /// and may try again.
  void KeepAndSend(const std::string& url, ApiRequest request, const ResultDTO::GameData& gameData,
                   Shared<SeriesVO> series, Action<const ApiRequest&> send);
  void FinishEnd();
  ResultDTO::GameData CreateGameData(const PlayEnd& end) const;
  Shared<RhythmEndDTO> CreateRhythmEnd(Shared<RhythmEndVO> answer) const;
  std::vector<Shared<CardDTO>> CopyDeckCards(const Shared<LoginDTO>& loginInfo) const;
  void ApplyResult(const PlayEnd& end, const ResultDTO::GameData& gameData, Shared<RhythmEndVO> answer);
  void ApplyEncounterResult(const PlayEnd& end, const ResultDTO::GameData& gameData, Shared<RhythmEndVO> answer,
                            EncounterDTO& encounter, int score);
  void ApplySeriesResult(const PlayEnd& end, const ResultDTO::GameData& gameData, Shared<SeriesRhythmEndVO> answer,
                         const Shared<SeriesDTO>& series);

  /// Its story and its key are filled in only in the stored copy.
  ResumeData m_choice;
  bool m_usePulseGem = false;
  /// The stored rows are those of this play: they were stored as it began, or it was taken up again from them.
  bool m_areRowsThisPlays = false;
  /// None while no play is running.
  Shared<RhythmStartDTO> m_start;
  std::vector<Shared<ParadeMissonRewardDTO>> m_paradeResultMission;
  std::vector<Shared<ParadeMissonRewardDTO>> m_paradeResultAllMission;
};

}  // namespace tunora
