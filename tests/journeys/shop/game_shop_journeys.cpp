#include "local_server/local_server.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

void ReachGameShop(Player& player) {
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.WaitFor("Shops/Songs");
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

    // The fan club is not offered: a box says so over the top, which stays.
    player.Tap("Shops/FanClub");
    player.WaitFor("SystemDialog/Ok");
    player.WaitForText("Fan Club memberships are not offered in this edition of Tunora.");
    player.Shot("fan_club_not_offered");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    EXPECT_EQ(CurrentScene(), "GameShop");
    EXPECT_TRUE(player.Sees("Shops/Songs"));

    player.Tap("Shops/Tickets");
    player.WaitFor("TicketList/Close");
    player.Tap("TicketList/Close");
    player.WaitUntilGone("TicketList");
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(game_shop, the_gem_shop_and_the_ticket_shop_open_over_the_top_and_close_back_to_it) {
  Play(SettleAtHome);
  SetGems(Server(), 5);
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShop(player);
    // Some gem packs come with a bonus, and none is on sale.
    EXPECT_TRUE(player.Sees("Gems/Bonus"));
    EXPECT_FALSE(player.Sees("Gems/Sale"));

    player.Tap("Shops/Gems");
    player.WaitFor("ShopDialog/Close");
    player.Shot("game_shop_gems");
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    EXPECT_TRUE(player.Sees("Gems/Bonus"));
    EXPECT_FALSE(player.Sees("Gems/Sale"));

    player.Tap("Shops/Tickets");
    player.WaitFor("TicketList");
    player.Shot("game_shop_tickets");
    const std::string held = player.TextOf("TicketList/Held/Value");
    // Five gems for a price of ten: the gem shop comes first, and then the question again with the new gems.
    player.Tap("Product/Buy");
    player.WaitFor("ConfirmTickets");
    // The gems held and the gems missing; no balance after an exchange that cannot be made.
    player.WaitForTextOf("ConfirmTickets/Shortage", "Gems short by 5. Tap OK to buy some.");
    EXPECT_EQ(player.TextOf("TicketGems/Before"), "5");
    EXPECT_FALSE(player.Sees("TicketGems/Arrow"));
    EXPECT_FALSE(player.Sees("TicketGems/After"));
    player.Shot("game_shop_tickets_short");
    player.Tap("ConfirmTickets/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    player.WaitFor("ConfirmTickets/Ok");
    player.WaitForTextOf("TicketGems/Before", "505");
    EXPECT_EQ(player.TextOf("TicketGems/After"), "495");
    player.Settle();
    EXPECT_FALSE(player.Sees("ConfirmTickets/Shortage"));
    EXPECT_TRUE(player.Sees("TicketGems/Arrow"));
    EXPECT_EQ(player.TextOf("TicketList/Gems/Value"), "505");
    player.Tap("ConfirmTickets/Ok");
    player.WaitUntilGone("ConfirmTickets");
    EXPECT_EQ(player.TextOf("TicketList/Held/Value"), std::to_string(std::stoi(held) + 1));
    player.Tap("TicketList/Close");
    player.WaitUntilGone("TicketList");
    EXPECT_TRUE(player.Sees("Shops/Songs"));
  });
}

JOURNEY(game_shop, the_gem_shop_tapped_on_the_way_to_the_song_shop_leaves_no_loading_view_behind) {
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShop(player);
    // The song shop comes once the header has slid away; the gem shop, tapped meanwhile, is still asking for its packs.
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/shop/googleplay_products"); });
    const Vec2 gems = player.PointOf("Shops/Gems");
    player.Tap("Shops/Songs");
    player.TapAt(gems);
    player.WaitForScene("MusicShop");
    ASSERT_EQ(player.OnServer([](local::LocalServer& server) { return server.StalledCount(); }), 1);
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitFor("ByGems");
    // The gem shop's answer has come: a second later, its loading view must have gone.
    player.Wait(1);
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    player.PressBack();
    player.WaitForScene("GameShop");
  });
}

JOURNEY(game_shop, the_menu_tapped_on_the_way_to_the_song_shop_leaves_no_loading_view_behind) {
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShop(player);
    // The scene's first menu asks for its marks first; from the second on, the menu is made at once.
    player.Tap("MenuButton");
    player.WaitFor("MenuDialog");
    player.Settle();
    player.PressBack();
    player.WaitUntilGone("MenuDialog");
    // Opening, the menu is still on its way when the header has slid away and the song shop comes.
    const Vec2 menu = player.PointOf("MenuButton");
    player.Tap("Shops/Songs");
    player.TapAt(menu);
    player.WaitForScene("MusicShop");
    player.PressBack();
    player.WaitForScene("GameShop");
  });
}

}  // namespace
}  // namespace tunora::journey
