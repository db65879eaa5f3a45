#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/unstarted_tasks.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// Twenty-five presents of gems, the oldest of 1001, and an empty purse.
void FillBox(local::Player& player) {
  player.State<local::PresentsState>().presents.clear();
  player.State<local::UserState>().freeGems = 0;
  for (int n = 1; n <= 25; ++n)
    local::SendPresent(player, {"ItemMaster", "PULSE_GEM", 1000 + n}, "For your first week");
}

JOURNEY(present_box, is_paged_sorted_and_emptied) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer(FillBox);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenPresentBox(player);
    player.WaitForText("Pulse Gem  x1025");
    player.Shot("presents");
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
    player.Wait(0.5);
    player.Shot("received");
    player.Tap("ReceivedDialog/Ok");
    EXPECT_EQ(player.TextOf("Controls/Page"), "1/1");
    EXPECT_TRUE(Player::SeesText("5,115")) << "the header's gems";

    player.Tap("Controls/All");
    player.Tap("ReceivedDialog/Ok");
    player.WaitForText("No presents are waiting.");
    EXPECT_THAT(unstarted.lines, testing::IsEmpty());
    player.Tap("Tabs/Received");
    player.WaitForText("Pulse Gem  x1020");
    player.Wait(0.5);
    player.Shot("history");
  });
}

}  // namespace
}  // namespace tunora::journey
