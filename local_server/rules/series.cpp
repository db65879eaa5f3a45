/*
 * Looks after a player's series: four teams and a best score under each event's code, and one
 * current run. SavedDecks is the lookup behind the team functions, and SeriesDecksOf fills its
 * gaps so that its callers can count on exactly four teams. SaveSeriesDecks starts from that full
 * set and stores it whole once every check has passed. The ranking takes a player's recorded
 * score, but works out a rival's from event points.
 */
#include "local_server/rules/series.h"

#include <set>

#include "local_server/core/refusal.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/rivals.h"

namespace tunora::local {
namespace {

using namespace SeriesRules;

/// A rival's best series, for each of their event points.
constexpr int RIVAL_SCORE_PER_POINT = 30;

// Null means that nothing was saved for the event, which is what NeedsSeriesEntry asks. The lookup
// uses find because operator[] would add an empty entry and make the player look entered.
std::vector<Shared<DeckVO>>* SavedDecks(Player& player, const std::string& eventCode) {
  auto& byEvent = player.State<SeriesDecks>().byEvent;
  const auto found = byEvent.find(eventCode);
  return found == byEvent.end() ? nullptr : &found->second;
}

bool IsSeriesDeckIndex(int deckIndex) { return deckIndex >= 1 && deckIndex <= SERIES_DECK_COUNT; }

}  // namespace

std::vector<Shared<DeckVO>> SeriesDecksOf(Player& player, const std::string& eventCode) {
  std::vector<Shared<DeckVO>> decks;
  const auto* saved = SavedDecks(player, eventCode);
  for (const int index : DECK_ORDER) {
    Shared<DeckVO> deck;
    if (saved) {
      const auto found = std::ranges::find(*saved, index, [](const auto& kept) { return kept->deck_index; });
      if (found != saved->end()) deck = *found;
    }
    decks.push_back(deck ? deck : MakeShared<DeckVO>(DeckVO{.deck_index = index}));
  }
  return decks;
}

Shared<DeckVO> SeriesDeckOf(Player& player, const std::string& eventCode, int deckIndex) {
  Require(IsSeriesDeckIndex(deckIndex), "A series has only four teams.");
  for (auto& deck : SeriesDecksOf(player, eventCode)) {
    if (deck->deck_index == deckIndex) return deck;
  }
  throw Refusal("A series has only four teams.");
}

bool NeedsSeriesEntry(Player& player, const std::string& eventCode) { return SavedDecks(player, eventCode) == nullptr; }

void SaveSeriesDecks(Player& player, const PutSeriesDecksVO& sent) {
  std::vector<Shared<DeckVO>> decks = SeriesDecksOf(player, sent.event_master_code);
  std::set<int> indexes;
  for (const auto& put : sent.decks) {
    if (!put) continue;
    Require(IsSeriesDeckIndex(put->deck_index) && indexes.insert(put->deck_index).second,
            "A series has four teams, one of each index.");
    auto& deck = *std::ranges::find(decks, put->deck_index, [](const auto& kept) { return kept->deck_index; });
    // The decks here are the same shared objects as the saved ones, so the change goes into a
    // copy. A refusal for a later team then leaves the saved teams as they were.
    DeckVO changed = *deck;
    PutCards(player, changed, *put);
    deck = MakeShared<DeckVO>(changed);
  }
  // Checked over all four teams once the sent ones are applied. A card may move from team 1 to
  // team 2 when both are sent, but sending team 2 alone is refused while team 1 still holds the
  // card. 0 is an empty place and may repeat.
  std::set<int64_t> placed;
  for (const auto& deck : decks) {
    for (const auto position : DECK_CARDS) {
      const int64_t card = (*deck).*position;
      Require(card == 0 || placed.insert(card).second, "A card can be in only one of a series' teams.");
    }
  }
  player.State<SeriesDecks>().byEvent[sent.event_master_code] = std::move(decks);
}

int SeriesHighScore(Player& player, const std::string& eventCode) {
  const auto& best = player.State<SeriesHighScores>().best;
  const auto found = best.find(eventCode);
  return found == best.end() ? 0 : found->second;
}

void RecordSeriesScore(Player& player, const std::string& eventCode, int score) {
  int& best = player.State<SeriesHighScores>().best[eventCode];
  best = std::max(best, score);
}

int RankedHighScore(Player& player, const std::string& eventCode) {
  // 40 event points rank a rival at 1200; without points a rival stays out of
  // HighScoreRankedPlayers.
  return IsRival(player) ? EventPoints(player, eventCode) * RIVAL_SCORE_PER_POINT : SeriesHighScore(player, eventCode);
}

std::vector<Player*> HighScoreRankedPlayers(World& world, const std::string& eventCode) {
  RankedPlayers(world, eventCode);  // brings the rivals' points up to the clock
  std::vector<std::pair<int, Player*>> scores;
  for (Player* player : world.Players()) {
    if (const int score = RankedHighScore(*player, eventCode); score > 0) scores.emplace_back(score, player);
  }
  std::ranges::stable_sort(scores, std::greater(), [](const auto& entry) { return entry.first; });
  std::vector<Player*> ranked;
  for (const auto& entry : scores) ranked.push_back(entry.second);
  return ranked;
}

SeriesRun SeriesRunOf(Player& player, const std::string& eventCode) {
  const SeriesRun& run = player.State<SeriesRunState>().run;
  // This hands out a copy, so a caller's changes last only once they are written back to the
  // state.
  return run.eventCode == eventCode ? run : SeriesRun{.eventCode = eventCode};
}

const SeriesSpecialMatchMasterVO& SpecialMatchOf(const Masters& masters, const std::string& eventCode) {
  const auto matches = masters.Where(&SeriesSpecialMatchMasterVO::event_master_code, eventCode);
  Require(!matches.empty(), "This event has no special match.");
  return *matches.front();
}

}  // namespace tunora::local
