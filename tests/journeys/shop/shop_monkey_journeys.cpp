#include "local_server/rules/user.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the item shops and a costume shop, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// The shops lie deep in the menu, where random taps from home seldom lead: the monkey starts in each, with its calls
/// spoiled, and must find home from wherever its taps take it.
JOURNEY(monkey, taps_at_random_in_the_item_shops_on_a_failing_server_and_finds_home) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    account.State<local::UserState>().gold = 50000;
    account.State<local::UserState>().paidGems = 1000;
  });
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    // What the first shop leaves unspoiled may meet the second, but never the way into it.
    EnterItemShop(player, "ItemPacks", "ItemPackShop");
    player.OnServer([](local::LocalServer& server) {
      server.CutNext("/api/game_shops/item_pack_list");
      server.LoseNext("/api/game_shops/purchase");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();

    EnterItemShop(player, "Items", "ItemShop");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/game_shops/purchase");
      server.CutNext("/api/game_shops/shop_list");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// Random taps from a costume shop's character page, where ticks, previews and purchases are a tap apart, and then the
/// way home; the first round starts from its confirmation.
JOURNEY(monkey, finds_home_from_a_costume_shop) {
  Play([](Player& player) {
    Monkey monkey(player, DEFAULT_SEED);
    for (int round = 0; round < 3; ++round) {
      SettleAtHome(player);
      ReachGameShopTop(player);
      EnterChibiCostumeShop(player);
      player.Tap("shop_chibi/PULSE_GEM");
      player.WaitFor("Characters/product_chibi_0203");
      TapCostumeCharacter(player, "chibi", "0101");
      if (round == 0) {
        player.Tap("Buttons/Check");
        player.WaitFor("ConfirmPopup/Buttons/Ok");
      }
      for (int action = 0; action < 30 && CurrentScene() == "ChibiCharaCostumeShop"; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
