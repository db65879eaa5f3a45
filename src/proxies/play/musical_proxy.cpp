#include "proxies/play/musical_proxy.h"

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
#include "server/master/master_proxy.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

constexpr char RESUME_DATA_KEY[] = "ResumeData";
constexpr char SKILL_TIMETABLE_KEY[] = "SkillTimetable";
constexpr char END_CALL_KEY[] = "EndCall";
/// The one song of a series that the player chooses.
constexpr int SPECIAL_MATCH_INDEX = 3;

template <class T>
Shared<T> ReadResumeRow(IMasterFinder& finder, const std::string& key) {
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

/// The end of the stored play, as it was sent.
struct EndCall {
  std::string url;
  std::string onetime_token;
  RECORD_FIELDS(url, onetime_token)
};

}  // namespace

void MusicalProxy::SetMusicMasterCode(const std::string& musicMasterCode, const std::string& eventMasterCode,
                                      int selectedOrderIndex, const std::string& enemyCgmmCode, bool usePulseGem,
                                      bool autoPlay, bool useAutoTicket, int boostQuantity,
                                      const std::string& itemMasterCode) {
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
  SetMusicMasterCode(musicMasterCode, eventMasterCode, selectedOrderIndex, enemyCgmmCode, usePulseGem, autoPlay,
                     useAutoTicket, boostQuantity, ItemMasterCode());
  m_choice.is_event_series = true;
  m_choice.series_play_index = seriesPlayIndex;
}

void MusicalProxy::SetStoryMusicMasterCode(const std::string& musicMasterCode, const StoryMasterDTO& storyMaster) {
  const auto& enemies = storyMaster.EnemyCharacterGroupMaster();
  const auto enemy = enemies ? enemies->EnemyCharacterGroupMemberMaster() : nullptr;
  m_choice.selected_order_index = 1;
  m_choice.music_master_code = musicMasterCode;
  m_choice.deck_master_code = storyMaster.MyDeckMasterCode();
  m_choice.court_category = storyMaster.CourtCategory();
  m_choice.enemy_code = enemy ? enemy->Code() : "";
  // An unfinished series would put its own song and deck in the story's place.
  ClearEventSeriesInfo();
}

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

std::string MusicalProxy::MusicTitle() const { return MusicMaster()->MusicProfileMaster()->Title(); }

std::string MusicalProxy::ArtistName() const { return MusicMaster()->MusicProfileMaster()->ArtistName(); }

Shared<CharacterGroupMemberMasterDTO> MusicalProxy::Enemy() const {
  if (auto chosen = MasterFinder().FindMaster<CharacterGroupMemberMasterDTO>(EnemyCgmmCode())) return chosen;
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
  m_start = MakeShared<RhythmStartDTO>(answer.aes_iv, answer.aes_key);
  user.UpdateActionPoint(answer.current_action_point, answer.rest_action_point_recovery_seconds);
}

