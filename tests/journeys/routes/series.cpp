#include "tests/journeys/routes/series.h"

#include "engine/core/scene.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/series.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "tests/journeys/routes/common.h"

namespace tunora::journey {

void GiveSeriesDecks(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    auto& decks = me.State<local::SeriesDecks>().byEvent[SERIES_EVENT];
    decks.clear();
    const auto& cards = me.State<local::CardsState>().cards;
    for (int index = 1; index <= 4; ++index) {
      decks.push_back(MakeShared<DeckVO>(DeckVO{.deck_index = index, .card_id1 = cards.at(index - 1)->id}));
    }
  });
}

void OpenSeriesSongs(Player& player) {
  Proxy<EventProxy>().SetEventData(SERIES_EVENT);
  const auto login = Proxy<UserProxy>().LoginInfo();
  bool isLoaded = false;
  Proxy<SeriesProxy>().RequestSeries(
      SERIES_EVENT, [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates(),
      [&](const Shared<SeriesDTO>&) { isLoaded = true; });
  player.WaitUntil("the series", [&] { return isLoaded; });
  Scene::FindComponent<UISceneBase>()->FadeOutAndCallScene(SceneName::SeriesMusicList, true);
  player.WaitForScene("SeriesMusicList");
  player.WaitUntil("the page to settle",
                   [] { return Player::CanTap("Page/Cost/Draw") || Player::CanTap("Page/Footer/Start"); });
  player.Wait(0.5);
}

void StartSeries(Player& player) {
  player.Tap("Page/Footer/Start");
  player.WaitForScene("MusicalScene");
}

}  // namespace tunora::journey
