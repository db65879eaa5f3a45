/*
 * Starts and ends plays through the server, and keeps rows in a resume table from which a play can
 * be taken up after a cut. A song is chosen first, StartApi sends the choice and receives the
 * keys, and SaveResumeData stores both. At the end the log is packed in the background and the
 * request is stored with its one-time token before it is sent. The answer goes to the result
 * proxy, then to the login record, and FinishEnd clears rows and keys. After a restart,
 * RequestKeptEnd repeats a stored end from its row.
 */
#include "proxies/play/musical_proxy.h"

#include "engine/core/json.h"
#include "engine/format/parse.h"
#include "foundation/codecs/binary_compressor.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/orvex_utils.h"
#include "proxies/play/result_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/deck/deck_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/play/music_resume_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/play/rhythm_start_dto.h"
#include "records/series/series_dto.h"
#include "records/series/series_result_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/story/story_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/api/api_loader.h"
#include "server/master/master_proxy.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

// These keys share one table with the tap logs, whose codes are numbers. A new key must not parse
// as an integer, or GetTapLogs would read its row as a tap log.
constexpr char RESUME_DATA_KEY[] = "ResumeData";
constexpr char SKILL_TIMETABLE_KEY[] = "SkillTimetable";
constexpr char END_CALL_KEY[] = "EndCall";
// An end that goes unkept could be counted twice: the restart after a cut would offer the play again. So it waits
// until it is kept, and the player, told why, may try again, or leave it for a later start, which offers the play
// again.
constexpr KeptValue END_CALL{"The end of the play", WhenNotKept::AskToTryAgain};
// A play whose rows cannot be stored cannot be taken up again after a cut, and goes on all the same.
constexpr KeptValue RESUME_ROWS{"The play's resume rows", WhenNotKept::Forgotten};
constexpr KeptValue SKILL_TIMETABLES{"The play's skill timetables", WhenNotKept::Forgotten};
/// The one song of a series that the player chooses.
constexpr int SPECIAL_MATCH_INDEX = 3;

template <class T>
Shared<T> ReadResumeRow(IMasterFinder& finder, const std::string& key) {
  // Null means that no row is stored under the key.
  const auto row = finder.FindMaster<MusicResumeMasterDTO>(key);
  return row ? row->GetVO<T>() : nullptr;
}

template <class T>
Array<Shared<T>> ShareEach(const std::vector<T>& values) {
  auto shared = Array<Shared<T>>::Empty();
  for (const T& value : values) shared.push_back(MakeShared<T>(value));
  return shared;
}

std::string EndUrl(bool isClear) { return isClear ? "/api/musics" : "/api/musics/nogame"; }

/// The end of the stored play, as it was sent, and the figures of its result page. Once it is kept the play is over
/// for the player: a restart sends it again instead of offering the song. A row kept by an older version has no body,
/// and its play is offered again.
struct EndCall {
  std::string url;
  std::string onetime_token;
  std::string body;
  /// The series as the play knew it, from which its final result counts; none outside a series.
  Shared<SeriesVO> series;
  int score = 0;
  int combo = 0;
  std::vector<int> combo_list;
  bool is_clear = false;
  bool is_full_combo = false;
  // AutoPlayMode as a number. GameData casts it back after a restart, so the values of that enum
  // must keep their meaning while rows are stored.
  int auto_play = 0;
  bool is_lost = false;
  RECORD_FIELDS(url, onetime_token, body, series, score, combo, combo_list, is_clear, is_full_combo, auto_play, is_lost)

  ResultDTO::GameData GameData() const {
    return {.Score = score,
            .Combo = combo,
            .ComboList = combo_list,
            .IsClear = is_clear,
            .IsFullCombo = is_full_combo,
            .AutoPlay = static_cast<ResultDTO::GameData::AutoPlayMode>(auto_play),
            .IsLost = is_lost};
  }
};

/// The points that an encounter's end carried, 0 for another end.
int EncounterPointOf(const std::string& body) {
  // After a restart the game that earned the points is gone, so they are read back from the stored
  // body. A body with "event_encounter_point": 120 gives 120; a missing field, a text value or a
  // body that is no object gives 0.
  const Json json = ParseJson(body);
  const auto* point = json.is_object() ? json.as_object().if_contains("event_encounter_point") : nullptr;
  return point && point->is_int64() ? static_cast<int>(point->as_int64()) : 0;
}

}  // namespace

