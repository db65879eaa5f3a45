/*
 * Fetches the player's series and holds it in m_seriesDTO, which the draws, the deck update and
 * the interval check then work on. RequestSeries must have brought a series before a song draw,
 * because the draw reads its chosen levels from it. A draw's answer updates the user's points or
 * gold and puts the new songs into the same object, so holders of the series see them. The chosen
 * difficulties are kept apart from it, as text in the writable master store.
 */
#include "proxies/series/series_proxy.h"

#include "engine/format/parse.h"
#include "foundation/utils/utils.h"
#include "records/event/event_master_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/deck_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/music_vo.h"

namespace tunora {

Answer<Shared<tunora::SeriesDTO>> SeriesProxy::RequestSeries(const std::string& eventMasterCode,
                                                             DeckDTO::CardFinder findCard,
                                                             const Shared<Parameters>& roomObjectRates) {
  Answer<Shared<tunora::SeriesDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("event_master_code", eventMasterCode);
  // The code, the finder and the rates are captured by copy, since the answer comes after this
  // method has returned.
  RequestJson<SeriesVO>("/api/series", request, [=, this, give = answer.Setter()](Shared<SeriesVO> vo) {
    m_seriesDTO = MakeSeries(eventMasterCode, std::move(vo), findCard, roomObjectRates);
    give(m_seriesDTO);
  });
  return answer;
}

Shared<tunora::SeriesDTO> SeriesProxy::MakeSeries(const std::string& eventMasterCode, Shared<SeriesVO> vo,
                                                  DeckDTO::CardFinder findCard,
                                                  const Shared<Parameters>& roomObjectRates) {
  // Without a record the result is null, and RequestSeries then stores and gives null, so the
  // proxy holds no series.
  if (!vo) return nullptr;
  // The code must name an event in the master tables, as the result is dereferenced below.
  const auto event = MasterFinder().FindMaster<EventMasterDTO>(eventMasterCode);
  const auto series = MakeShared<tunora::SeriesDTO>();
  series->SetVO(std::move(vo), std::move(findCard), roomObjectRates, MasterFinder(), *event, GetSelectedDifficulty());
  return series;
}

// Shared by the first draw and the redraw, which differ in that the first adds the boost quantity.
// Needs a series.
ApiRequest SeriesProxy::CreateDrawRequest(const std::string& eventMasterCode) const {
  return CreatePutRequest()
      .AddPayload("event_master_code", eventMasterCode)
      .AddPayload("lower_level", m_seriesDTO->SelectedMinDifficulty())
      .AddPayload("upper_level", m_seriesDTO->SelectedMaxDifficulty());
}

// Passes the codes on in the server's order, duplicates included.
void SeriesProxy::SetDrawnSongs(const SeriesChoiceMusicVO& vo) {
  std::vector<std::string> codes;
  for (const auto& song : vo.music_profiles) codes.push_back(song->music_master_code);
  m_seriesDTO->SeriesMusicList()->SetRandomMusic(codes, MasterFinder());
}

Answer<> SeriesProxy::RequestChoiceMusic(const std::string& eventMasterCode, const Shared<UserDTO>& user) {
  Answer<> answer;
  const auto request =
      CreateDrawRequest(eventMasterCode).AddPayload("boost_quantity", m_seriesDTO->SelectedBoostQuantity());
  RequestJson<SeriesChoiceMusicVO>(
      "/api/series/choice_music", request, [=, this, give = answer.Setter()](Shared<SeriesChoiceMusicVO> vo) {
        user->UpdateActionPoint(vo->current_action_point, vo->rest_action_point_recovery_seconds);
        m_seriesDTO->ResetPlayStatus();
        SetDrawnSongs(*vo);
        // Invalid here means that no special match difficulty is stored, and the special match is
        // then set to Invalid too.
        if (GetSelectedDifficulty() == MusicDifficulties::Invalid)
          m_seriesDTO->SetSpecialMatchMusic(MusicDifficulties::Invalid);
        give();
      });
  return answer;
}

// Unlike the first draw, this leaves the play status and the action points alone and takes over
// the gold that the server reports.
Answer<> SeriesProxy::RequestRechoiceMusic(const std::string& eventMasterCode, const Shared<UserDTO>& user) {
  Answer<> answer;
  const auto request = CreateDrawRequest(eventMasterCode);
  RequestJson<SeriesChoiceMusicVO>("/api/series/rechoice_music", request,
                                   [=, this, give = answer.Setter()](Shared<SeriesChoiceMusicVO> vo) {
                                     user->UpdateGold(vo->user->gold);
                                     SetDrawnSongs(*vo);
                                     give();
                                   });
  return answer;
}

bool SeriesProxy::IsIntervalSeries() const {
  // The accessor SeriesDTO() hides the class name inside this class, but a name before "::" is
  // looked up among types and namespaces, so this still finds the class. Elsewhere the type is
  // written with its namespace.
  return m_seriesDTO && m_seriesDTO->PlayStatus() == SeriesDTO::SeriesStatus::Interval;
}

void SeriesProxy::UpdateSeriesDecks(const std::vector<Shared<DeckDTO>>& decks,
                                    const Shared<Parameters>& roomObjectRates, const EventMasterDTO& eventMaster) {
  if (!m_seriesDTO) return;
  std::vector<Shared<DeckVO>> copies;
  // The series gets clones of the records, not the caller's deck objects.
  for (const auto& deck : decks) copies.push_back(deck->CloneVO());
  m_seriesDTO->CreateDecks(copies, roomObjectRates, MasterFinder(), eventMaster);
}

int SeriesProxy::LoadDifficultySetting(const std::string& key) const {
  // Text that yields no number gives -1, and "3" gives 3. A stored "-1" therefore cannot be told
  // from a missing choice.
  return ParseInt(GetWritableMaster(key)).value_or(KEY_NOT_FOUND);
}

void SeriesProxy::SaveDifficultySetting(const std::string& key, int value) {
  static constexpr KeptValue DIFFICULTY{"A series' choice of difficulty"};
  SetWritableMaster(DIFFICULTY, key, std::to_string(value));
}

MusicDifficulties SeriesProxy::GetSelectedDifficulty() const {
  const int stored = LoadDifficultySetting(SelectedSPDifficultyKey);
  return stored == KEY_NOT_FOUND ? MusicDifficulties::Invalid : static_cast<MusicDifficulties>(stored);
}

}  // namespace tunora
