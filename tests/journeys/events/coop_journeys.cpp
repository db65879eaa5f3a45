#include "engine/format/format.h"
#include "local_server/local_server.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/event_points.h"
#include "proxies/event/event_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

constexpr char COOP_EVENT[] = "event_coop_01";

int64_t TotalOnServer(local::LocalServer& server) {
  int64_t total = 0;
  server.WithWorld([&](local::World& world) { total = local::CoopTotal(world, COOP_EVENT); });
  return total;
}

/// The shared total of the last answer: the rivals' points move on with the clock.
int64_t AnsweredTotal() { return Proxy<EventProxy>().EventCoopData()->TotalPoint(); }

int OwnPointsOnServer(local::LocalServer& server) {
  int points = 0;
  server.WithPlayer([&](local::Player& me) { points = local::EventPoints(me, COOP_EVENT); });
  return points;
}

std::string Comma(int64_t value) { return Format("{0:#,0}", value); }

/// Waits until both counters have stopped where the server's numbers are.
void WaitForCounts(Player& player, int64_t own, int64_t total) {
  player.WaitUntil("the counters", [&] {
    return player.TextOf("Personal/Points") == Comma(own) && player.TextOf("All/Points") == Comma(total);
  });
}

/// Back from the song list to the co-op top, through Home when the list leads there.
void BackToTop(Player& player) {
  player.PressBack();
  player.WaitUntil("the way back", [] { return CurrentScene() == "EventPage" || CurrentScene() == "Home"; });
  if (CurrentScene() == "Home") return OpenEventTop(player, COOP_EVENT);
  player.WaitFor("Personal/Points");
}

JOURNEY(coop_event, the_top_counts_up_from_the_last_visit_a_song_adds_lemons_and_a_refresh_moves_the_total) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, COOP_EVENT);
    player.WaitForScene("EventPage");
    player.WaitFor("Info/Next");
    player.Wait(0.8);
    player.Shot("information");
    // The counters wait for the information.
    EXPECT_EQ(player.TextOf("All/Points"), "0");
    player.Tap("Info/Next");
    player.Wait(0.6);
    player.Tap("Info/Done");
    player.WaitUntilGone("Info/Done");
    const int64_t total = AnsweredTotal();
    ASSERT_GT(total, 0) << "the rivals have filled some of the balloon";
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("All/PointUp")) << "the gain floats over the shared total";
    WaitForCounts(player, 0, total);
    EXPECT_EQ(player.TextOf("Personal/Next/Name"), "Pulse Gem");
    EXPECT_EQ(player.TextOf("Personal/Next/Remaining"), "100 lemons");
    EXPECT_EQ(player.TextOf("Personal/Unit"), "lemons");
    player.Shot("top");

    // A co-op song adds the player's own lemons, which the next visit counts up from where the last one ended.
    player.Tap("EventPlay");
    player.WaitForScene("MusicSelect");
    player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    BackToTop(player);
    const int own = player.OnServer([](local::LocalServer& server) { return OwnPointsOnServer(server); });
    ASSERT_GE(own, 100) << "a cleared co-op song earns at least its base points";
    player.WaitFor("Personal/PointUp");
    EXPECT_EQ(player.TextOf("Personal/PointUp/Text"), std::to_string(own) + "L");
    const int64_t after = AnsweredTotal();
    EXPECT_GT(after, total);
    WaitForCounts(player, own, after);
    player.Shot("top_after_play");

    // An hour later the rivals have added more: the refresh moves the total and rests for ten seconds.
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(3600); });
    player.Tap("Refresh");
    player.WaitFor("Refresh/Disabled");
    const int64_t later = AnsweredTotal();
    ASSERT_GT(later, after + 100) << "an hour of the rivals' points";
    EXPECT_LE(later, player.OnServer([](local::LocalServer& server) { return TotalOnServer(server); }));
    WaitForCounts(player, own, later);
    player.Shot("refreshed");
    player.Wait(10.5);
    EXPECT_FALSE(player.Sees("Refresh/Disabled"));

    // The controls hide to show the picture, and a touch brings them back.
    player.Tap("Hide");
    player.WaitUntilGone("Panels");
    player.Shot("picture");
    player.Tap("FullScreen");
    player.WaitFor("Panels");

    // The reward lists start at the last reward reached; the shared one is reached by the rivals' lemons.
    player.Tap("Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Tabs/Own");
    player.Wait(0.8);
    EXPECT_EQ(player.TextOf("Bar/Own/Value"), std::to_string(own));
    EXPECT_TRUE(player.SeesText("Lemons: 100 lemons"));
    player.Shot("own_rewards");
    player.Tap("Tabs/All");
    player.WaitFor("Panel/All");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Panel/Own"));
    player.Shot("all_rewards");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.WaitFor("Personal/Points");
    player.Wait(1);

    player.Tap("Contribution");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Tabs/Friends");
    player.Wait(1);
    player.Shot("contribution");
    player.Tap("Tabs/Friends");
    player.Wait(1);
    player.Shot("contribution_friends");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.WaitFor("Personal/Points");
    player.Wait(1);

    player.Tap("Home");
    player.WaitForScene("Home");
  });
  EXPECT_EQ(Server().Calls("/api/events/coop_total_point").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