void MusicalProxy::SetMusicMasterCode(const std::string& musicMasterCode, const std::string& eventMasterCode,
                                      int selectedOrderIndex, const std::string& enemyCgmmCode, bool usePulseGem,
                                      bool autoPlay, bool useAutoTicket, int boostQuantity,
                                      const std::string& itemMasterCode) {
  // Assigning a fresh record also resets the fields not named here, among them the story's deck
  // and court category and the series flag.
  m_choice = {.music_master_code = musicMasterCode,
              .enemy_code = enemyCgmmCode,
              .selected_order_index = selectedOrderIndex,
              .is_auto = autoPlay,
              .is_auto_ticket = useAutoTicket,
              .boost_mag = boostQuantity,
              .item_master_code = itemMasterCode,
              .event_master_code = eventMasterCode};
  m_usePulseGem = usePulseGem;
}

void MusicalProxy::SetSeriesMusicMasterCode(const std::string& musicMasterCode, const std::string& eventMasterCode,
                                            int seriesPlayIndex, int selectedOrderIndex,
                                            const std::string& enemyCgmmCode, bool usePulseGem, bool autoPlay,
                                            bool useAutoTicket, int boostQuantity) {
  // ItemMasterCode() is read before the choice is replaced, so the boost item picked earlier is
  // carried over. The two series fields have to be set after this call, which resets them.
  SetMusicMasterCode(musicMasterCode, eventMasterCode, selectedOrderIndex, enemyCgmmCode, usePulseGem, autoPlay,
                     useAutoTicket, boostQuantity, ItemMasterCode());
  m_choice.is_event_series = true;
  m_choice.series_play_index = seriesPlayIndex;
}

void MusicalProxy::SetStoryMusicMasterCode(const std::string& musicMasterCode, const StoryMasterDTO& storyMaster) {
  const auto& enemies = storyMaster.EnemyCharacterGroupMaster();
  const auto enemy = enemies ? enemies->EnemyCharacterGroupMemberMaster() : nullptr;
  // Single fields are changed here, unlike in SetMusicMasterCode, and the other choices stay as
  // they were.
  m_choice.selected_order_index = 1;
  m_choice.music_master_code = musicMasterCode;
  m_choice.deck_master_code = storyMaster.MyDeckMasterCode();
  m_choice.court_category = storyMaster.CourtCategory();
  // With an empty code, Enemy() falls back to the song's own character group.
  m_choice.enemy_code = enemy ? enemy->Code() : "";
  // An unfinished series would put its own song and deck in the story's place.
  ClearEventSeriesInfo();
}

// Leaves the event and series fields alone; ClearEventSeriesInfo resets those.
void MusicalProxy::ClearMusicMasterCode() {
  m_choice.music_master_code.clear();
  m_choice.court_category.clear();
  m_choice.enemy_code.clear();
  m_choice.deck_master_code.clear();
  m_choice.selected_order_index = 1;
}

void MusicalProxy::ClearEventSeriesInfo() {
  m_choice.is_event_series = false;
  m_choice.series_play_index = 0;
  m_choice.event_master_code.clear();
}

void MusicalProxy::PrepareResume() {
  ClearMusicMasterCode();
  // Holds the song's place until LoadResumeData replaces the whole choice.
  m_choice.music_master_code = "Resume";
}

void MusicalProxy::DeleteParadeMissonRewardData() {
  m_paradeResultMission.clear();
  m_paradeResultAllMission.clear();
}

Shared<MusicMasterDTO> MusicalProxy::MusicMaster() const {
  return MasterFinder().FindMaster<MusicMasterDTO>(MusicMasterCode());
}

Shared<DeckMasterDTO> MusicalProxy::DeckMaster() const {
  return MasterFinder().FindMaster<DeckMasterDTO>(DeckMasterCode());
}

