/*
 * Leads from the home screen through the menu into one of the shops, and there brings a purchase
 * for gold up to its confirmation without giving the final yes.
 */
#include "tests/journeys/routes/item_shop.h"

#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void EnterItemShop(Player& player, const std::string& tile, const std::string& scene) {
  SettleAtHome(player);
  player.Tap("MenuButton");
  player.Tap("Destinations/Shop");
  player.WaitForScene("GameShop");
  player.Tap("Shops/" + tile);
  player.WaitForScene(scene);
}

void ConfirmOneForGold(Player& player, const std::string& tab, const std::string& product) {
  player.Tap("Tabs/" + tab);
  player.Tap(product + "/ByGold");
  player.WaitFor("NumberSelect/Buttons/Ok");
  // The dialog is there before its opening has ended, so the tap waits for it to rest.
  player.Settle();
  player.Tap("NumberSelect/Buttons/Ok");
  player.WaitFor("Confirm/Buttons/Ok");
  player.Settle();
}

}  // namespace tunora::journey
