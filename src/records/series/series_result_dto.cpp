/*
 * Brings the end of a series into the form of an ordinary play, so that the existing end and
 * result classes can handle it. SeriesRhythmEndDTO converts the server's answer and keeps the tap
 * counts of the whole series. SeriesResultDTO then puts those counts into the game data and
 * replaces the grading, comparing score and combo with thresholds summed over the songs played.
 */
#include "records/series/series_result_dto.h"

#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/play_vo.h"

namespace tunora {

void SeriesRhythmEndDTO::SetVO(const SeriesRhythmEndVO& vo, int64_t serverTime, IMasterFinder& finder) {
  RhythmEndDTO::SetVO(ConvertToRhythmEndVO(vo), serverTime, finder);
  const TapResultVO& taps = *vo.finish_series_results->tap_result;
  // The order is the contract with readers who index by ResultDTO::ComboKind: perfect, great,
  // good, bud, miss.
  m_tapCounts = {taps.perfect_count, taps.great_count, taps.good_count, taps.bud_count, taps.miss_count};
}

// Song code and score rank come from music_results, the user from the answer itself, and
// everything else from finish_series_results. A field not named here keeps its default. The
// initialisers must follow the order in which RhythmEndVO declares its fields, or this does not
// compile.
Shared<RhythmEndVO> SeriesRhythmEndDTO::ConvertToRhythmEndVO(const SeriesRhythmEndVO& seriesVO) {
  const FinishSeriesResultVO& finish = *seriesVO.finish_series_results;
  return MakeShared<RhythmEndVO>(RhythmEndVO{.music_master_code = seriesVO.music_results->music_master_code,
                                             .score_rank = seriesVO.music_results->score_rank,
                                             .gain_user_point = finish.gain_user_point,
                                             .user = seriesVO.user,
                                             .gain_card_point = finish.gain_card_point,
                                             .cards = finish.cards,
                                             .gain_character_point = finish.gain_character_point,
                                             .characters = finish.characters,
                                             .point_event = finish.point_event,
                                             .rewards = finish.rewards,
                                             .user_rank_up_reward = finish.user_rank_up_reward,
                                             .score_board = finish.score_board,
                                             .high_score = finish.high_score,
                                             .new_record = finish.new_record,
                                             .total_clear_count = finish.total_clear_count,
                                             .luck_up_rate = finish.luck_up_rate,
                                             .room_up_rate = finish.room_up_rate,
                                             .characters_rank_up_reward = finish.characters_rank_up_reward,
                                             .situation_reward = finish.situation_reward});
}

void SeriesResultDTO::SetVO(const Shared<SeriesRhythmEndDTO>& data, Shared<UserDTO> previousUserDTO,
                            std::vector<Shared<CardDTO>> previousCardDTOs, GameData gameData, Shared<SeriesDTO> series,
                            const std::string& eventMasterCode, IMasterFinder& finder) {
  // Set before ResultDTO::SetVO, because the overridden SetRank reads m_series and would otherwise
  // dereference a null pointer if called from there.
  m_series = std::move(series);
  m_eventMaster = finder.FindMaster<EventMasterDTO>(eventMasterCode);
  // gameData is a copy, so the caller's ComboList stays untouched while the base receives the
  // counts of the whole series.
  gameData.ComboList = data->SeriesTapCounts();
  ResultDTO::SetVO(data, std::move(previousUserDTO), std::move(previousCardDTOs), gameData, finder);
}

std::vector<Shared<MusicMasterDTO>> SeriesResultDTO::MusicMasters() const {
  // The parentheses choose the constructor that takes a count and a value: four entries that all
  // point to the same song.
  return std::vector(SeriesMusicListDTO::SP_ORDER, MusicMaster());
}

// The single song is ignored, because score and combo here belong to the whole series and one
// song's thresholds would be too low for them.
void SeriesResultDTO::SetRank(const GameData& gameData, const MusicMasterDTO& /*musicMaster*/) {
  m_scoreRank = GetScoreRank(gameData.Score, Thresholds(MusicMissionTypes::Score));
  m_comboRank = GetComboRank(gameData.Combo, Thresholds(MusicMissionTypes::Combo));
}

std::vector<int> SeriesResultDTO::Thresholds(MusicMissionTypes missionType) const {
  const SeriesMusicListDTO& songs = *m_series->SeriesMusicList();
  // The special match counts only if the play index has reached its place, 4. SPMusic() is not
  // touched otherwise, as it may be null when none was chosen.
  const bool hasSpecialMatch = m_series->PlayIndex() == SeriesMusicListDTO::SP_ORDER;
  std::vector<int> thresholds;
  // The thresholds are returned from S down to C, and the rank functions receive them in this
  // order. If the drawn songs need 100, 200 and 300 for S and the special match 400, the first
  // entry is 600 without it and 1000 with it.
  for (const MusicRanks rank : {MusicRanks::S, MusicRanks::A, MusicRanks::B, MusicRanks::C}) {
    const int special = hasSpecialMatch ? songs.SPMusic()->MusicMaster()->Threshold(missionType, rank) : 0;
    thresholds.push_back(songs.Threshold(missionType, rank) + special);
  }
  return thresholds;
}

}  // namespace tunora