Shared<EventMasterDTO> MusicalProxy::EventMaster() const {
  return MasterFinder().FindMaster<EventMasterDTO>(EventMasterCode());
}

// Needs a chosen song whose master exists, as does ArtistName. After PrepareResume that means
// waiting for LoadResumeData.
std::string MusicalProxy::MusicTitle() const { return MusicMaster()->MusicProfileMaster()->Title(); }

std::string MusicalProxy::ArtistName() const { return MusicMaster()->MusicProfileMaster()->ArtistName(); }

Shared<CharacterGroupMemberMasterDTO> MusicalProxy::Enemy() const {
  if (auto chosen = MasterFinder().FindMaster<CharacterGroupMemberMasterDTO>(EnemyCgmmCode())) return chosen;
  // Without a chosen enemy the group picks one at each call, so a caller that needs the same enemy
  // throughout must hold on to the result.
  const auto group = MusicMaster()->MusicProfileMaster()->CharacterGroupMaster();
  return group ? group->GetRandomCharacterGroupMemberMaster() : nullptr;
}

Shared<DeckDTO> MusicalProxy::GetDeck(const Shared<LoginDTO>& loginInfo) const {
  return loginInfo ? loginInfo->GetDeck(SelectedOrderIndex()) : nullptr;
}

Answer<> MusicalProxy::StartApi(Shared<LoginDTO> login) {
  return IsEventSeries() ? RequestSeriesRhythmStart(std::move(login)) : RequestRhythmStart(std::move(login));
}

ApiRequest MusicalProxy::CreateStartRequest(ApiRequest request) const {
  return request.AddPayload("is_pulse_gem", UsePulseGem())
      .AddPayload("is_auto", AutoPlay())
      .AddPayload("is_auto_ticket", UseAutoTicket())
      .AddPayload("boost_quantity", Magnification());
}

void MusicalProxy::OnStarted(const RhythmStartVO& answer, UserDTO& user) {
  // SaveResumeData stores these keys and SendEnd encrypts with them, so both depend on the start
  // having been answered.
  m_start = MakeShared<RhythmStartDTO>(answer.aes_iv, answer.aes_key);
  user.UpdateActionPoint(answer.current_action_point, answer.rest_action_point_recovery_seconds);
}

Answer<> MusicalProxy::RequestRhythmStart(Shared<LoginDTO> loginInfo) {
  Answer<> started;
  auto request = CreatePostRequest();
  request.AddPayload("music_master_code", MusicMasterCode()).AddPayload("deck_index", SelectedOrderIndex());
  request = CreateStartRequest(request).AddPayload("boost_item_master_code", ItemMasterCode());
  // Taken now, because the choice may have changed by the time the answer arrives.
  const bool usePulseGem = UsePulseGem();
  RequestJson<RhythmStartVO>("/api/musics", request, [=, this, give = started.Setter()](Shared<RhythmStartVO> answer) {
    OnStarted(*answer, *loginInfo->User());
    // The gem figures of the answer are applied only if the play was started with gems.
    if (usePulseGem) {
      loginInfo->User()->UpdatePulseGem(MakeShared<PulseGemUpdatedVO>(
          PulseGemUpdatedVO{answer->free_pulse_gem, answer->paid_pulse_gem, answer->monthly_billing}));
    }
    give();
  });
  return started;
}

Answer<> MusicalProxy::RequestSeriesRhythmStart(Shared<LoginDTO> loginInfo) {
  Answer<> started;
  // At play index 3 the player's song is sent; at another index, such as 1, the code is empty.
  const std::string code = SeriesPlayIndex() == SPECIAL_MATCH_INDEX ? MusicMasterCode() : "";
  const auto request = CreateStartRequest(CreatePutRequest().AddPayload("music_master_code", code));
  RequestJson<RhythmStartVO>("/api/series/start_music", request,
                             [this, loginInfo, give = started.Setter()](Shared<RhythmStartVO> answer) {
                               OnStarted(*answer, *loginInfo->User());
                               give();
                             });
  return started;
}

Answer<> MusicalProxy::RequestSeriesCancel() {
  Answer<> answer;
  RequestJson("/api/series/cancel", CreatePutRequest(), answer.Setter());
  return answer;
}

