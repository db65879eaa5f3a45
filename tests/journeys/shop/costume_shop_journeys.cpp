#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

void GiveGems(local::LocalServer& server, int gems) {
  server.WithPlayer([gems](local::Player& account) {
    auto& user = account.State<local::UserState>();
    user.freeGems = gems;
    user.paidGems = 0;
  });
}

void ReachGameShop(Player& player) {
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.WaitFor("Shops/Songs");
  player.Wait(0.5);
}

/// Through the first-time guide, when it comes.
void CloseGuide(Player& player) {
  player.WaitFor("Guide/Next");
  while (Player::Sees("Guide/Next")) {
    player.Tap("Guide/Next");
    player.Wait(0.4);
  }
  player.WaitUntilGone("Guide");
}

void EnterChibiShop(Player& player) {
  ReachGameShop(player);
  player.Tap("Shops/ChibiCostumes");
  player.WaitForScene("ChibiCharaCostumeShop");
  player.WaitFor("CostumeList/List/shop_chibi");
  player.Wait(0.6);
}

bool CanCheck(Player& player) { return player.WaitFor("Buttons/Check")->GetComponent<Button>()->Interactable(); }

void Tick(Player& player, const std::string& id) {
  player.Tap("Characters/product_chibi_" + id);
  player.WaitUntil("the preview of " + id, [] { return !Player::Sees("Preview/Placeholder"); });
  player.Wait(0.3);
}

JOURNEY(costume_shop, three_mini_outfits_are_bought_in_one_purchase_and_the_shop_shows_them_owned) {
  Play(SettleAtHome);
  GiveGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    EnterChibiShop(player);
    player.Shot("chibi_shop_guide");
    CloseGuide(player);
    player.Shot("chibi_shop_list");
    EXPECT_EQ(player.TextOf("ShopFunds/Gems/Label"), "2,000");

    player.Tap("shop_chibi/PULSE_GEM");
    player.WaitFor("Characters/product_chibi_0103");
    player.Wait(0.6);
    player.Shot("chibi_shop_characters");
    Tick(player, "0101");
    Tick(player, "0102");
    Tick(player, "0103");
    EXPECT_EQ(player.TextOf("Prices/Total/Amount"), "1,500");
    EXPECT_EQ(player.TextOf("Prices/Count/Amount"), "3");
    player.Shot("chibi_shop_three_ticked");
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Wait(0.6);
    player.Shot("chibi_shop_confirm");
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitUntil("the completion", [] { return !Player::Sees("ConfirmPopup/Buttons/Ok"); });
    player.WaitFor("ConfirmPopup/Done");
    player.Wait(0.6);
    player.Shot("chibi_shop_complete");
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    EXPECT_EQ(player.TextOf("ShopFunds/Gems/Label"), "500");
    for (const char* id : {"0101", "0102", "0103"}) {
      EXPECT_TRUE(player.Sees(std::string("product_chibi_") + id + "/Owned")) << id;
    }
    player.Shot("chibi_shop_owned");
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_chibi");
    player.Wait(0.6);
    player.PressBack();
    player.WaitForScene("GameShop");
  });
  const auto purchases = Server().Calls("/api/game_shops/purchase");
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0].payload.at("purchases").as_array().size(), 3u);
}

JOURNEY(costume_shop, stage_outfits_preview_the_sample_pictures_and_are_bought_for_medals) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) { local::AddItem(account, "COSTUME_MEDAL", 12); });
  Play([](Player& player) {
    SettleAtHome(player);
    ReachGameShop(player);
    player.Tap("Shops/ModelCostumes");
    player.WaitForScene("Live2DCostumeShop");
    CloseGuide(player);
    player.WaitFor("CostumeList/List/shop_model");
    player.Wait(0.6);
    player.Shot("model_shop_list");

    player.Tap("shop_model/COSTUME_MEDAL");
    player.WaitFor("Characters/product_model_0203");
    player.Wait(0.6);
    player.Tap("Characters/product_model_0101");
    player.WaitFor("Preview/Sample");
    player.Tap("Characters/product_model_0202");
    player.Wait(0.3);
    EXPECT_EQ(player.TextOf("Prices/Total/Amount"), "10");
    player.Shot("model_shop_two_ticked");
    // A third would cost 15 of the 12 medals held: the check cannot be used.
    player.Tap("Characters/product_model_0203");
    player.Wait(0.3);
    EXPECT_FALSE(CanCheck(player));
    player.Shot("model_shop_short_of_medals");
    player.Tap("Characters/product_model_0203");
    player.Wait(0.3);
    player.Tap("Buttons/Check");
    player.WaitFor("ConfirmPopup/Buttons/Ok");
    player.Wait(0.6);
    player.Shot("model_shop_confirm");
    player.Tap("ConfirmPopup/Buttons/Ok");
    player.WaitFor("ConfirmPopup/Done");
    player.Wait(0.6);
    player.Tap("ConfirmPopup/Buttons/Cancel");
    player.WaitUntilGone("ConfirmPopup/Window");
    EXPECT_TRUE(player.Sees("product_model_0101/Owned"));
    EXPECT_TRUE(player.Sees("product_model_0202/Owned"));
    EXPECT_FALSE(player.Sees("Preview/Sample"));
    player.PressBack();
    player.WaitFor("CostumeList/List/shop_model");
    player.Wait(0.6);
    player.PressBack();
    player.WaitForScene("GameShop");
  });
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(local::ItemCount(account, "COSTUME_MEDAL"), 2); });
}

}  // namespace
}  // namespace tunora::journey
