/*
 * Holds one series run and is the place where its screens read and change it. Most accessors go
 * straight to the stored server object without a null check, so SetVO must have run before them.
 * Setters write into that same object, which means that VO() shows the changes at once. Nothing
 * here sends them to the server.
 */
#pragma once

#include "records/series/series_deck_dto.h"
#include "records/series/series_music_list_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

struct DeckVO;
class MusicBoostDTO;

/// The player's run through a series: its state, decks, songs and boosts.
class SeriesDTO {
 public:
  // The order matters: play_status is cast to and from these values, 0 for Preparing up to 3 for
  // Finish.
  enum class SeriesStatus { Preparing, InPlay, Interval, Finish };

  /// `findCard` gives the player's card of an id, or none.
  void SetVO(Shared<SeriesVO> vo, DeckDTO::CardFinder findCard, const Shared<Parameters>& roomObjectRates,
             IMasterFinder& finder, const EventMasterDTO& eventMaster, MusicDifficulties selectedDifficulty);

  /// The run as the server gave it, with the changes made to it since.
  const Shared<SeriesVO>& VO() const { return m_vo; }
  SeriesStatus PlayStatus() const { return static_cast<SeriesStatus>(m_vo->play_info->play_status); }
  // Only the status goes back; play index, score, combo and levels stay.
  void ResetPlayStatus() { m_vo->play_info->play_status = static_cast<int>(SeriesStatus::Preparing); }
  int PlayIndex() const { return m_vo->play_info->play_index; }
  int NowScore() const { return m_vo->play_info->now_score; }
  int NowCombo() const { return m_vo->play_info->now_combo; }
  int SelectedBoostQuantity() const { return m_vo->play_info->resource_boost_quantity; }
  void SetSelectedBoostQuantity(int value) { m_vo->play_info->resource_boost_quantity = value; }
  int SelectedMinDifficulty() const { return m_vo->play_info->lower_level; }
  // Changing a level does not choose the special match anew; SetSpecialMatchMusic has to be called
  // afterwards.
  void SetSelectedMinDifficulty(int level) { m_vo->play_info->lower_level = level; }
  int SelectedMaxDifficulty() const { return m_vo->play_info->upper_level; }
  void SetSelectedMaxDifficulty(int level) { m_vo->play_info->upper_level = level; }
  /// For one draw.
  int RequiredAP() const { return m_vo->required_action_point; }
  const std::vector<Shared<MusicBoostDTO>>& ApBoosts() const { return m_apBoosts; }

  const Shared<SeriesMusicListDTO>& SeriesMusicList() const { return m_seriesMusicList; }
  void InitSpecialMatchMusic(IMasterFinder& finder, MusicDifficulties selectedDifficulty);
  // Chooses again among the candidates already loaded, so it needs no finder.
  void SetSpecialMatchMusic(MusicDifficulties selectedDifficulty);

  /// Afterwards there are exactly these decks.
  void CreateDecks(const std::vector<Shared<DeckVO>>& vos, const Shared<Parameters>& roomObjectRates,
                   IMasterFinder& finder, const EventMasterDTO& eventMaster);
  // Refills the deck of the same index or adds one, and leaves the other decks alone.
  void UpdateDeck(const Shared<DeckVO>& vo, const Shared<Parameters>& roomObjectRates, IMasterFinder& finder,
                  const EventMasterDTO& eventMaster);
  const std::vector<Shared<SeriesDeckDTO>>& Decks() const { return m_decks; }
  // Null if no deck has this index.
  Shared<SeriesDeckDTO> GetDeck(int index) const;
  /// The deck that played the last song comes first.
  std::vector<Shared<SeriesDeckDTO>> GetResultDecks(const Shared<MusicMasterDTO>& lastMusic) const;
  Shared<CardDTO> GetCard(int64_t id) const { return m_findCard(id); }
  std::vector<Shared<CardDTO>> GetUseResultCards(const std::vector<int64_t>& ids) const;
  std::vector<Shared<CardDTO>> DeckCards() const;

 private:
  Shared<SeriesVO> m_vo;
  // Kept after SetVO because later deck updates and card lookups need it too.
  DeckDTO::CardFinder m_findCard;
  std::vector<Shared<SeriesDeckDTO>> m_decks;
  // Created with the object and refilled in place, so a pointer taken from SeriesMusicList() stays
  // current across SetVO calls.
  Shared<SeriesMusicListDTO> m_seriesMusicList = MakeShared<SeriesMusicListDTO>();
  std::vector<Shared<MusicBoostDTO>> m_apBoosts;
};

}  // namespace tunora