Answer<> MusicalProxy::RequestStoryGameStart(const std::string& storyMasterCode) {
  Answer<> started;
  const auto request = CreatePostRequest().AddPayload("story_master_code", storyMasterCode);
  RequestJson("/api/collections/story_game_start", request, started.Setter());
  return started;
}

Answer<> MusicalProxy::RequestStoryGameEnd(const std::string& storyMasterCode) {
  Answer<> ended;
  const auto request = CreatePutRequest().AddPayload("story_master_code", storyMasterCode);
  RequestJson("/api/collections/story_game_end", request, [this, give = ended.Setter()] {
    // The rows go once the server has answered. If the call fails they stay, and the story can
    // still be resumed.
    ResetResumeTable();
    give();
  });
  return ended;
}

Answer<> MusicalProxy::RequestRhythmContinue(Shared<UserDTO> user) {
  Answer<> paid;
  const std::string url = IsEventSeries() ? "/api/series/continue" : "/api/musics/continue";
  RequestJson<PulseGemUpdatedVO>(url, CreatePutRequest(),
                                 [user, give = paid.Setter()](Shared<PulseGemUpdatedVO> answer) {
                                   user->UpdatePulseGem(answer);
                                   give();
                                 });
  return paid;
}

// Runs on a background thread as part of SendEnd, so it should do no more than read the game data
// and the settings.
std::string MusicalProxy::CreateLog(const IMusicalGameData& gameData, const GameSettingDTO& gameSetting, int score) {
  MusicalLogVO log{.taplog = ShareEach(gameData.TapLogs()),
                   .detail = MakeShared<MusicalDetailVO>(gameData.GetDetail()),
                   .skill_events = ShareEach(gameData.CreateSkillEvents())};
  // A play ended before any tap still sends one, unjudged, at the play's score: for a series song that of the songs
  // before it.
  if (log.taplog.empty()) log.taplog.push_back(MakeShared<TapLogVO>(TapLogVO{.score = score}));
  gameSetting.SetToMusicalLog(log);
  return ToJsonText(log);
}

// Ends a play in steps: the log is built and compressed in the background, the request is put
// together around it, and KeepAndSend stores that request before it goes. Result must have the
// members total_score and log. Within this method Answer is the type of the server's answer, not
// the Answer<> that the callers return.
template <class Answer, class Result>
void MusicalProxy::SendEnd(const std::string& url, const PlayEnd& end, Result result, Action<Shared<Answer>> onAnswer,
                           Action<> onOver, Shared<SeriesVO> series) {
  const auto packLog = [gameData = end.gameData, setting = end.gameSetting, score = result.total_score] {
    return BinaryCompressor::CompressAndEncodeBase64(CreateLog(*gameData, *setting, score));
  };
  // A play that the server does not know can never be ended, so there is nothing to resume. A resumed play that it
  // does not know was ended by the end sent before the game was cut off, which the server has counted.
  const bool takesOver = end.isResumed && onOver;
  const Action<ApiFailure> onFailure = [this, takesOver, onOver](const ApiFailure& failure) {
    // Other failures leave the rows as they are, so an end that was kept can be sent at the next
    // start.
    if (!failure.IsNotFound()) return;
    if (!takesOver) return ResetResumeTable();
    FinishEnd();
    onOver();
  };
  const auto send = [=, this](std::string log) {
    // Captured values are const in this lambda, so the log is added to a copy.
    Result payload = result;
    payload.log = std::move(log);
    auto request = CreatePutRequest().SetPayload(payload).SetNotFoundAnswered(takesOver);
    // Without its key the result goes as it is, and the server's refusal ends the play.
    if (m_start) request.SetEncryptor(AesCryptography::Create(m_start.Std()));
    KeepAndSend(url, std::move(request), CreateGameData(end), series,
                [this, url, onAnswer, onFailure](const ApiRequest& kept) {
                  RequestJson<Answer>(url, kept, onAnswer, onFailure);
                });
  };
  OrvexUtils::PerformOnBgThread(packLog, Bind(this, send));
}

