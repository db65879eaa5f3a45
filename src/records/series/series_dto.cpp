/*
 * Turns the server's state of a series into decks, songs and boosts, and keeps them up to date.
 * SetVO comes first: the other methods read the m_vo and m_findCard it stores. Decks are matched
 * by their deck index, not by their position, and existing deck objects are refilled instead of
 * replaced.
 */
#include "records/series/series_dto.h"

#include "records/music/music_boost_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "server/vo/deck_vo.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

void SeriesDTO::SetVO(Shared<SeriesVO> vo, DeckDTO::CardFinder findCard, const Shared<Parameters>& roomObjectRates,
                      IMasterFinder& finder, const EventMasterDTO& eventMaster, MusicDifficulties selectedDifficulty) {
  // m_vo and m_findCard are set before the rest, because the special match reads the levels from
  // m_vo and UpdateDeck hands m_findCard to each deck.
  m_vo = std::move(vo);
  m_findCard = std::move(findCard);
  std::vector<std::string> codes;
  for (const auto& detail : m_vo->play_info->play_music_details) codes.push_back(detail->music_master_code);
  // An answer without drawn songs leaves the earlier list as it was.
  if (!codes.empty()) m_seriesMusicList->SetRandomMusic(codes, finder);
  CreateDecks(m_vo->decks, roomObjectRates, finder, eventMaster);
  InitSpecialMatchMusic(finder, selectedDifficulty);
  m_apBoosts.clear();
  for (const auto& boost : m_vo->ap_boost) m_apBoosts.push_back(MakeShared<MusicBoostDTO>(boost));
}

// The candidates must be loaded before the choice, since SetSPMusic picks from them.
void SeriesDTO::InitSpecialMatchMusic(IMasterFinder& finder, MusicDifficulties selectedDifficulty) {
  m_seriesMusicList->SetSPMusicInfo(m_vo->special_match_music_info->music_profile_master_code, finder);
  SetSpecialMatchMusic(selectedDifficulty);
}

void SeriesDTO::SetSpecialMatchMusic(MusicDifficulties selectedDifficulty) {
  m_seriesMusicList->SetSPMusic(SelectedMinDifficulty(), SelectedMaxDifficulty(), selectedDifficulty);
}

// With decks 0, 1 and 2 held and 1 and 3 given, 1 is refilled, 3 is added, and 0 and 2 are
// removed. An empty list removes every deck.
void SeriesDTO::CreateDecks(const std::vector<Shared<DeckVO>>& vos, const Shared<Parameters>& roomObjectRates,
                            IMasterFinder& finder, const EventMasterDTO& eventMaster) {
  for (const auto& vo : vos) UpdateDeck(vo, roomObjectRates, finder, eventMaster);
  std::erase_if(m_decks, [&](const auto& deck) {
    return std::ranges::none_of(vos, [&](const auto& vo) { return vo->deck_index == deck->DeckIndex(); });
  });
}

void SeriesDTO::UpdateDeck(const Shared<DeckVO>& vo, const Shared<Parameters>& roomObjectRates, IMasterFinder& finder,
                           const EventMasterDTO& eventMaster) {
  auto deck = GetDeck(vo->deck_index);
  // The new deck gets its index only from the SetVO below, which must therefore follow before the
  // next lookup by index.
  if (!deck) deck = m_decks.emplace_back(MakeShared<SeriesDeckDTO>());
  deck->SetVO(vo, finder, m_findCard, roomObjectRates, eventMaster);
}

Shared<SeriesDeckDTO> SeriesDTO::GetDeck(int index) const {
  const auto found = std::ranges::find(m_decks, index, [](const auto& deck) { return deck->DeckIndex(); });
  return found == m_decks.end() ? nullptr : *found;
}

// Works on a copy, so m_decks keeps its order. The rotation moves one deck forward without
// disturbing the others: order 0, 1, 2, 3 with a last song of type 2 becomes 2, 0, 1, 3. Without a
// song or a matching deck, the sorted order stands.
std::vector<Shared<SeriesDeckDTO>> SeriesDTO::GetResultDecks(const Shared<MusicMasterDTO>& lastMusic) const {
  auto decks = m_decks;
  std::ranges::stable_sort(decks, {}, [](const auto& deck) { return deck->DeckFeelTypeOrderIndex(); });
  if (!lastMusic) return decks;
  const auto played = std::ranges::find(decks, lastMusic->MusicProfileMaster()->FeelType(),
                                        [](const auto& deck) { return deck->DeckFeelType(); });
  if (played != decks.end()) std::rotate(decks.begin(), played, played + 1);
  return decks;
}

// The result has one entry for each id, in the same order; an id without a card leaves an empty
// entry.
std::vector<Shared<CardDTO>> SeriesDTO::GetUseResultCards(const std::vector<int64_t>& ids) const {
  std::vector<Shared<CardDTO>> cards;
  std::ranges::transform(ids, std::back_inserter(cards), m_findCard);
  return cards;
}

// Decks follow one another in the order of m_decks, and a card that is in two decks appears twice.
std::vector<Shared<CardDTO>> SeriesDTO::DeckCards() const {
  std::vector<Shared<CardDTO>> cards;
  for (const auto& deck : m_decks) std::ranges::copy(deck->ValidCards(), std::back_inserter(cards));
  return cards;
}

}  // namespace tunora
