#include "local_server/rules/series.h"

#include "local_server/core/refusal.h"

namespace tunora::local {

Shared<DeckVO> FindSeriesDeck(Player& player, const std::string& eventCode, int deckIndex) {
  for (const auto& deck : player.State<SeriesDecksState>().decks[eventCode]) {
    if (deck->deck_index == deckIndex) return deck;
  }
  return nullptr;
}

std::vector<Shared<DeckVO>> SentSeriesDecks(Player& player, const std::string& eventCode) {
  std::vector<Shared<DeckVO>> sent;
  for (const int index : {4, 1, 2, 3}) {
    const auto deck = FindSeriesDeck(player, eventCode, index);
    sent.push_back(deck ? deck : MakeShared<DeckVO>(DeckVO{.deck_index = index}));
  }
  return sent;
}

SeriesRun SeriesRunOf(Player& player, const std::string& eventCode) {
  const SeriesRun& run = player.State<SeriesRunState>().run;
  return run.eventCode == eventCode ? run : SeriesRun{.eventCode = eventCode};
}

int SeriesBestScore(Player& player, const std::string& eventCode) {
  const auto& scores = player.State<SeriesRunState>().bestScores;
  const auto found = scores.find(eventCode);
  return found == scores.end() ? 0 : found->second;
}

const SeriesSpecialMatchMasterVO& SpecialMatchOf(const Masters& masters, const std::string& eventCode) {
  const auto matches = masters.Where(&SeriesSpecialMatchMasterVO::event_master_code, eventCode);
  Require(!matches.empty(), "This event has no special match.");
  return *matches.front();
}

}  // namespace tunora::local
