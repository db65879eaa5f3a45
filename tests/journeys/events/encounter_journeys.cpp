#include "engine/format/date_time.h"
#include "local_server/core/world.h"
#include "local_server/rules/encounter.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

// The encounter event as a player meets it: a play that meets a partner, the introduction, and the partner's page.
namespace tunora::journey {
namespace {

constexpr int TUTORIAL_DONE = 999;

/// While the sample's encounter event runs.
int64_t DuringTheEvent() { return DateTime::Local(2027, 1, 5, 12).UnixSeconds(); }

/// From the home screen through a cleared play of the first song that the list offers, and its results.
void ClearASong(Player& player) {
  ReachSongList(player);
  OpenOrderPage(player);
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  FinishSong(player);
  LeaveResults(player);
}

std::vector<EncounterHistoryVO> HistoryOnServer(local::LocalServer& server) {
  std::vector<EncounterHistoryVO> histories;
  server.WithPlayer([&](local::Player& me) { histories = me.State<local::EncounterState>().histories; });
  return histories;
}

JOURNEY(encounter, a_cleared_play_meets_a_partner_who_is_introduced_shown_and_given_up) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Server().SetTime(DuringTheEvent());
  Play(SettleAtHome);
  Play([](Player& player) {
    SettleAtHome(player);
    EXPECT_FALSE(Proxy<EncounterProxy>().ExistsActiveContact());
    ClearASong(player);

    // The result leads to the introduction, which takes a tap only once it has shown the partner.
    player.WaitForScene("Encounter");
    player.WaitFor("Introduction/Tap");
    EXPECT_EQ(player.TextOf("Plate/Level"), "Lv.1");
    EXPECT_EQ(player.TextOf("Plate/Name"), "Haru Aoki");
    player.Shot("introduction");
    player.Tap("Introduction/Tap");
    player.WaitUntilGone("Introduction");
    player.WaitUntil("the partner's line", [&] { return !player.TextOf("Balloon/Line").empty(); });

    EXPECT_EQ(player.TextOf("Level/Value"), "Lv.1");
    EXPECT_EQ(player.TextOf("Time/Value").substr(0, 5), "00:59");
    EXPECT_EQ(player.TextOf("Score/Value"), "0");
    EXPECT_EQ(player.TextOf("Score/Max"), "2000");
    EXPECT_THAT(player.TextOf("Attention"), testing::HasSubstr("x1.2"));
    player.Shot("detail");

    player.Tap("Buttons/History");
    player.WaitFor("Nothing");
    player.Wait(0.5);
    player.Shot("history");
    player.Tap("Dialog/Close");
    player.WaitUntilGone("Nothing");
    player.Wait(0.6);

    player.Tap("Buttons/Hint");
    player.WaitFor("Hints/Next");
    player.Wait(0.5);
    player.Shot("hints");
    player.Tap("Hints/Next");
    player.WaitFor("Hints/Done");
    player.Tap("Hints/Done");
    player.WaitUntilGone("Hints/Done");
    player.Wait(0.6);

    player.Tap("Buttons/Retire");
    player.WaitFor("Gray");
    player.Wait(0.5);
    player.Shot("give_up");
    player.Tap("Gray");
    player.WaitUntil("the event's top", [] { return CurrentScene() != "Encounter"; });
    EXPECT_EQ(CurrentScene(), "EventPage");
    EXPECT_FALSE(Proxy<EncounterProxy>().ExistsActiveContact());
  });
  const auto histories = HistoryOnServer(Server());
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_EQ(histories[0].status, local::EncounterRules::RETIRED);
  EXPECT_EQ(histories[0].character_master_code, "chara_0101");
}

}  // namespace
}  // namespace tunora::journey