// Stored before the end goes, so that a restart sends the same call.
void MusicalProxy::KeepAndSend(const std::string& url, ApiRequest request, const ResultDTO::GameData& gameData,
                               Shared<SeriesVO> series, Action<const ApiRequest&> send) {
  // An end is kept only beside rows that belong to this play. With none stored, or with those of
  // an earlier play, the call goes out at once.
  if (!m_areRowsThisPlays || !HasResumeData()) return send(request);
  // The end that went before the game was cut off, sent again as the same call: the server answers it as it did,
  // with the play counted once, or counts it now if it never came.
  if (const auto sent = ReadResumeRow<EndCall>(MasterFinder(), END_CALL_KEY); sent && sent->url == url) {
    // Taken over only for the same address. If the play was cleared before the cut and is failed
    // now, the addresses are /api/musics and /api/musics/nogame, and the new end keeps its own
    // token.
    request.SetOnetimeToken(sent->onetime_token);
  }
  // Filled after the token may have been replaced, so the row and the call carry the same one. The
  // body has to be the text before encryption: RequestKeptEnd sets an encryptor for it again, and
  // EncounterPointOf parses it as JSON.
  const EndCall kept{.url = url,
                     .onetime_token = request.OnetimeToken(),
                     .body = request.Body(),
                     .series = std::move(series),
                     .score = gameData.Score,
                     .combo = gameData.Combo,
                     .combo_list = gameData.ComboList,
                     .is_clear = gameData.IsClear,
                     .is_full_combo = gameData.IsFullCombo,
                     .auto_play = static_cast<int>(gameData.AutoPlay),
                     .is_lost = gameData.IsLost};
  // Sending is handed over as the step after storing. It holds copies of the call and the request,
  // since this method may have returned by then.
  MakeShared<MusicResumeMasterDTO>()->UpdateVO(END_CALL, END_CALL_KEY, kept, MasterWriter(),
                                               [send, request] { send(request); });
}

bool MusicalProxy::HasKeptEnd() const {
  const auto kept = ReadResumeRow<EndCall>(MasterFinder(), END_CALL_KEY);
  return kept && !kept->body.empty();
}

// Null both when no end is kept and when the kept one was outside a series.
Shared<SeriesVO> MusicalProxy::KeptSeries() const {
  const auto kept = ReadResumeRow<EndCall>(MasterFinder(), END_CALL_KEY);
  return kept ? kept->series : nullptr;
}

// Repeats the stored end after a restart, when the game that produced it is gone. HasKeptEnd must
// be true, as the row is used without a test. LoadResumeData must have run before, because the
// keys, the series flag and the deck index come from it. The caller learns whether to show a
// result, go on with the series, or go on without a result.
Answer<MusicalProxy::KeptEndLeads> MusicalProxy::RequestKeptEnd(Shared<LoginDTO> loginInfo, Ref<ResultProxy> results,
                                                                Shared<SeriesDTO> series,
                                                                Shared<EncounterDTO> encounter) {
  Answer<KeptEndLeads> ended;
  const auto kept = ReadResumeRow<EndCall>(MasterFinder(), END_CALL_KEY);
  const ResultDTO::GameData gameData = kept->GameData();
  // Carries no game data and no game settings. The figures reach the apply methods through
  // gameData, so those must not read end.gameData.
  const PlayEnd end{
      .isClear = kept->is_clear, .loginInfo = std::move(loginInfo), .resultProxy = results, .isResumed = true};
  auto request = CreatePutRequest()
                     .SetBody(kept->body)
                     .SetOnetimeToken(kept->onetime_token)
                     .SetNotFoundAnswered(true)
                     .SetRefusalFinal(true);
  if (m_start) request.SetEncryptor(AesCryptography::Create(m_start.Std()));
  // The server no longer keeps the answer of the end that it counted: the play is let go, with nothing counted again.
  // An end that the server turns down is never counted, however often it goes: it is let go too, and the root leads
  // to the title. A call that got no answer stays for the next start.
  const Action<ApiFailure> onFailure = [this, give = ended.Setter()](const ApiFailure& failure) {
    // A refusal is tested first and gives the caller no value; only an end that was not found
    // leads on without a result.
    if (failure.IsRefusal()) return FinishEnd();
    if (!failure.IsNotFound()) return;
    FinishEnd();
    give(KeptEndLeads::WithoutResult);
  };
  if (IsEventSeries()) {
    RequestJson<SeriesRhythmEndVO>(
        kept->url, request,
        [=, this, give = ended.Setter()](Shared<SeriesRhythmEndVO> answer) {
          // The server sends result cards with the last song of a series. After an earlier song
          // they are missing, nothing is applied, and the caller gets SeriesRest.
          const bool isFinished = answer->finish_series_results && answer->finish_series_results->cards.IsPresent();
          if (isFinished && series) ApplySeriesResult(end, gameData, answer, series);
          FinishEnd();
          if (!isFinished) {
            give(KeptEndLeads::SeriesRest);
          } else {
            give(series ? KeptEndLeads::Result : KeptEndLeads::WithoutResult);
          }
        },
        onFailure);
    return ended;
  }
  const int encounterPoint = EncounterPointOf(kept->body);
  RequestJson<RhythmEndVO>(
      kept->url, request,
      [=, this, give = ended.Setter()](Shared<RhythmEndVO> answer) {
        // A status above 0 marks an answer that counted for the encounter. Without it, or without
        // a known encounter, the end is shown as an ordinary one.
        if (encounter && answer->event_encounter_result && answer->event_encounter_result->encounting_status > 0) {
          ApplyEncounterResult(end, gameData, answer, *encounter, encounterPoint);
        } else {
          ApplyResult(end, gameData, answer);
        }
        FinishEnd();
        give(KeptEndLeads::Result);
      },
      onFailure);
  return ended;
}

