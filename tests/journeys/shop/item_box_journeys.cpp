#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

void ChooseTab(Player& player, const std::string& tab) {
  player.Tap("Tabs/" + tab);
  // The tab lists its items as it is turned on, and the next frame's layout puts the rows in their places.
  player.WaitUntil("the tab " + tab, [&] { return player.WaitFor("Tabs/" + tab)->GetComponent<Toggle>()->IsOn(); });
  player.Step();
}

JOURNEY(item_box, lists_what_is_held_by_kind) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) { local::AddItem(account, "FESTIVAL_RIBBON", 3); });
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Tools/ItemBox");
    player.WaitForScene("ItemBox");
    player.WaitFor("Tabs/Training");
    player.Shot("item_box_growth");
    // A new player has no growth items.
    EXPECT_TRUE(player.Sees("Empty"));
    EXPECT_FALSE(player.Sees("Items/Name"));

    ChooseTab(player, "Board");
    EXPECT_FALSE(player.Sees("Empty"));
    EXPECT_EQ(Sight::FindAll("Items/Name").size(), 3);
    EXPECT_TRUE(player.SeesText("20/9999"));
    player.Shot("item_box_balls");

    // By the order of their strength, not of the server's list.
    ChooseTab(player, "Recovery");
    const auto drinks = Sight::FindAll("Items/Name");
    ASSERT_EQ(drinks.size(), 2);
    EXPECT_EQ(Sight::TextsOf(*drinks[0]), "Lemon Drink");
    EXPECT_EQ(Sight::TextsOf(*drinks[1]), "Sports Drink");

    ChooseTab(player, "Other");
    EXPECT_TRUE(player.SeesText("Festival Ribbon"));
    EXPECT_TRUE(player.SeesText("Until 2027/09/30 23:59"));
    EXPECT_TRUE(player.SeesText("3/99"));
    player.Shot("item_box_other");

    player.PressBack();
    player.WaitForScene("Home");
  });
}

/// A refused box leads to the title, as every refused request does, without the box coming in empty; it opens again
/// afterwards.
JOURNEY(item_box, a_refused_box_leads_to_the_title_and_opens_again) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/items/item_box"); });
    player.Tap("MenuButton");
    player.Tap("Tools/ItemBox");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);  // time for the page to come in, had the refusal let it
    for (const auto& title : Sight::FindAll("TitleText")) EXPECT_NE(Sight::TextsOf(*title), "Item Box");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Tools/ItemBox");
    player.WaitForScene("ItemBox");
    player.WaitFor("Tabs/Training");
  });
}

}  // namespace
}  // namespace tunora::journey
