#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/unstarted_tasks.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// Presents of gems, the oldest of 1001, and an empty purse.
void FillBox(local::Player& player, int count) {
  player.State<local::PresentsState>().presents.clear();
  player.State<local::UserState>().freeGems = 0;
  for (int n = 1; n <= count; ++n)
    local::SendPresent(player, {"ItemMaster", "PULSE_GEM", 1000 + n}, "For your first week");
}

// The box's tips come a moment after it opens; until then the box lies under its loading view, and no cover that shows
// nothing takes a tap meant for the box.
JOURNEY(present_box, on_the_first_visit_no_tap_is_lost_before_its_tips) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Left/PresentBox");
    player.WaitForScene("PresentBox");
    EXPECT_EQ(FramesTheTipsCoverTakesTapsAt(player, "Tabs/Received"), 0)
        << "frames in which the lesson's clear cover took a tap at the Received tab";
    player.Shot("the_first_visits_tips");
  });
}

JOURNEY(present_box, is_paged_sorted_and_emptied) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) { FillBox(player, 25); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenPresentBox(player);
    player.WaitForText("Pulse Gem  x1025");
    player.ShotAsItIs("presents");
    player.Tap("Controls/Sort");
    player.WaitForText("Pulse Gem  x1001");
    player.Tap("Controls/Next");
    player.WaitForText("2/2");

    player.PressBack();
    SettleAtHome(player);
    OpenPresentBox(player);
    player.WaitForText("Pulse Gem  x1021");
    player.Tap("Present/Receive");
    player.WaitForText("You received Pulse Gem ×1,021.");
    player.Tap("SystemDialog/Ok");

    // The dialog's list is held at its top while it opens, which needs the dialog shown before it is told so.
    const UnstartedTasks unstarted;
    player.Tap("Controls/All");
    player.WaitForText("Presents received: 4");
    player.Shot("received");
    ExpectAllButTheDialogDimmed();
    player.Tap("ReceivedDialog/Ok");
    EXPECT_EQ(player.TextOf("Controls/Page"), "1/1");
    EXPECT_TRUE(Player::SeesText("5,115")) << "the header's gems";

    player.Tap("Controls/All");
    player.Tap("ReceivedDialog/Ok");
    player.WaitForText("No presents are waiting.");
    EXPECT_THAT(unstarted.lines, testing::IsEmpty());
    player.Tap("Tabs/Received");
    player.WaitForText("Pulse Gem  x1020");
    player.Shot("history");
  });
}

/// Twenty-six presents make two pages, and Receive All takes the twenty of the page shown, as the box says it does;
/// the six left make one page.
JOURNEY(present_box, twenty_six_presents_make_two_pages_and_receive_all_takes_one) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) { FillBox(player, 26); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenPresentBox(player);
    player.WaitForText("Pulse Gem  x1026");
    EXPECT_EQ(player.TextOf("Controls/Page"), "1/2");
    EXPECT_TRUE(Player::SeesText("Receive All takes the presents of one page, up to 20."));
    player.Tap("Controls/All");
    player.WaitForText("Presents received: 20");
    player.Tap("ReceivedDialog/Ok");
    player.WaitForText("Pulse Gem  x1006");
    EXPECT_EQ(player.TextOf("Controls/Page"), "1/1");
    EXPECT_FALSE(Player::SeesText("Pulse Gem  x1007")) << "received with the first page";
  });
  int waiting = 0, gems = 0;
  Server().WithPlayer([&](local::Player& player) {
    waiting = static_cast<int>(local::WaitingPresents(player).size());
    gems = player.State<local::UserState>().freeGems;
  });
  EXPECT_EQ(waiting, 6);
  EXPECT_EQ(gems, 20 * 1000 + (7 + 26) * 20 / 2) << "the newest twenty, of 1007 to 1026";
}

}  // namespace
}  // namespace tunora::journey