// With the flag down, KeepAndSend and SaveSkillTimetables store nothing until SaveResumeData or
// LoadResumeData raises it again.
void MusicalProxy::FinishEnd() {
  ResetResumeTable();
  m_start = nullptr;
  m_areRowsThisPlays = false;
}

// Gives true once a result is set, and false when a resumed play turns out to have been ended
// already. The end is captured by value, as the answer arrives after this method has returned.
Answer<bool> MusicalProxy::RequestRhythmEnd(const PlayEnd& end) {
  Answer<bool> ended;
  SendEnd<RhythmEndVO>(
      EndUrl(end.isClear), end, end.gameData->GetResult(),
      [this, end, give = ended.Setter()](Shared<RhythmEndVO> answer) {
        ApplyResult(end, CreateGameData(end), answer);
        FinishEnd();
        give(true);
      },
      [give = ended.Setter()] { give(false); });
  return ended;
}

Answer<bool> MusicalProxy::RequestEncounterRhythmEnd(const PlayEnd& end, Shared<EncounterDTO> encounter) {
  Answer<bool> ended;
  // Built once, so the points shown on the result page are the ones that were sent.
  const MusicalEncounterResultVO result = end.gameData->GetEncounterResult();
  SendEnd<RhythmEndVO>(
      EndUrl(end.isClear), end, result,
      [=, this, give = ended.Setter()](Shared<RhythmEndVO> answer) {
        if (answer->event_encounter_result && answer->event_encounter_result->encounting_status > 0) {
          ApplyEncounterResult(end, CreateGameData(end), answer, *encounter, result.event_encounter_point);
        } else {
          ApplyResult(end, CreateGameData(end), answer);
        }
        FinishEnd();
        give(true);
      },
      [give = ended.Setter()] { give(false); });
  return ended;
}

// Here the value tells whether the series is finished: false after an earlier song, true once the
// final result is set.
Answer<bool> MusicalProxy::RequestSeriesRhythmEnd(const PlayEnd& end, Shared<SeriesDTO> series) {
  Answer<bool> ended;
  const std::string url = end.isClear ? "/api/series/finish_music" : "/api/series/nogame";
  SendEnd<SeriesRhythmEndVO>(
      url, end, end.gameData->GetSeriesResult(),
      [=, this, give = ended.Setter()](Shared<SeriesRhythmEndVO> answer) {
        const bool isFinished = answer->finish_series_results && answer->finish_series_results->cards.IsPresent();
        if (isFinished) ApplySeriesResult(end, CreateGameData(end), answer, series);
        FinishEnd();
        give(isFinished);
      },
      {}, series ? series->VO() : nullptr);
  return ended;
}

