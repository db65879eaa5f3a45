// The half of the play scene that only the plays of series and encounter events use.

#include "proxies/encounter/encounter_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "rhythm/play/series_musical_param.h"
#include "rhythm/scene/musical_scene_manager.h"

namespace tunora {
namespace {

constexpr int MATCH_COUNT = SeriesMusicalParam::MATCH_COUNT;

/// A series has a deck for each feel type.
Shared<DeckDTO> DeckFor(const SeriesDTO& series, const SeriesMusicDTO& song) {
  // The feel type's number selects the deck, so the enum's values have to agree with how the
  // series numbers its decks.
  return series.GetDeck(static_cast<int>(song.MusicProfileMaster()->FeelType()));
}

}  // namespace

// Builds the parameters of the current match, along with the pairings of all three ordinary ones
// for the intro. The song list needs at least three entries, since at() throws on a shorter one.
Shared<MusicalParam> MusicalSceneManager::CreateSeriesParam() {
  const SeriesDTO& series = *GetProxy<SeriesProxy>().SeriesDTO();
  const SeriesMusicListDTO& songs = *series.SeriesMusicList();
  std::array<SeriesMusicalParam::Match, MATCH_COUNT> matches;
  for (int i = 0; i < MATCH_COUNT; ++i) {
    const SeriesMusicDTO& song = *songs.MusicList().at(i);
    // Each match may be played with a different deck, so the leader is taken from the deck that
    // fits that match's song.
    matches[i] = {DeckFor(series, song)->LeaderCard(), song.EnemyCharacterGroupMemberMaster()->CardMaster()};
  }
  const int index = Proxy().SeriesPlayIndex();
  // Indexes 0 to 2 choose an ordinary song and 3 the special one, which is kept outside the list.
  const SeriesMusicDTO& song = index == MATCH_COUNT ? *songs.SPMusic() : *songs.MusicList().at(index);
  return MakeShared<SeriesMusicalParam>(Proxy(), matches, DeckFor(series, song), *GameSetting(), IsStory(),
                                        Story().IsNew());
}

// Gives no rules for a play outside a series, so the caller can tell the two apart by the
// optional.
std::optional<SeriesRules> MusicalSceneManager::SeriesRulesOfPlay() {
  if (!Proxy().IsEventSeries()) return std::nullopt;
  const SeriesDTO& series = *GetProxy<SeriesProxy>().SeriesDTO();
  const SeriesMusicListDTO& songs = *series.SeriesMusicList();
  // The thresholds are filled in from C up to S, and rankScores has to keep that order.
  const auto score = [&](MusicRanks rank) { return songs.Threshold(MusicMissionTypes::Score, rank); };
  return SeriesRules{
      .isSPMusic = series.PlayIndex() == SeriesMusicListDTO::SP_ORDER,
      .totalNotes = songs.TotalNotes(),
      .diffAverage = songs.DiffAverrage(),
      .rankScores = {score(MusicRanks::C), score(MusicRanks::B), score(MusicRanks::A), score(MusicRanks::S)},
      .nowScore = series.NowScore(),
      .nowCombo = series.NowCombo()};
}

Task MusicalSceneManager::RefreshSeries() {
  const Shared<LoginDTO> login = LoginInfo();
  // The lambda holds its own copy of the shared login, so the login stays alive as long as the
  // callback does.
  const auto series = co_await GetProxy<SeriesProxy>().RequestSeries(
      Proxy().EventMasterCode(), [login](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
  // Refused: the root has told the player and leads to the title; the play goes no further.
  if (!series) co_await UntilLedAway{};
}

// Reports the result and picks the next scene: the result screen after a failed play or at the end
// of the series, otherwise the interval before the next match.
Task MusicalSceneManager::EndSeriesPlay(MusicalProxy::PlayEnd end) {
  const auto isSeriesOver = co_await Proxy().RequestSeriesRhythmEnd(end, GetProxy<SeriesProxy>().SeriesDTO());
  // The answer has three states: empty for a refused request, false while the series goes on, true
  // when it is over. The wait here keeps an empty answer from being dereferenced below.
  if (!isSeriesOver) co_await UntilLedAway{};
  if (!end.isClear || *isSeriesOver) {
    co_await LeaveFor(SceneName::Result);
    co_return;
  }
  m_ending.Release();
  // Index 2 is the last ordinary match, so the special match is announced before the interval.
  if (Proxy().SeriesPlayIndex() == MATCH_COUNT - 1) {
    // An announcement that cannot end, as the play goes, leaves the series where it is.
    if (!co_await m_musical->RequestSPMatch()) co_return;
  }
  FadeOutAndCallScene(SceneName::MusicInterval, false);
}

// Null means that the play does not count for an encounter. The additional time is passed along to
// the check.
Shared<EncounterDTO> MusicalSceneManager::RunningEncounter() {
  const EncounterProxy& encounters = GetProxy<EncounterProxy>();
  const bool counts = encounters.IsEncounting(Proxy().EventMaster(), EncounterDTO::AdditionalTime);
  return counts ? encounters.EncounterInfo() : nullptr;
}

void MusicalSceneManager::ScoreEncounter(EncounterDTO& encounter) {
  MusicalGameData& data = *m_musical->GameData();
  const EncounterCharacterDTO& character = *encounter.EncounterCharacter();
  // Nobody has been met yet.
  if (character.IsEmpty()) return;
  const EventEncounterMasterDTO& rules = *character.EventEncounterCharacterMaster()->EventEncounterMaster();
  const MusicMasterDTO& song = *m_musicalParam->MusicMaster();
  const MusicProfileMasterDTO& profile = *song.MusicProfileMaster();

  int bonusPercent = 0;
  // The two bonuses add up: if the rules gave 20 for the type and 30 for the event's song, a song
  // that meets both gets 50, and one that meets neither gets 0.
  if (character.BonusType() == profile.FeelType()) bonusPercent += rules.TypeMatchBonusPercent();
  if (profile.EventMasterCode() == Proxy().EventMasterCode()) bonusPercent += rules.EventSongBonusPercent();
  // This goes by the song's term type, not by the event code compared above, so one test can hold
  // without the other. An event song takes its action points from the encounter's rules by
  // difficulty, other songs from their own record.
  const bool isEventSong = profile.TermType() == MusicTermTypes::Event;
  const int actionPoint = isEventSong ? rules.EventMusicAp(song.Difficulty()) : song.RequiredActionPoint();
  data.CreateEncounterScore(static_cast<float>(bonusPercent), actionPoint, rules.DividePoint());
  data.SetAssumedEncounterScore(encounter.GetAssumedPointValue(m_musicalParam->TotalOrderValue(), song));
}

}  // namespace tunora
