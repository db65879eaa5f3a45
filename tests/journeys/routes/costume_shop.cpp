/*
 * Taps the way from the home screen's menu through the game shop and the chibi costume shop to a
 * character's preview, waiting after each tap for what the next one needs.
 */
#include "tests/journeys/routes/costume_shop.h"

namespace tunora::journey {

void ReachGameShopTop(Player& player) {
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.WaitFor("Shops/Songs");
}

void CloseCostumeGuide(Player& player) {
  player.WaitFor("Guide/Next");
  // Settle lets the page turn end before the button is looked for again, so the last page ends the
  // loop.
  while (Player::Sees("Guide/Next")) {
    player.Tap("Guide/Next");
    player.Settle();
  }
  player.WaitUntilGone("Guide");
}

void EnterChibiCostumeShop(Player& player) {
  player.Tap("Shops/ChibiCostumes");
  player.WaitForScene("ChibiCharaCostumeShop");
  player.WaitFor("CostumeList/List/shop_chibi");
  // The guide comes over the shop once its pictures are in.
  player.Settle();
  if (Player::Sees("Guide/Next")) CloseCostumeGuide(player);
}

void TapCostumeCharacter(Player& player, const std::string& shop, const std::string& id) {
  player.Tap("Characters/product_" + shop + "_" + id);
  player.WaitUntil("the preview of " + id, [] { return !Player::Sees("Preview/Placeholder"); });
  player.Settle();
}

}  // namespace tunora::journey
