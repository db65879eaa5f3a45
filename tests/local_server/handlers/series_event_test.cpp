/*
 * Checks the local server's series event rules, partly through the client's proxies and partly by
 * calling the rules on the player's state. The fixture opens one event and logs a player in; its
 * helpers then edit and save decks, read back what the server stored, and fetch the event or a
 * page of its high-score ranking. The deck tests show that a first valid save enters the series
 * while a refused one leaves the player unentered. The ranking test records scores directly and
 * follows the player's place from last to first.
 */
#include "local_server/rules/series.h"

#include "local_server/rules/cards.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "records/card/card_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/series/event_series_dto.h"
#include "records/series/series_deck_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;
constexpr char EVENT[] = "ev_series";
// The ranking's other entries. With the player it has 131 rows, and the page sizes and ranks
// expected below follow from that.
constexpr int RIVALS = 130;

class SeriesEventTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    // The event has been open for ten hours and its results start two hours after it ends, so the
    // tests run while it is in progress.
    Server().SetTable<EventMasterVO>({{.code = EVENT,
                                       .event_type = 6,
                                       .start_at = now - 10 * HOUR,
                                       .end_at = now + 100 * HOUR,
                                       .result_start_at = now + 102 * HOUR,
                                       .result_end_at = now + 200 * HOUR}});
    LogIn();
  }

  // Makes a new request at each call, so a test sees what its last change did to the event.
  Shared<EventSeriesDTO> SeriesEvent() {
    const auto state = Proxy<EventProxy>().RequestEventSeries(EVENT);
    return *Await(state);
  }

  /// The client's editable decks as the supporter scene starts them from an unsaved series.
  DeckProxy& StartEditing() {
    // The reference is to the proxy's own object, which holds the edited decks. Save must be given
    // this same proxy after the cards are changed.
    DeckProxy& decks = Proxy<DeckProxy>();
    decks.InitializeEditableDecksForSeries({}, Login()->RoomObjectRates(), SeriesDeckDTO::SERIES_DECK_LIMIT);
    return decks;
  }

  // Only waits for the request to finish. Whether anything was sent or stored is for the test to
  // check.
  void Save(DeckProxy& decks) {
    const auto saved = decks.RequestSeriesDeck(EVENT);
    Await(saved);
  }

  /// The deck indexes in the order in which the client reads them, and the card ids in each deck's positions.
  std::vector<std::pair<int, std::vector<int64_t>>> StoredDecks() {
    // The binding below refers to the element just added, so filling cards fills the entry inside
    // stored.
    std::vector<std::pair<int, std::vector<int64_t>>> stored;
    Server().WithPlayer([&](local::Player& player) {
      for (const auto& deck : local::SeriesDecksOf(player, EVENT)) {
        auto& [index, cards] = stored.emplace_back(deck->deck_index, std::vector<int64_t>());
        for (const auto position : local::DECK_CARDS) cards.push_back((*deck).*position);
      }
    });
    return stored;
  }

  // With own set, the server picks the page that holds the player and start is not used. Otherwise
  // start is a count of rows to skip: 100 begins at rank 101.
  Shared<EventRankingsDTO> HighScorePage(bool own, int start = 0) {
    const auto page = own ? Proxy<EventProxy>().RequestEventMyHiScoreRanking(EVENT)
                          : Proxy<EventProxy>().RequestEventHiScoreRanking(EVENT, start);
    return *Await(page);
  }
};

TEST_F(SeriesEventTest, TheFirstSaveOfTheFourDecksEntersTheSeriesAndAnUnchangedOneSendsNothing) {
  const auto before = SeriesEvent();
  EXPECT_TRUE(before->NeedEntry());
  EXPECT_EQ(before->Rank(), 0);
  EXPECT_EQ(before->HiScoreRank(), 0);

  DeckProxy& decks = StartEditing();
  const auto cards = Login()->Cards();
  ASSERT_GE(cards.size(), 5u);
  // Positions 0 to 3 hold the decks for all types, red, blue and green.
  for (int position = 0; position < 4; ++position) decks.ChangeCard(position, 0, cards[position]);
  // A second card for the red deck, to show that the order within a deck survives the save.
  decks.ChangeCard(1, 1, cards[4]);
  Save(decks);

  const auto sent = Server().LastCall("/api/series/update_deck").payload;
  EXPECT_EQ(sent.at("event_master_code").as_string(), EVENT);
  EXPECT_EQ(sent.at("decks").as_array().size(), 4u);
  const auto stored = StoredDecks();
  ASSERT_EQ(stored.size(), 4u);
  // Editing position 0, the deck for all types, is stored under index 4 yet read first. Positions
  // 1 to 3 keep their number as index.
  EXPECT_EQ(stored[0].first, 4);
  EXPECT_EQ(stored[0].second.front(), cards[0]->ID());
  EXPECT_EQ(stored[1].first, 1);
  EXPECT_EQ(stored[1].second, (std::vector<int64_t>{cards[1]->ID(), cards[4]->ID(), 0, 0, 0}));
  EXPECT_EQ(stored[3].first, 3);
  EXPECT_EQ(stored[3].second.front(), cards[3]->ID());
  EXPECT_FALSE(SeriesEvent()->NeedEntry());

  // Forgets the first save's call, so that the check below can only find one made by the second
  // save.
  Server().ClearCalls();
  Save(decks);
  EXPECT_TRUE(Server().Calls("/api/series/update_deck").empty());
}

