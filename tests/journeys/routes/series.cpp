/*
 * Prepares the series' decks on the local server and drives the player from the event's top
 * through the draw to the play. The steps build on each other: the draw starts on the settled song
 * list, and the start button is there once the draw's reveal has been skipped.
 */
#include "tests/journeys/routes/series.h"

#include "local_server/rules/cards.h"
#include "local_server/rules/series.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void GiveSeriesDecks(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    auto& decks = me.State<local::SeriesDecks>().byEvent[SERIES_EVENT];
    // Clearing first leaves exactly four decks, however often this is called.
    decks.clear();
    const auto& cards = me.State<local::CardsState>().cards;
    for (int index = 1; index <= 4; ++index) {
      // Deck indexes count from 1 and cards from 0, so deck 4 gets cards.at(3).
      decks.push_back(MakeShared<DeckVO>(DeckVO{.deck_index = index, .card_id1 = cards.at(index - 1)->id}));
    }
  });
}

void OpenSeriesSongs(Player& player) {
  OpenEventTop(player, SERIES_EVENT);
  player.Tap("Series/Game");
  player.WaitUntil("the supporters or the songs",
                   [] { return CurrentScene() == "SelectSupporter" || CurrentScene() == "SeriesMusicList"; });
  if (CurrentScene() == "SelectSupporter") {
    player.Tap("SelectSupporterPage/Page/FirstButtons/Next");
    player.WaitForScene("SeriesMusicList");
  }
  // Either button means the page has come: Draw on a run not yet drawn, Start on a drawn one.
  player.WaitUntil("the page to settle",
                   [] { return Player::CanTap("Page/Cost/Draw") || Player::CanTap("Page/Footer/Start"); });
  player.Settle();
}

void OpenSeriesSongsWithDecks(Player& player) {
  SettleAtHome(player);
  player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
  OpenSeriesSongs(player);
}

void DrawSeriesSongs(Player& player) {
  player.Tap("Page/Cost/Draw");
  player.WaitFor("Frame/Skip");
  player.Tap("Frame/Skip");
  player.WaitFor("Page/Footer/Start");
}

void StartSeries(Player& player) {
  player.Tap("Page/Footer/Start");
  player.WaitForScene("MusicalScene");
}

}  // namespace tunora::journey
