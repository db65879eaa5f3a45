#include "tests/journeys/routes/series.h"

#include "engine/core/scene.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/series.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/routes/common.h"

namespace tunora::journey {

void SetUpSeries(local::LocalServer& server, int drawAp) {
  constexpr int SERIES_TYPE = static_cast<int>(EventMasterDTO::Types::SERIES);
  server.SetTable<EventMasterVO>({{.code = SERIES_EVENT,
                                   .top_file_name = "point_01",
                                   .bgm_file_name = "32_0001_0018",
                                   .title = "Series",
                                   .event_type = SERIES_TYPE,
                                   .start_at = 1'700'000'000,
                                   .end_at = 4'000'000'000,
                                   .result_start_at = 4'000'000'001,
                                   .result_end_at = 4'000'000'002,
                                   .required_action_point = drawAp}});
  server.SetTable<local::SeriesSpecialMatchMasterVO>(
      {{.code = "sp", .event_master_code = SERIES_EVENT, .music_profile_master_code = "music_profile_30_8001_0001"}});
}

void GiveSeriesDecks(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    auto& decks = me.State<local::SeriesDecksState>().decks[SERIES_EVENT];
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
