/*
 * Opens the game directly in the store scene and checks what the player sees and what the server
 * books. The first journey is one story in three plays whose order matters: a purchase refused by
 * the server stays with the store, the next play offers it again and credits it, and the last gets
 * no product list. The second journey calls the modal panel and the purchase dialogs directly, to
 * reach states without a real failure.
 */
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "screens/shop/store/shop_dialog.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr char SMALL_PACK[] = "tunora.gems.small";
const PlayOptions IN_STORE{.firstScene = "Shop"};

// Reads the server's account, not the client's copy. During a play it is called through OnServer;
// between plays it takes Server() directly.
int PaidGems(local::LocalServer& server) {
  int paid = 0;
  server.WithPlayer([&](local::Player& account) { paid = local::PulseGems(account).paid_pulse_gem; });
  return paid;
}

// The product id also names its row, so a price text under it shows that the list has arrived.
void WaitForRows(Player& player) {
  player.WaitFor(std::string(SMALL_PACK) + "/PriceText");
  player.Settle();
}

JOURNEY(store, lists_the_store_buys_restores_and_closes_on_a_failure) {
  Play(IN_STORE, [](Player& player) {
    WaitForRows(player);
    EXPECT_EQ(player.TextOf(std::string(SMALL_PACK) + "/PriceText"), "$0.99");
    EXPECT_FALSE(player.Sees("AgeInput"));
    player.ShotAsItIs("store");

    // A purchase that the server does not take stays with the store.
    player.OnServer([](local::LocalServer& server) {
      // The store sheet is still confirmed below, so the payment is made and only the crediting
      // fails; the next play depends on this.
      server.FailNext("/api/shop/buy_pulse_gem", local::Status::BAD_REQUEST, "Try later.");
    });
    player.Tap(std::string(SMALL_PACK) + "/PurchaseButton");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("purchaseProductFailed.");
    EXPECT_TRUE(player.SeesText("Try later."));
    player.ShotAsItIs("store_failed");
    player.TapText("OK");
    player.WaitUntilGone("ShopDialog");
  });
  EXPECT_EQ(PaidGems(Server()), 0);

  Play(IN_STORE, [](Player& player) {
    WaitForRows(player);
    // The offer comes without a tap on any product: it is the purchase left over from the play
    // before.
    player.WaitForText("Receive it now?");
    player.ShotAsItIs("store_restore");
    player.TapText("Yes");
    player.WaitUntil("the restored purchase's gems", [&player] {
      return player.OnServer([](local::LocalServer& server) { return PaidGems(server); }) > 0;
    });
  });
  EXPECT_GT(PaidGems(Server()), 0);

  Play(IN_STORE, [](Player& player) {
    // Set before any wait, so that the refusal is in place for the product list. WaitForRows is
    // left out because no rows will come.
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/shop/googleplay_products", local::Status::BAD_REQUEST, "No products today.");
    });
    player.WaitForText("productListReqeustFailed.");
    player.TapText("OK");
    player.WaitUntilGone("ShopDialog");
    // The header's back button leaves the empty store.
    player.ShotAsItIs("store_closed");
    player.Tap("BackButton");
    player.WaitUntilGone("ModalPanel");
  });
}

JOURNEY(store, the_modal_panel_and_the_purchase_dialogs_take_their_states) {
  Play(IN_STORE, [](Player& player) {
    WaitForRows(player);
    const Ref<ModalPanelController> panel = ModalPanelController::Instance();
    ASSERT_TRUE(panel);
    int errors = 0;
    // The second callback is empty, and the tap on Cancelled/Button must still take the cover
    // away.
    panel->Setup([&] { ++errors; }, {});
    panel->LoadingPanel();
    EXPECT_TRUE(player.Sees("Loading"));
    EXPECT_FALSE(player.Sees("Error"));
    panel->ErrorPanel("The store is closed.");
    EXPECT_FALSE(player.Sees("Loading"));
    EXPECT_EQ(player.TextOf("Error/Text"), "The store is closed.");
    player.ShotAsItIs("modal_error");
    player.Tap("Error/Button");
    EXPECT_EQ(errors, 1);
    panel->CancelPanel();
    player.Tap("Cancelled/Button");
    EXPECT_FALSE(player.Sees("ModalPanel/Cover"));

    auto& dialogs = *player.WaitFor("ShopDialog")->GetComponent<ShopPurchaseDailog>();
    int closings = 0;
    dialogs.SetFailedClose([&] { ++closings; });
    // Opened by hand, with no purchase behind it. Both dialogs add to one counter, so it reads 1
    // after this one and 2 after the fan club's.
    dialogs.onFailedOpen({});
    player.Tap("Failed/Ok");
    EXPECT_FALSE(player.Sees("Failed"));
    EXPECT_EQ(closings, 1);
    dialogs.SetFanClubSuccessClose([&] { ++closings; });
    dialogs.onFanClubSuccessOpen({});
    player.WaitFor("FanClub/Ok");
    player.ShotAsItIs("fan_club");
    player.Tap("FanClub/Ok");
    EXPECT_EQ(closings, 2);
  });

  // Elsewhere there is no panel to give.
  Play([](Player& player) {
    ReachTitle(player);
    // Announced before the call, since asking for the panel outside the store logs this error and
    // returns an empty reference.
    player.ExpectError("There needs to be one active ModalPanel script");
    EXPECT_FALSE(ModalPanelController::Instance());
  });
}

}  // namespace
}  // namespace tunora::journey
