#include "engine/input/input.h"
#include "local_server/local_server.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/lists/drumlist_scroll.h"
#include "scenes/root/root.h"
#include "screens/shop/gems/pg_shop_age_dialogs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

int PaidGems() { return Proxy<UserProxy>().LoginInfo()->User()->PaidPulseGem(); }

JOURNEY(gem_shop, a_limited_pack_is_bought_once) {
  Play([](Player& player) {
    SettleAtHome(player);
    const bool wasMultiTouch = Input::MultiTouchEnabled();
    player.Tap("BuyButton");
    player.WaitForText("Starter Pouch");
    player.Shot("gem_shop");
    EXPECT_FALSE(player.SeesText("Fan Club Pass"));
    EXPECT_FALSE(player.SeesText("+0 free"));
    EXPECT_EQ(player.TextOf("LeftCount"), "1");

    // The store asks first, on a sheet of its own; Cancel there is the shop's cancel, and nothing is paid.
    player.Tap("Products/Buy");
    player.WaitFor("StoreSheet/Buy");
    player.Shot("gem_shop_store_sheet");
    EXPECT_EQ(player.TextOf("StoreSheet/Product"), "Starter Pouch");
    EXPECT_EQ(player.TextOf("StoreSheet/Price"), "$0.99");
    player.Tap("StoreSheet/Cancel");
    player.WaitForText("Purchase cancelled");
    EXPECT_TRUE(player.SeesText("You have not been charged."));
    player.TapText("OK");
    EXPECT_EQ(PaidGems(), 0);
    EXPECT_EQ(player.TextOf("LeftCount"), "1");

    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("You got 250 gems, and 250 more");
    player.Shot("gem_shop_success");
    player.Tap("Success/Ok");
    player.WaitUntil("the pack to be sold out", [] { return !Player::SeesText("Starter Pouch"); });
    EXPECT_EQ(player.TextOf("Paid/Amount"), "250");

    player.Tap("PaymentServicesAct");
    player.Shot("gem_shop_legal");
    player.PressBack();
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    EXPECT_EQ(Input::MultiTouchEnabled(), wasMultiTouch);
  });
}

JOURNEY(gem_shop, an_unfinished_purchase_is_restored) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/shop/buy_pulse_gem", local::Status::BAD_REQUEST, "Try later.");
    });
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("Try later.");
    EXPECT_EQ(PaidGems(), 0);
    player.TapText("OK");
    player.Shot("gem_shop_pending");
    player.TapText("OK");
    player.WaitForText("You got 250 gems");
    EXPECT_EQ(PaidGems(), 250);
  });
}

// The sheet can go without an answer, as when the scene under it is left: that is a cancel, and the shop does not wait
// for ever.
JOURNEY(gem_shop, a_store_sheet_that_goes_unanswered_is_a_cancel) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.Tap("Products/Buy");
    player.WaitFor("StoreSheet/Buy");
    player.WaitFor("StoreSheet")->DestroyImmediate();
    player.WaitForText("Purchase cancelled");
    player.TapText("OK");
    EXPECT_EQ(PaidGems(), 0);
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("You got 250 gems");
  });
}

// No sale is limited by age in this edition, so the dialog is opened by hand.
JOURNEY(gem_shop, the_age_picker_refuses_a_month_that_is_not_over) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    const auto input = player.WaitFor("ShopDialog")->Parent()->Find("AgeInput")->GetComponent<PGShopAgeInputDialog>();
    constexpr int64_t MID_MARCH_2000 = 953'100'000;
    input->Open(DateTime::LocalFromUnix(MID_MARCH_2000));
    const auto pickMonth = [&](int month) {
      player.Tap("AgeInput/Month");
      // Once the drum has placed itself on the month held, which it does a moment after it opens.
      player.WaitFor("Picker");
      player.Settle();
      player.WaitFor("Picker")->GetComponentInChildren<DrumlistScroll>()->SetScrollCenter(month - 1, false);
      player.Tap("Picker/Ok");
    };
    pickMonth(2);
    player.WaitUntilGone("Picker");
    EXPECT_EQ(input->SelectedMonth(), 2);
    pickMonth(3);
    // A month that is not over is refused: the picker stays open.
    player.Wait(1);
    EXPECT_EQ(input->SelectedMonth(), 2);
    EXPECT_TRUE(player.Sees("Picker"));
    player.ShotAsItIs("gem_shop_age");
  });
}

}  // namespace
}  // namespace tunora::journey
