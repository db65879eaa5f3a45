/*
 * Ties a deck's index to a feel type and its parameters to the boost of the current event. The
 * index alone decides the type, from which the recommended type and the display order follow.
 * Filling a deck sets the event rates first and then hands the rest to DeckDTO.
 */
#include "records/series/series_deck_dto.h"

#include "records/card/card_dto.h"
#include "records/event/event_master_dto.h"
#include "server/vo/deck_vo.h"

namespace tunora {

// The deck has an index and a main flag but no cards, so no finder is needed. Event rates are not
// set here.
Shared<SeriesDeckDTO> SeriesDeckDTO::CreateEmptySeriesDeck(int deckIndex, bool isMain,
                                                           Shared<Parameters> roomObjectRates) {
  auto deck = MakeShared<SeriesDeckDTO>();
  deck->m_vo = MakeShared<DeckVO>();
  deck->m_vo->deck_index = deckIndex;
  deck->m_vo->is_main = isMain ? 1 : 0;
  deck->SetRoomObjectRates(std::move(roomObjectRates));
  return deck;
}

// An index outside Red to Green falls back to All, so any int is accepted. This relies on the
// colours having consecutive values that equal their deck indexes.
MusicFeelTypes SeriesDeckDTO::GetDeckFeelType(int deckIndex) {
  const auto type = static_cast<MusicFeelTypes>(deckIndex);
  return type >= MusicFeelTypes::Red && type <= MusicFeelTypes::Green ? type : MusicFeelTypes::All;
}

int SeriesDeckDTO::GetDeckFeelTypeOrderIndex(MusicFeelTypes deckFeelType) {
  const bool isColour = deckFeelType >= MusicFeelTypes::Red && deckFeelType <= MusicFeelTypes::Green;
  return isColour ? static_cast<int>(deckFeelType) : 0;
}

void SeriesDeckDTO::SetVO(Shared<DeckVO> vo, IMasterFinder& finder, const CardFinder& findCard,
                          Shared<Parameters> roomObjectRates, const EventMasterDTO& eventMaster) {
  // The rates must be in place before the base SetVO runs, so that nothing it works out from
  // m_EventRates uses those of an earlier event.
  CreateEventRates(eventMaster);
  SetVO(std::move(vo), finder, findCard, std::move(roomObjectRates));
}

// At most one rate is nonzero: a Technique boost of 20 gives 0, 20, 0. Another boost type sets all
// three to 0, which also clears earlier rates. The cast drops any fraction.
void SeriesDeckDTO::CreateEventRates(const EventMasterDTO& eventMaster) {
  using enum EventMasterDTO::BoostStatusTypes;
  const auto boosted = eventMaster.SeriesEventBoostStatusType();
  const int rate = static_cast<int>(eventMaster.SeriesEventBoostRate());
  m_EventRates = {
      .A = boosted == Spirits ? rate : 0, .B = boosted == Technique ? rate : 0, .C = boosted == Physical ? rate : 0};
}

// Empty places are skipped; CardIndex::None means that the card is not in this deck.
DeckDTO::CardIndex SeriesDeckDTO::GetCardIndex(int64_t cardId) const {
  for (const CardIndex index : CardIndexes) {
    if (const auto card = GetCard(index); card && card->ID() == cardId) return index;
  }
  return CardIndex::None;
}

// The colours are cast by number, so both enums must give them equal values. All is mapped by name
// and may differ.
ERecommendedFeelType SeriesDeckDTO::GetRecommendedFeelType(int deckIndex) {
  const MusicFeelTypes feelType = GetDeckFeelType(deckIndex);
  return feelType == MusicFeelTypes::All ? ERecommendedFeelType::All : static_cast<ERecommendedFeelType>(feelType);
}

}  // namespace tunora
