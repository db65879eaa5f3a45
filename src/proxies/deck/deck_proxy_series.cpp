/*
 * Runs the series event's edit on the same lists as the ordinary decks, but ordered by feel type
 * instead of by deck number, and saves it to an endpoint of its own.
 */
#include <algorithm>

#include "proxies/deck/deck_proxy.h"
#include "records/series/series_deck_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

void DeckProxy::InitializeEditableDecksForSeries(const Decks& decks, const Shared<Parameters>& roomObjectRates,
                                                 int deckLimit) {
  Decks all = FillUp(decks, roomObjectRates, deckLimit, SeriesDeckDTO::CreateEmptySeriesDeck);
  // Comes after FillUp, which places decks by number, and before StartEdit, which makes the copies
  // in the order it is given.
  std::ranges::stable_sort(
      all, {}, [](const auto& deck) { return SeriesDeckDTO::GetDeckFeelTypeOrderIndex(deck->DeckIndex()); });
  StartEdit(std::move(all));
  m_SelectEditableDeckIndex = 0;
}

int DeckProxy::GetDeckArrayIndex(MusicFeelTypes recommendedFeelType) const {
  const auto found = std::ranges::find(
      m_Decks, recommendedFeelType, [](const auto& deck) { return SeriesDeckDTO::GetDeckFeelType(deck->DeckIndex()); });
  return found == m_Decks.end() ? 0 : static_cast<int>(found - m_Decks.begin());
}

bool DeckProxy::SeriesDeckCheck() const {
  // The count is tested as well because all_of alone is true for an empty list.
  return std::ssize(m_Decks) == SeriesDeckDTO::SERIES_DECK_LIMIT &&
         std::ranges::all_of(m_Decks, [](const auto& deck) { return deck->LeaderCard() != nullptr; });
}

Answer<> DeckProxy::RequestSeriesDeck(const std::string& eventMasterCode) {
  Answer<> saved;
  if (IsCompareDecks()) {
    saved.Setter()();
    return saved;
  }
  PutSeriesDecksVO payload{eventMasterCode};
  for (const PutDeckDTO& deck : m_PutDecks) payload.decks.push_back(deck.CreatePutDeckVO());
  // Brings the list to the fixed length, with default entries added at the end when the edit holds
  // fewer decks.
  payload.decks.resize(SeriesDeckDTO::SERIES_DECK_LIMIT);
  RequestJson("/api/series/update_deck", CreatePutRequest().SetPayload(payload),
              [this, give = saved.Setter(), sent = m_PutDecks] {
                m_prevPutDecks = sent;
                give();
              });
  return saved;
}

}  // namespace tunora