Answer<> MusicalProxy::RequestRhythmStart(Shared<LoginDTO> loginInfo) {
  Answer<> started;
  auto request = CreatePostRequest();
  request.AddPayload("music_master_code", MusicMasterCode()).AddPayload("deck_index", SelectedOrderIndex());
  request = CreateStartRequest(request).AddPayload("boost_item_master_code", ItemMasterCode());
  const bool usePulseGem = UsePulseGem();
  RequestJson<RhythmStartVO>("/api/musics", request, [=, this, give = started.Setter()](Shared<RhythmStartVO> answer) {
    OnStarted(*answer, *loginInfo->User());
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

std::string MusicalProxy::CreateLog(const IMusicalGameData& gameData, const GameSettingDTO& gameSetting) {
  MusicalLogVO log{.taplog = ShareEach(gameData.TapLogs()),
                   .detail = MakeShared<MusicalDetailVO>(gameData.GetDetail()),
                   .skill_events = ShareEach(gameData.CreateSkillEvents())};
  if (log.taplog.empty()) log.taplog.push_back(MakeShared<TapLogVO>());
  gameSetting.SetToMusicalLog(log);
  return ToJsonText(log);
}

template <class Answer, class Result>
void MusicalProxy::SendEnd(const std::string& url, const PlayEnd& end, Result result, Action<Shared<Answer>> onAnswer,
                           Action<> onOver) {
  const auto packLog = [gameData = end.gameData, setting = end.gameSetting] {
    return BinaryCompressor::CompressAndEncodeBase64(CreateLog(*gameData, *setting));
  };
  // A play that the server does not know can never be ended, so there is nothing to resume. A resumed play that it
  // does not know was ended by the end sent before the game was cut off, which the server has counted.
  const bool takesOver = end.isResumed && onOver;
  const Action<bool> onFailure = [this, takesOver, onOver](bool isNotFound) {
    if (!isNotFound) return;
    if (!takesOver) return ResetResumeTable();
    FinishEnd();
    onOver();
  };
  const auto send = [=, this](std::string log) {
    Result payload = result;
    payload.log = std::move(log);
    auto request = CreatePutRequest().SetPayload(payload).SetNotFoundAnswered(takesOver);
    // Without its key the result goes as it is, and the server's refusal ends the play.
    if (m_start) request.SetEncryptor(AesCryptography::Create(m_start.Std()));
    KeepEndCall(url, request);
    RequestJson<Answer>(url, request, onAnswer, onFailure);
  };
  OrvexUtils::PerformOnBgThread(packLog, Bind(this, send));
}

void MusicalProxy::KeepEndCall(const std::string& url, ApiRequest& request) {
  if (!HasResumeData()) return;
  // The end that went before the game was cut off, sent again as the same call: the server answers it as it did,
  // with the play counted once, or counts it now if it never came.
  if (const auto sent = ReadResumeRow<EndCall>(MasterFinder(), END_CALL_KEY); sent && sent->url == url) {
    request.SetOnetimeToken(sent->onetime_token);
  }
  MakeShared<MusicResumeMasterDTO>()->UpdateVO(END_CALL_KEY, EndCall{url, request.OnetimeToken()}, MasterWriter());
}

void MusicalProxy::FinishEnd() {
  ResetResumeTable();
  m_start = nullptr;
}

Answer<bool> MusicalProxy::RequestRhythmEnd(const PlayEnd& end) {
  Answer<bool> ended;
  SendEnd<RhythmEndVO>(
      EndUrl(end.isClear), end, end.gameData->GetResult(),
      [this, end, give = ended.Setter()](Shared<RhythmEndVO> answer) {
        ApplyResult(end, answer);
        FinishEnd();
        give(true);
      },
      [give = ended.Setter()] { give(false); });
  return ended;
}

Answer<bool> MusicalProxy::RequestEncounterRhythmEnd(const PlayEnd& end, Shared<EncounterDTO> encounter) {
  Answer<bool> ended;
  const MusicalEncounterResultVO result = end.gameData->GetEncounterResult();
  SendEnd<RhythmEndVO>(
      EndUrl(end.isClear), end, result,
      [=, this, give = ended.Setter()](Shared<RhythmEndVO> answer) {
        if (answer->event_encounter_result && answer->event_encounter_result->encounting_status > 0) {
          ApplyEncounterResult(end, answer, *encounter, result.event_encounter_point);
        } else {
          ApplyResult(end, answer);
        }
        FinishEnd();
        give(true);
      },
      [give = ended.Setter()] { give(false); });
  return ended;
}

Answer<bool> MusicalProxy::RequestSeriesRhythmEnd(const PlayEnd& end, Shared<SeriesDTO> series) {
  Answer<bool> ended;
  const std::string url = end.isClear ? "/api/series/finish_music" : "/api/series/nogame";
  SendEnd<SeriesRhythmEndVO>(
      url, end, end.gameData->GetSeriesResult(), [=, this, give = ended.Setter()](Shared<SeriesRhythmEndVO> answer) {
        const bool isFinished = answer->finish_series_results && answer->finish_series_results->cards.IsPresent();
        if (isFinished) ApplySeriesResult(end, answer, series);
        FinishEnd();
        give(isFinished);
      });
  return ended;
}

ResultDTO::GameData MusicalProxy::CreateGameData(const PlayEnd& end) const {
  return end.gameData->CreateResultGameData(end.isClear, AutoPlay(), UseAutoTicket());
}

Shared<RhythmEndDTO> MusicalProxy::CreateRhythmEnd(Shared<RhythmEndVO> answer) const {
  auto rhythmEnd = MakeShared<RhythmEndDTO>();
  rhythmEnd->SetVO(std::move(answer), ServerTime(), MasterFinder());
  return rhythmEnd;
}

std::vector<Shared<CardDTO>> MusicalProxy::CopyDeckCards(const Shared<LoginDTO>& loginInfo) const {
  const auto deck = GetDeck(loginInfo);
  return loginInfo->CopyCards(deck ? deck->CardIds() : std::vector<int64_t>(), MasterFinder());
}

// In all three, the result takes its copies before the login record changes: its pages count up from them.
void MusicalProxy::ApplyResult(const PlayEnd& end, Shared<RhythmEndVO> answer) {
  const auto rhythmEnd = CreateRhythmEnd(std::move(answer));
  end.resultProxy->SetData(rhythmEnd, CreateGameData(end), end.loginInfo->CopyUserDTO(MasterFinder()),
                           CopyDeckCards(end.loginInfo));
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  m_paradeResultMission = rhythmEnd->ResultMission();
  m_paradeResultAllMission = rhythmEnd->ResultAllMission();
}

void MusicalProxy::ApplyEncounterResult(const PlayEnd& end, Shared<RhythmEndVO> answer, EncounterDTO& encounter,
                                        int score) {
  const auto rhythmEnd = CreateRhythmEnd(answer);
  const auto previous = MakeShared<EncounterDTO>(encounter.CloneVO(), ServerTime(), MasterFinder());
  end.resultProxy->SetEncounterData(rhythmEnd, CreateGameData(end), end.loginInfo->CopyUserDTO(MasterFinder()),
                                    CopyDeckCards(end.loginInfo), previous, score);
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  encounter.UpdateEncounterDTO(answer->event_encounter_result->encounter_info, ServerTime(), MasterFinder());
}

void MusicalProxy::ApplySeriesResult(const PlayEnd& end, Shared<SeriesRhythmEndVO> answer,
                                     const Shared<SeriesDTO>& series) {
  const auto rhythmEnd = MakeShared<SeriesRhythmEndDTO>();
  rhythmEnd->SetVO(*answer, ServerTime(), MasterFinder());
  std::vector<int64_t> cardIds;
  for (const auto& deck : series->GetResultDecks(rhythmEnd->SeriesMucisMasters().back())) {
    std::ranges::copy(deck->CardIds(), std::back_inserter(cardIds));
  }
  end.resultProxy->SetSeriesData(rhythmEnd, CreateGameData(end), end.loginInfo->CopyUserDTO(MasterFinder()),
                                 end.loginInfo->CopyCards(cardIds, MasterFinder()), series, EventMasterCode());
  rhythmEnd->UpdateLoginDTO(*end.loginInfo, MasterFinder());
  ClearEventSeriesInfo();
}

bool MusicalProxy::HasResumeData() const {
  return MasterFinder().FindMaster<MusicResumeMasterDTO>(RESUME_DATA_KEY) != nullptr;
}

bool MusicalProxy::IsSeriesResume() const {
  const auto stored = ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  return stored && stored->is_event_series;
}

std::string MusicalProxy::StoredEventMasterCode() const {
  const auto stored = ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  return stored ? stored->event_master_code : "";
}

void MusicalProxy::SaveResumeData(const std::string& storyMasterCode) {
  ResetResumeTable();
  ResumeData data = m_choice;
  data.story_master_code = storyMasterCode;
  if (storyMasterCode.empty() && m_start) {
    data.aes_iv = m_start->AesIv();
    data.aes_key = m_start->AesKey();
  } else if (storyMasterCode.empty()) {
    Debug::LogError("Failed to SaveResumeData");
  }
  MakeShared<MusicResumeMasterDTO>()->UpdateVO(RESUME_DATA_KEY, data, MasterWriter());
}

std::string MusicalProxy::LoadResumeData() {
  m_choice = *ReadResumeRow<ResumeData>(MasterFinder(), RESUME_DATA_KEY);
  const std::string iv = std::exchange(m_choice.aes_iv, "");
  const std::string key = std::exchange(m_choice.aes_key, "");
  const std::string storyMasterCode = std::exchange(m_choice.story_master_code, "");
  if (!iv.empty() && !key.empty()) m_start = MakeShared<RhythmStartDTO>(iv, key);
  return storyMasterCode;
}

void MusicalProxy::ResetResumeTable() { Masters().DropMasterTable<MusicResumeMasterDTO>(); }

void MusicalProxy::SaveSkillTimetables(const SkillTimetablesVO& skillTimetables) {
  MakeShared<MusicResumeMasterDTO>()->UpdateVO(SKILL_TIMETABLE_KEY, skillTimetables, MasterWriter());
}

Shared<SkillTimetablesVO> MusicalProxy::GetSkillTimetables() const {
  return ReadResumeRow<SkillTimetablesVO>(MasterFinder(), SKILL_TIMETABLE_KEY);
}

std::vector<TapLogVO> MusicalProxy::GetTapLogs() const {
  std::map<int, TapLogVO> byNumber;
  for (const auto& row : MasterFinder().FindAllMasters<MusicResumeMasterDTO>()) {
    if (const auto number = ParseInt(row->Code())) byNumber[*number] = *row->GetVO<TapLogVO>();
  }
  std::vector<TapLogVO> logs;
  for (const auto& [number, log] : byNumber) logs.push_back(log);
  return logs;
}

}  // namespace tunora
