/*
 * Stands the player between two songs of a series and checks that the menu's game entry asks
 * before going on: No stays at Home, Yes opens the interval. No song is played: the journey serves
 * a fixed answer for the series first, and the helper then requests it through the client's own
 * proxy.
 */
#include "local_server/local_server.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// Puts the player between two songs of a series.
void StopInASeries(Player& player) {
  const auto login = Proxy<UserProxy>().LoginInfo();
  bool isLoaded = false;
  Proxy<SeriesProxy>().RequestSeries(
      "series", [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates(),
      [&](const Shared<SeriesDTO>&) { isLoaded = true; });
  // The answer comes through a callback that writes to this local, so returning before it arrives
  // would leave the callback a dead reference.
  player.WaitUntil("the series", [&] { return isLoaded; });
  ASSERT_TRUE(Proxy<SeriesProxy>().IsIntervalSeries());
}

JOURNEY(series, the_menu_asks_before_the_song_list_between_two_songs) {
  constexpr int SERIES = static_cast<int>(EventMasterDTO::Types::SERIES);
  Server().SetTable<EventMasterVO>({{.code = "series", .event_type = SERIES, .end_at = 4'000'000'000}});
  Server().Serve("/api/series", R"({"play_info": {"play_status": 2, "lower_level": 1, "upper_level": 10},
    "special_match_music_info": {"music_profile_master_code": "music_profile_30_0101_0001"}})");
  Play([](Player& player) {
    SettleAtHome(player);
    StopInASeries(player);

    player.Tap("MenuButton");
    player.Tap("MenuDialog/Game");
    player.WaitForText("between two songs of a series");
    player.TapText("No");
    // Time for the interval to open, had the No let it.
    player.Wait(1);
    EXPECT_EQ(CurrentScene(), "Home");

    // The menu is still open after the No, so its button is not tapped again.
    player.Tap("MenuDialog/Game");
    player.WaitForText("between two songs of a series");
    player.TapText("Yes");
    player.WaitForScene("MusicInterval");
  });
}

}  // namespace
}  // namespace tunora::journey