TEST_F(SeriesEventTest, ASaveThatBreaksTheRulesIsRefusedAndChangesNothing) {
  // Real ids from the player's own cards, so that each case below breaks the one rule it names and
  // not ownership as well.
  int64_t first = 0;
  int64_t second = 0;
  Server().WithPlayer([&](local::Player& player) {
    first = player.State<local::CardsState>().cards.at(0)->id;
    second = player.State<local::CardsState>().cards.at(1)->id;
  });
  // A support of 0 leaves the second card unset instead of sending a card with id 0.
  const auto deck = [](int index, int64_t leader, int64_t support = 0) {
    PutDeckVO put{.deck_index = index, .card_id1 = MakeShared<PutCardVO>(PutCardVO{leader})};
    if (support != 0) put.card_id2 = MakeShared<PutCardVO>(PutCardVO{support});
    return MakeShared<PutDeckVO>(put);
  };
  const struct {
    const char* what;
    std::vector<Shared<PutDeckVO>> decks;
  } cases[] = {
      {"a card in two decks", {deck(1, first), deck(2, second, first)}},
      {"a card twice in one deck", {deck(1, first, first)}},
      {"a card the player lacks", {deck(1, 999'999)}},
      {"a fifth deck", {deck(5, first)}},
      {"the same index twice", {deck(2, first), deck(2, second)}},
  };
  for (const auto& sent : cases) {
    Server().WithPlayer([&](local::Player& player) {
      PutSeriesDecksVO put{EVENT};
      for (const auto& one : sent.decks) put.decks.push_back(one);
      EXPECT_THROW(local::SaveSeriesDecks(player, put), local::Refusal) << sent.what;
      // Still needing entry shows that nothing was stored, and lets the next case start from the
      // same state.
      EXPECT_TRUE(local::NeedsSeriesEntry(player, EVENT)) << sent.what;
    });
  }
}

TEST_F(SeriesEventTest, TheHighScoreRankingRanksTheBestSeriesAmongTheRivals) {
  SeriesEvent();
  EXPECT_EQ(HighScorePage(true)->MyRank(), 0) << "no series played yet";

  // A score of 1 is below all 130 rivals, which puts the player at 131. With pages of 100 that is
  // the second page, from rank 101, and the player is its last row.
  Server().WithPlayer([](local::Player& player) { local::RecordSeriesScore(player, EVENT, 1); });
  const auto low = HighScorePage(true);
  EXPECT_EQ(low->MyRank(), RIVALS + 1);
  EXPECT_EQ(low->LastRank(), RIVALS + 1);
  EXPECT_EQ(low->EventRankingList().front()->Rank(), 101) << "the page that holds the player";
  EXPECT_TRUE(low->EventRankingList().back()->IsOwn());

  // The lower score comes second on purpose: if the last series replaced the best, the rank would
  // fall again.
  Server().WithPlayer([](local::Player& player) {
    local::RecordSeriesScore(player, EVENT, 99'000'000);
    local::RecordSeriesScore(player, EVENT, 5);
  });
  const auto best = HighScorePage(false);
  EXPECT_EQ(best->MyRank(), 1) << "a worse series keeps the best";
  EXPECT_EQ(best->EventRankingList().size(), 100u);
  EXPECT_EQ(best->EventRankingList().front()->Score(), 99'000'000);
  // Row 0 is the player, so the descending order is checked on the two rivals that follow.
  EXPECT_GE(best->EventRankingList()[1]->Score(), best->EventRankingList()[2]->Score());
  EXPECT_EQ(SeriesEvent()->HiScoreRank(), 1);
  EXPECT_EQ(SeriesEvent()->HiScorePoint(), 99'000'000);
  // 131 rows less the 100 skipped leave 31.
  EXPECT_EQ(HighScorePage(false, 100)->EventRankingList().size(), 31u);
}

}  // namespace
}  // namespace tunora
