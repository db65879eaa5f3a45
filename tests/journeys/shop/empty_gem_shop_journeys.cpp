/*
 * Opens the gem shop from home while the server has no gem packs to sell, and checks that a
 * message is shown and that closing it leaves the home screen usable.
 */
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "local_server/local_server.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

JOURNEY(gem_shop, with_nothing_on_sale_says_so_and_leaves_home_as_it_was) {
  // The monthly pass alone, which the gem shop does not list.
  Server().SetTable("store_product_masters",
                    ParseJson(R"([{"code": "store_pass", "product_id": "tunora.pass.monthly", "name": "Fan Club Pass",
                                     "price": 499, "is_monthly": true}])"));
  Play([](Player& player) {
    SettleAtHome(player);
    const bool wasMultiTouch = Input::MultiTouchEnabled();
    // The second visit shows that the first one left nothing behind that would stop the shop from
    // opening again.
    for (int visit = 1; visit <= 2; ++visit) {
      player.Tap("BuyButton");
      player.WaitForText("No gems are on sale right now.");
      player.Settle();
      if (visit == 1) player.ShotAsItIs("gem_shop_empty");
      player.TapText("OK");
      player.WaitUntilGone("ShopDialog");
      player.Settle();
      EXPECT_FALSE(player.SeesText("No gems are on sale right now."));
      // Compared with the value read before the first visit, so whatever setting home had must be
      // restored each time.
      EXPECT_EQ(Input::MultiTouchEnabled(), wasMultiTouch) << "a play needs its several fingers back";
    }
    player.WaitUntil("the home screen's buttons", [] { return Player::CanTap("MainButtons/Game"); });
  });
}

}  // namespace
}  // namespace tunora::journey
