/*
 * Ranks the player's cards for each feel type and deals them out to four series decks, and gives
 * series decks the event's rates. DealSeriesDecks works on the order its caller hands in, for
 * which ShuffledFeelTypes can supply a random one. Decks get their rates on two paths:
 * EmptySeriesDeckOf returns a factory that adds them to each new deck, and SetSeriesBoosts adds
 * them to decks that exist already.
 */
#include "screens/events/series/select_supporter/supporter_recommend.h"

#include "engine/core/random.h"
#include "proxies/card/card_proxy.h"
#include "records/card/card_dto.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_deck_dto.h"

namespace tunora {
namespace {

constexpr float FEEL_TYPE_BONUS_RATE = 1.3f;  // a factor
constexpr int ROUNDS = 5;
constexpr std::array ALL_FEEL_TYPES{ERecommendedFeelType::All, ERecommendedFeelType::Red, ERecommendedFeelType::Blue,
                                    ERecommendedFeelType::Green};

}  // namespace

std::vector<SeriesDeal> DealSeriesDecks(const std::vector<Shared<CardDTO>>& cards,
                                        const std::array<ERecommendedFeelType, 4>& order) {
  std::map<ERecommendedFeelType, std::vector<Shared<CardDTO>>> rankings;
  for (const auto feelType : ALL_FEEL_TYPES) {
    rankings[feelType] = CardProxy::GetRecommendCards(cards, feelType, CardProxy::EStatus::TOTAL, FEEL_TYPE_BONUS_RATE);
  }
  std::vector<SeriesDeal> deals;
  for (const auto feelType : order) deals.push_back({feelType, {}});
  auto& all = rankings[ERecommendedFeelType::All];
  // The ranking for All stands for the other three here. A pick is erased from all four, so they
  // run empty together as long as they began with the same cards.
  for (int round = 0; round < ROUNDS && !all.empty(); ++round) {
    for (SeriesDeal& deal : deals) {
      // The cards can run out within a round. With six cards, the first round gives one to each
      // deck, the second gives one more to the first two decks in the order, and the other two
      // stay at one.
      if (all.empty()) break;
      // A copy, not a reference: the erasing below moves the front element while the comparison
      // still needs the pick's id.
      const Shared<CardDTO> pick = rankings[deal.feelType].front();
      deal.picks.push_back(pick);
      for (auto& [type, ranking] : rankings)
        std::erase_if(ranking, [&](const Shared<CardDTO>& card) { return card->ID() == pick->ID(); });
    }
  }
  return deals;
}

std::array<ERecommendedFeelType, 4> ShuffledFeelTypes() {
  std::vector<ERecommendedFeelType> order(ALL_FEEL_TYPES.begin(), ALL_FEEL_TYPES.end());
  engine::Random::Shuffle(order);
  return {order[0], order[1], order[2], order[3]};
}

DeckProxy::EmptyDeckFactory EmptySeriesDeckOf(Shared<EventMasterDTO> eventMaster) {
  return [eventMaster](int deckIndex, bool isMain, Shared<Parameters> rates) -> Shared<DeckDTO> {
    const auto deck = SeriesDeckDTO::CreateEmptySeriesDeck(deckIndex, isMain, std::move(rates));
    // Without an event the deck is still made, only without event rates.
    if (eventMaster) deck->CreateEventRates(*eventMaster);
    return deck;
  };
}

void SetSeriesBoosts(const DeckProxy& decks, const EventMasterDTO& eventMaster) {
  for (const Shared<DeckDTO>& deck : decks.EditableDecks()) {
    if (const auto series = deck.As<SeriesDeckDTO>()) {
      series->CreateEventRates(eventMaster);
      series->UpdateParams();
    }
  }
}

MusicFeelTypes DeckFeelTypeOf(ERecommendedFeelType feelType) {
  // Only All is matched by name. The other values are cast, so Red, Blue and Green must have the
  // same numbers in both enums.
  return feelType == ERecommendedFeelType::All ? MusicFeelTypes::All : static_cast<MusicFeelTypes>(feelType);
}

}  // namespace tunora
