#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

void ReachGameShop(Player& player) {
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.WaitFor("Shops/Songs");
  player.Wait(0.5);
}

JOURNEY(game_shop, a_shop_loses_its_mark_once_seen_and_every_shop_leads_back_here) {
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShop(player);
    EXPECT_TRUE(player.Sees("Songs/New"));
    EXPECT_TRUE(player.Sees("Items/New"));

    player.Tap("Shops/Songs");
    player.WaitForScene("MusicShop");
    player.PressBack();
    player.WaitForScene("GameShop");
    player.WaitFor("Shops/Songs");
    EXPECT_FALSE(player.Sees("Songs/New"));
    EXPECT_TRUE(player.Sees("Items/New"));

    // The shops that have no screens yet say so, and their back button returns to the top.
    player.Tap("Shops/FanClub");
    player.WaitForScene("FanClub");
    player.WaitFor("Panel/Back");
    player.Wait(0.5);
    player.Shot("fan_club_unavailable");
    player.Tap("Panel/Back");
    player.WaitForScene("GameShop");

    player.Tap("Shops/Tickets");
    player.WaitFor("TicketList/Close");
    player.Tap("TicketList/Close");
    player.WaitUntilGone("TicketList");
    player.PressBack();
    player.WaitForScene("Home");
  });
}

}  // namespace
}  // namespace tunora::journey