ResultDTO::GameData MusicalProxy::CreateGameData(const PlayEnd& end) const {
  // The two flags come from the current choice, which must therefore stay unchanged until the end
  // has been answered.
  return end.gameData->CreateResultGameData(end.isClear, AutoPlay(), UseAutoTicket());
}

Shared<RhythmEndDTO> MusicalProxy::CreateRhythmEnd(Shared<RhythmEndVO> answer) const {
  auto rhythmEnd = MakeShared<RhythmEndDTO>();
  rhythmEnd->SetVO(std::move(answer), ServerTime(), MasterFinder());
  return rhythmEnd;
}

std::vector<Shared<CardDTO>> MusicalProxy::CopyDeckCards(const Shared<LoginDTO>& loginInfo) const {
  // Without a deck at the chosen index the list of cards is built from no ids. The login itself
  // must be present.
  const auto deck = GetDeck(loginInfo);
  return loginInfo->CopyCards(deck ? deck->CardIds() : std::vector<int64_t>(), MasterFinder());
}

// In all three, the result takes its copies before the login record changes: its pages count up from them.
void MusicalProxy::ApplyResult(const PlayEnd& end, const ResultDTO::GameData& gameData, Shared<RhythmEndVO> answer) {
  const auto rhythmEnd = CreateRhythmEnd(std::move(answer));
  end.resultProxy->SetData(rhythmEnd, gameData, end.loginInfo->CopyUserDTO(MasterFinder()),
                           CopyDeckCards(end.loginInfo));
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  // An ordinary end fills these, while encounter and series ends leave them alone. They stay until
  // DeleteParadeMissonRewardData or the next ordinary end.
  m_paradeResultMission = rhythmEnd->ResultMission();
  m_paradeResultAllMission = rhythmEnd->ResultAllMission();
}

void MusicalProxy::ApplyEncounterResult(const PlayEnd& end, const ResultDTO::GameData& gameData,
                                        Shared<RhythmEndVO> answer, EncounterDTO& encounter, int score) {
  // The answer is copied and not moved, as it is in ApplyResult, because the encounter's new state
  // is read from it below.
  const auto rhythmEnd = CreateRhythmEnd(answer);
  // Cloned before the update at the end, so that the result page can start from the encounter as
  // it was before this play.
  const auto previous = MakeShared<EncounterDTO>(encounter.CloneVO(), ServerTime(), MasterFinder());
  end.resultProxy->SetEncounterData(rhythmEnd, gameData, end.loginInfo->CopyUserDTO(MasterFinder()),
                                    CopyDeckCards(end.loginInfo), previous, score);
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  // Uses event_encounter_result without a test; both callers check it first.
  encounter.UpdateEncounterDTO(answer->event_encounter_result->encounter_info, ServerTime(), MasterFinder());
}

void MusicalProxy::ApplySeriesResult(const PlayEnd& end, const ResultDTO::GameData& gameData,
                                     Shared<SeriesRhythmEndVO> answer, const Shared<SeriesDTO>& series) {
  const auto rhythmEnd = MakeShared<SeriesRhythmEndDTO>();
  rhythmEnd->SetVO(*answer, ServerTime(), MasterFinder());
  std::vector<int64_t> cardIds;
  // The last song of the answer selects the decks, so its list of songs must not be empty.
  for (const auto& deck : series->GetResultDecks(rhythmEnd->SeriesMucisMasters().back())) {
    std::ranges::copy(deck->CardIds(), std::back_inserter(cardIds));
  }
  end.resultProxy->SetSeriesData(rhythmEnd, gameData, end.loginInfo->CopyUserDTO(MasterFinder()),
                                 end.loginInfo->CopyCards(cardIds, MasterFinder()), series, EventMasterCode());
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  // Has to come after SetSeriesData, which is given the event's code; cleared earlier, that code
  // would be empty.
  ClearEventSeriesInfo();
}

bool MusicalProxy::HasResumeData() const {
  // Only the main row counts. Tap logs or a kept end without it do not make a play resumable.
  return MasterFinder().FindMaster<MusicResumeMasterDTO>(RESUME_DATA_KEY) != nullptr;
}

