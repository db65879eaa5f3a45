#include "tests/journeys/routes/costume_shop.h"

namespace tunora::journey {

void ReachGameShopTop(Player& player) {
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.WaitFor("Shops/Songs");
  player.Wait(0.5);
}

void CloseCostumeGuide(Player& player) {
  player.WaitFor("Guide/Next");
  while (Player::Sees("Guide/Next")) {
    player.Tap("Guide/Next");
    player.Wait(0.4);
  }
  player.WaitUntilGone("Guide");
}

void EnterChibiCostumeShop(Player& player) {
  player.Tap("Shops/ChibiCostumes");
  player.WaitForScene("ChibiCharaCostumeShop");
  player.WaitFor("CostumeList/List/shop_chibi");
  player.Wait(0.8);
  if (Player::Sees("Guide/Next")) CloseCostumeGuide(player);
}

void TapCostumeCharacter(Player& player, const std::string& shop, const std::string& id) {
  player.Tap("Characters/product_" + shop + "_" + id);
  player.WaitUntil("the preview of " + id, [] { return !Player::Sees("Preview/Placeholder"); });
  player.Wait(0.3);
}

}  // namespace tunora::journey
