#include "engine/core/scene.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/series.h"
#include "local_server/rules/user.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"

namespace tunora::journey {
namespace {

constexpr char SERIES[] = "series";
constexpr int DRAW_AP = 10;

void SetUpSeries(local::LocalServer& server) {
  constexpr int SERIES_TYPE = static_cast<int>(EventMasterDTO::Types::SERIES);
  server.SetTable<EventMasterVO>({{.code = SERIES,
                                   .top_file_name = "point_01",
                                   .bgm_file_name = "32_0001_0018",
                                   .title = "Series",
                                   .event_type = SERIES_TYPE,
                                   .start_at = 1'700'000'000,
                                   .end_at = 4'000'000'000,
                                   .result_start_at = 4'000'000'001,
                                   .result_end_at = 4'000'000'002,
                                   .required_action_point = DRAW_AP}});
  server.SetTable<local::SeriesSpecialMatchMasterVO>(
      {{.code = "sp", .event_master_code = SERIES, .music_profile_master_code = "music_profile_30_4001_0001"}});
}

/// A leader for each of the four decks.
void GiveDecks(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    auto& decks = me.State<local::SeriesDecksState>().decks[SERIES];
    decks.clear();
    const auto& cards = me.State<local::CardsState>().cards;
    for (int index = 1; index <= 4; ++index) {
      decks.push_back(MakeShared<DeckVO>(DeckVO{.deck_index = index, .card_id1 = cards.at(index - 1)->id}));
    }
  });
}

/// As the event's top does: the series first, then its song list.
void OpenSeriesSongs(Player& player) {
  Proxy<EventProxy>().SetEventData(SERIES);
  const auto login = Proxy<UserProxy>().LoginInfo();
  bool isLoaded = false;
  Proxy<SeriesProxy>().RequestSeries(
      SERIES, [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates(),
      [&](const Shared<SeriesDTO>&) { isLoaded = true; });
  player.WaitUntil("the series", [&] { return isLoaded; });
  Scene::FindComponent<UISceneBase>()->FadeOutAndCallScene(SceneName::SeriesMusicList, true);
  player.WaitForScene("SeriesMusicList");
}

JOURNEY(series_run, a_draw_reveals_four_songs_and_lists_them_with_their_decks) {
  SetUpSeries(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { GiveDecks(server); });
    OpenSeriesSongs(player);
    player.WaitFor("Page/Cost/Draw");
    player.Wait(1);
    player.Shot("lottery");
    player.Tap("Page/Cost/Draw");
    player.WaitFor("Frame/Songs/Song4");
    player.Wait(0.5);
    player.Shot("reveal");
    player.Tap("Frame/Skip");
    player.WaitFor("Page/Footer/Start");
    player.Wait(1.5);
    player.Shot("list");
    player.Tap("Page/Footer/Redraw");
    player.Wait(0.6);
    player.Shot("redraw");
    player.Tap("Dialog/Cancel");
    player.Wait(0.6);

    player.Tap("Page/Footer/Start");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Challenge");
    player.Wait(1);
    player.Shot("interval_1");
    for (int song = 2; song <= 3; ++song) {
      player.Tap("Actions/Challenge");
      player.WaitForScene("MusicalScene");
      FinishSong(player);
      player.WaitForScene("MusicInterval");
      player.WaitFor("Actions/Challenge");
      player.Wait(1);
    }
    player.Shot("interval_sp");
    player.Tap("Score/Difficulties/Toggles/Normal");
    player.Wait(0.3);
    player.Shot("interval_sp_normal");
    player.Tap("Actions/Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("Result");
    player.Wait(1.5);
    player.Shot("result");
    LeaveResults(player);
    player.Wait(1);
    player.Shot("after_result");
  });
}

}  // namespace
}  // namespace tunora::journey