bool MusicalProxy::IsSeriesResume() const {
  // Reads the stored row and not the current choice, so it can be asked before LoadResumeData, as
  // can StoredEventMasterCode.
  const auto stored = ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  return stored && stored->is_event_series;
}

std::string MusicalProxy::StoredEventMasterCode() const {
  const auto stored = ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  return stored ? stored->event_master_code : "";
}

// Call it after the start has been answered, since an ordinary play is stored with its keys; a
// story is stored without them. The old table is dropped before the new row is written. If either
// step reports false, the rows do not count as this play's, and neither its end nor its skill
// timetables are added to them.
void MusicalProxy::SaveResumeData(const std::string& storyMasterCode) {
  // A copy, so that the keys and the story code go into the row but not into the current choice.
  ResumeData data = m_choice;
  data.story_master_code = storyMasterCode;
  if (storyMasterCode.empty() && m_start) {
    data.aes_iv = m_start->AesIv();
    data.aes_key = m_start->AesKey();
  } else if (storyMasterCode.empty()) {
    Debug::LogError("Failed to SaveResumeData");
  }
  // What stays of an earlier play's rows is not this play's: its end is neither kept with them nor sent as theirs.
  m_areRowsThisPlays = Masters().DropMasterTable<MusicResumeMasterDTO>(RESUME_ROWS) &&
                       MakeShared<MusicResumeMasterDTO>()->UpdateVO(RESUME_ROWS, RESUME_DATA_KEY, data, MasterWriter());
}

std::string MusicalProxy::LoadResumeData() {
  // HasResumeData must be true, as the row is used without a test.
  m_choice = *ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  m_areRowsThisPlays = true;
  // Each exchange empties the field it reads, which leaves the keys in m_start alone. The story
  // code goes to the caller, where an empty one means an ordinary play.
  const std::string iv = std::exchange(m_choice.aes_iv, "");
  const std::string key = std::exchange(m_choice.aes_key, "");
  const std::string storyMasterCode = std::exchange(m_choice.story_master_code, "");
  // Both parts are needed; if one is empty, m_start is left as it was.
  if (!iv.empty() && !key.empty()) m_start = MakeShared<RhythmStartDTO>(iv, key);
  return storyMasterCode;
}

// Rows that stay are sent again at the next start, as the same call, and answered as they were.
void MusicalProxy::ResetResumeTable() {
  static constexpr KeptValue ROWS_GONE{"The end of the play's resume rows", WhenNotKept::Forgotten};
  Masters().DropMasterTable<MusicResumeMasterDTO>(ROWS_GONE);
}

void MusicalProxy::SaveSkillTimetables(const SkillTimetablesVO& skillTimetables) {
  // Written beside the rows of another play, the timetables would be read as that play's on a
  // resume.
  if (!m_areRowsThisPlays) return;
  MakeShared<MusicResumeMasterDTO>()->UpdateVO(SKILL_TIMETABLES, SKILL_TIMETABLE_KEY, skillTimetables, MasterWriter());
}

Shared<SkillTimetablesVO> MusicalProxy::GetSkillTimetables() const {
  return ReadResumeRow<SkillTimetablesVO>(MasterFinder(), SKILL_TIMETABLE_KEY);
}

std::vector<TapLogVO> MusicalProxy::GetTapLogs() const {
  // Sorts by the number and not by the text of the code: rows "10", "2" and "1" come out as 1, 2,
  // 10, where text order would put "10" before "2".
  std::map<int, TapLogVO> byNumber;
  for (const auto& row : MasterFinder().FindAllMasters<MusicResumeMasterDTO>()) {
    // Rows with a named key, such as ResumeData, do not parse and are passed over. A row with a
    // numeric code must hold a tap log, since its value is used without a test.
    if (const auto number = ParseInt(row->Code())) byNumber[*number] = *row->GetVO<TapLogVO>();
  }
  std::vector<TapLogVO> logs;
  for (const auto& [number, log] : byNumber) logs.push_back(log);
  return logs;
}

}  // namespace tunora
