#pragma once

#include <array>
#include <vector>

#include "engine/core/shared.h"
#include "proxies/deck/deck_proxy.h"
#include "records/card/card_types.h"
#include "records/music/music_types.h"

namespace tunora {

class CardDTO;
class EventMasterDTO;

/// The automatic filling of the four series decks. Each feel type has its own ranking of the player's cards, where
/// the cards of that type count 1.3 times; in turn, in the order given, each type takes the best card left in its
/// ranking, for up to five rounds. A card is dealt once.
struct SeriesDeal {
  ERecommendedFeelType feelType;
  /// Its deck's leader first.
  std::vector<Shared<CardDTO>> picks;
};
std::vector<SeriesDeal> DealSeriesDecks(const std::vector<Shared<CardDTO>>& cards,
                                        const std::array<ERecommendedFeelType, 4>& order);
/// The four feel types in an order drawn with the game's random numbers, every order as likely.
std::array<ERecommendedFeelType, 4> ShuffledFeelTypes();
/// Makes the empty series decks of a breakup, with the event's boost of a status, as the series record's decks have.
DeckProxy::EmptyDeckFactory EmptySeriesDeckOf(Shared<EventMasterDTO> eventMaster);
/// Gives the editable decks that the series record lacked the event's boost too.
void SetSeriesBoosts(const DeckProxy& decks, const EventMasterDTO& eventMaster);
/// The feel type of the series deck that a recommended feel type fills.
MusicFeelTypes DeckFeelTypeOf(ERecommendedFeelType feelType);

}  // namespace tunora
