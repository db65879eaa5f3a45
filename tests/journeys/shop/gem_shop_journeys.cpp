#include "engine/input/input.h"
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/lists/drumlist_scroll.h"
#include "scenes/root/root.h"
#include "screens/shop/gems/pg_shop_age_dialogs.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char CREDIT_PATH[] = "/api/shop/buy_pulse_gem";
constexpr char BOUGHT_OUT[] = "You have already bought this as many times as it is sold.";

int PaidGems() { return Proxy<UserProxy>().LoginInfo()->User()->PaidPulseGem(); }

void SetPaidGems(local::Player& account, int gems) { account.State<local::UserState>().paidGems = gems; }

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

// A second starter pouch, bought in the plain store, which does not ask the server first, is refused and stays with the
// store. The gem shop restores it, and it is refused again: the player reads the server's words, is given nothing, and
// the store lets it go, so that it is not offered again.
JOURNEY(gem_shop, a_restored_purchase_that_the_server_refuses_is_told_as_refused_and_let_go) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.WaitForText("Starter Pouch");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("You got 250 gems, and 250 more");
    player.Tap("Success/Ok");
    player.WaitUntil("the pack to be sold out", [] { return !Player::SeesText("Starter Pouch"); });
  });

  Play({.firstScene = "Shop"}, [](Player& player) {
    player.WaitFor("tunora.gems.starter/PriceText");
    player.Settle();
    player.Tap("tunora.gems.starter/PurchaseButton");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("purchaseProductFailed.");
    EXPECT_TRUE(player.SeesText(BOUGHT_OUT));
    player.TapText("OK");
    player.WaitUntilGone("ShopDialog");
    EXPECT_EQ(ReadStoreLedger().owned.size(), 1) << "a refused first purchase stays with the store";
  });

  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.WaitForText("Unfinished purchase");
    player.Tap("SystemDialog/Ok");
    player.WaitForText(BOUGHT_OUT);
    player.Shot("gem_shop_restore_refused");
    EXPECT_TRUE(player.SeesText("Purchase failed"));
    EXPECT_FALSE(player.SeesText("Thank you!"));
    EXPECT_FALSE(player.SeesText("You got"));
    EXPECT_EQ(PaidGems(), 250);
    player.TapText("OK");
    player.WaitForText("Handful of Gems");
    player.Settle();
    EXPECT_TRUE(ReadStoreLedger().owned.empty()) << "the refused purchase was not let go";
    EXPECT_FALSE(player.SeesText("Starter Pouch"));
    EXPECT_EQ(player.TextOf("Paid/Amount"), "250");
    player.ShotAsItIs("gem_shop_after_refused_restore");

    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    player.Tap("BuyButton");
    player.WaitForText("Handful of Gems");
    player.Settle();
    EXPECT_FALSE(player.SeesText("Unfinished purchase"));
  });
  EXPECT_EQ(Server().Calls(CREDIT_PATH).size(), 3) << "the refused receipt was sent again";
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(account.State<local::UserState>().paidGems, 250); });
}

// Gems past the most that the purse holds are refused rather than lost: the player reads why, and the purchase stays
// with the store. The shop offers it again; refused again, it waits for the next visit, and the player is let go rather
// than offered it for ever. Once the player has used some gems, it is credited.
JOURNEY(gem_shop, a_pack_that_does_not_fit_the_purse_is_refused_and_credited_once_there_is_room) {
  Play([](Player& player) { SettleAtHome(player); });
  Server().WithPlayer([](local::Player& account) { SetPaidGems(account, local::COUNTER_LIMIT - 50); });

  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.WaitForText("Handful of Gems");
    EXPECT_EQ(player.TextOf("Paid/Amount"), "999,999,949");
    player.Tap("Products/Product#2/Buy");
    player.WaitFor("StoreSheet/Buy");
    EXPECT_EQ(player.TextOf("StoreSheet/Product"), "Handful of Gems");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("past the most that you can hold");
    player.Shot("gem_shop_no_room");
    EXPECT_TRUE(player.SeesText("Purchase failed"));
    EXPECT_FALSE(player.SeesText("You got"));
    EXPECT_EQ(ReadStoreLedger().owned.size(), 1) << "the refused purchase stays with the store";
    player.TapText("OK");
    player.WaitForText("Unfinished purchase");
    player.Tap("SystemDialog/Ok");
    player.WaitForText("past the most that you can hold");
    player.Shot("gem_shop_no_room_restored");
    player.TapText("OK");
    player.WaitUntilGone("ShopDialog");
    player.Settle();
    EXPECT_FALSE(player.SeesText("Unfinished purchase"));
    EXPECT_EQ(ReadStoreLedger().owned.size(), 1) << "the purchase refused again stays with the store";
    player.Shot("gem_shop_no_room_let_go");
    player.Tap("Bottom/Camp");
    player.WaitForScene("Camp");
  });
  Server().WithPlayer([](local::Player& account) {
    EXPECT_EQ(account.State<local::UserState>().paidGems, local::COUNTER_LIMIT - 50) << "nothing credited";
    SetPaidGems(account, local::COUNTER_LIMIT - 150);
  });

  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.WaitForText("Unfinished purchase");
    player.Tap("SystemDialog/Ok");
    player.WaitForText("You got 100 gems");
    player.Tap("Success/Ok");
    player.WaitForText("Handful of Gems");
    player.Settle();
    EXPECT_EQ(player.TextOf("Paid/Amount"), "999,999,949");
    EXPECT_TRUE(ReadStoreLedger().owned.empty()) << "the credited purchase was let go";
    EXPECT_FALSE(player.SeesText("Unfinished purchase"));
  });
  Server().WithPlayer([](local::Player& account) {
    EXPECT_EQ(account.State<local::UserState>().paidGems, local::COUNTER_LIMIT - 50) << "credited once";
  });
  EXPECT_EQ(Server().Calls(CREDIT_PATH).size(), 3) << "bought, refused on its restore, and credited";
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
