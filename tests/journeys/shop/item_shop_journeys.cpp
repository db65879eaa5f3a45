/*
 * Drives the in-game item shop and pack shop through the screens and checks the figures twice: as
 * the client shows them inside a run, and as the local server's account holds them after it. Gold,
 * gems and held items are set on the server between two Play calls, so the second run opens on
 * known numbers. A purchase goes from a row's price button to NumberSelect, then Confirm, then a
 * SystemDialog with the result, and most checks depend on that order. The journeys cover limits,
 * refusals, shortfalls paid for in the gem shop, repeated requests and a refused list.
 */
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "server/vo/shop_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"

namespace tunora::journey {
namespace {

// Each code names a row in the list, and the same string is the product code that BuyDirectly puts
// in its order. These differ from the item codes on the account: product_NODE_RED is sold,
// NODE_RED is held.
constexpr char RED_BALLS[] = "product_NODE_RED";
constexpr char BLUE_BALLS[] = "product_NODE_BLUE";
constexpr char WRISTBAND[] = "product_RANK_UP_S";
constexpr char LEMON_DRINKS[] = "product_AP_DRINK_S";
constexpr char LUCKY_CHARM[] = "product_RANK_UP_L";
constexpr char AUTO_TICKETS[] = "product_AUTO_TICKET_limited";
constexpr char TRAINING_PACK[] = "product_pack_training";

// Gives the path of a part within one product's row, such as "product_NODE_RED/ByGold". Several
// rows have parts of the same name, so the product has to come first to reach the right one.
std::string Row(const char* product, const std::string& part) { return std::string(product) + "/" + part; }

// The client's own copy of the player, fetched through the proxy at each call. It shows whether
// the client followed a purchase; what was really paid is read from local::UserState on the
// server.
const UserDTO& User() { return *Proxy<UserProxy>().LoginInfo()->User(); }

/// Whether the button takes a tap: it may be shown and still refuse it.
bool Reacts(Player& player, const std::string& button) {
  // The button is waited for before its state is read, so false means shown but refusing, not
  // absent. The state is that of the moment, so callers let the screen settle first where it may
  // still be changing.
  return player.WaitFor(button)->GetComponent<Button>()->Interactable();
}

/// Buys straight through the game's proxy, as another device of the same player would.
void BuyDirectly(Player& player, const std::string& product, int quantity, int gold) {
  // The quantity counts purchases, not items, and gold is the price of the whole order: five
  // purchases at 1,000 each are passed as 5 and 5000.
  GameShopBuysVO order;
  order.purchases.push_back(MakeShared<GameShopBuyVO>(GameShopBuyVO{
      .shop_product_master_code = product,
      .quantity = quantity,
      .currency = MakeShared<GameShopCurrencyVO>(GameShopCurrencyVO{"GOLD", 3, gold}),
  }));
  const auto bought = Proxy<GameShopProxy>().RequestBuyShop(order, Proxy<UserProxy>().LoginInfo());
  // The caller relies on the server having dealt with this order before it goes on, so the request
  // is waited out here. Only its end is checked, not its success; the later count and balance show
  // that.
  player.WaitUntil("the direct purchase", [&] { return bought.IsDone(); });
}

// One run carries its balance through all the steps, so their order matters. Gold goes 100,000,
// 97,000 after three red purchases, then 92,000 after the direct blue ones; gems go 100, 600, 300.
JOURNEY(item_shop, items_are_bought_within_the_limits_and_refusals_and_shortfalls_are_told) {
  // A first visit brings the account into being, so that the server has a player whose state can
  // be set before the real run.
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    auto& user = account.State<local::UserState>();
    // The gold would pay for all 99 red purchases typed below (99,000), so gold is not what limits
    // them. The 100 gems are too few for even one charm at 150.
    user.gold = 100000;
    user.freeGems = 100;
    user.paidGems = 0;
    // Room for three more purchases of five, and no more.
    local::AddItem(account, "NODE_RED", 9980 - local::ItemCount(account, "NODE_RED"));
  });
  Play([](Player& player) {
    EnterItemShop(player, "Items", "ItemShop");
    // The shop opens on its limited offers.
    player.WaitFor(AUTO_TICKETS);
    EXPECT_TRUE(player.Sees(Row(AUTO_TICKETS, "Period")));
    EXPECT_TRUE(player.Sees(Row(AUTO_TICKETS, "New")));
    EXPECT_FALSE(player.Sees(RED_BALLS));
    EXPECT_FALSE(player.Sees("NoItem"));
    player.Shot("item_shop_period");

    player.Tap("Tabs/Training");
    player.WaitFor(RED_BALLS);
    EXPECT_FALSE(player.Sees(AUTO_TICKETS));
    EXPECT_EQ(player.TextOf(Row(RED_BALLS, "Counts/Remaining")), "5 left");
    EXPECT_EQ(player.TextOf(Row(RED_BALLS, "Counts/Reset")), "Resets daily");
    EXPECT_EQ(player.TextOf(Row(RED_BALLS, "ByGold/Amount")), "1,000");
    EXPECT_FALSE(player.Sees(Row(RED_BALLS, "ByGems")));
    player.Shot("item_shop_training");

    // Ninety-nine asked for: the holding limit keeps three, and says so.
    player.Tap(Row(RED_BALLS, "ByGold"));
    player.WaitFor("NumberSelect/Buttons/Ok");
    // The dialog starts at one, and its figures are read once that shows: 100,000 less 1,000
    // leaves 99,000.
    player.WaitForTextOf("NumberSelect/Count/Keys/Value", "1");
    EXPECT_EQ(player.TextOf("NumberSelect/Funds/After"), "99,000");
    // A purchase brings five balls. From 9,980, three make 9,995, while a fourth would make
    // 10,000, past the 9,999 that can be held. The day's limit of five would have allowed more, so
    // the three comes from the holding limit.
    Enter(player, "NumberSelect/Count/Keys", "99");
    EXPECT_EQ(player.TextOf("NumberSelect/Count/Keys/Value"), "3");
    EXPECT_EQ(player.TextOf("NumberSelect/HaveMax"), "You can hold up to 9,999.");
    EXPECT_EQ(player.TextOf("NumberSelect/Funds/After"), "97,000");
    player.Settle();
    EXPECT_FALSE(Reacts(player, "NumberSelect/Count/Plus"));
    player.Shot("item_shop_count");
    player.Tap("NumberSelect/Buttons/Ok");
    player.WaitFor("Confirm/Buttons/Ok");
    player.WaitForTextOf("Confirm/Item/Count/Value", "3");
    EXPECT_EQ(player.TextOf("Confirm/Funds/Before"), "100,000");
    EXPECT_EQ(player.TextOf("Confirm/Funds/After"), "97,000");
    player.Shot("item_shop_confirm");
    player.Tap("Confirm/Buttons/Ok");
    player.WaitForText("You bought Red Ball ×3.");
    player.Shot("item_shop_bought");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("Confirm");
    player.WaitUntil("the list again", [] { return Player::Sees(Row(RED_BALLS, "Counts/Remaining")); });
    // Three of the day's five are used. The row can be back before its count is renewed, hence a
    // second wait, on the text itself.
    player.WaitUntil("the new count", [&] { return player.TextOf(Row(RED_BALLS, "Counts/Remaining")) == "2 left"; });
    EXPECT_EQ(User().Gold(), 97000);
    EXPECT_EQ(player.TextOf("ShopFunds/Gold/Label"), "97,000");
    // The next five would not fit: no more can be bought, though the holding maximum is not reached.
    EXPECT_FALSE(Reacts(player, Row(RED_BALLS, "ByGold")));
    EXPECT_FALSE(player.Sees(Row(RED_BALLS, "ByGold/Max")));

    // None asked for: OK does nothing.
    player.Tap(Row(BLUE_BALLS, "ByGold"));
    player.WaitFor("NumberSelect/Buttons/Ok");
    player.Settle();
    Enter(player, "NumberSelect/Count/Keys", "0");
    EXPECT_EQ(player.TextOf("NumberSelect/Count/Keys/Value"), "0");
    EXPECT_FALSE(Reacts(player, "NumberSelect/Buttons/Ok"));
    // Zero can be typed but is the lowest count: Minus refuses there, as Plus does at the top.
    EXPECT_FALSE(Reacts(player, "NumberSelect/Count/Minus"));
    EXPECT_FALSE(player.Sees("Confirm/Buttons/Ok"));
    player.Shot("item_shop_count_zero");

    // Two asked for, and meanwhile the day's five are bought elsewhere: the server says no, and the list shows it.
    Enter(player, "NumberSelect/Count/Keys", "2");
    player.Tap("NumberSelect/Buttons/Ok");
    player.WaitFor("Confirm/Buttons/Ok");
    // This has to come while the confirmation is already open. Bought any sooner, the five would
    // have been known to the count dialog, and the refusal would not have come from the server.
    BuyDirectly(player, BLUE_BALLS, 5, 5000);
    player.Settle();
    player.Tap("Confirm/Buttons/Ok");
    player.WaitForText("You cannot buy that many.");
    EXPECT_FALSE(player.Sees("SystemDialog/Window/Header"));
    player.Shot("item_shop_refused");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("Confirm");
    player.WaitUntil("the sold-out row",
                     [&] { return player.TextOf(Row(BLUE_BALLS, "Counts/Remaining")) == "0 left"; });
    EXPECT_TRUE(player.Sees(Row(BLUE_BALLS, "Cover")));
    // Sold out goes last.
    EXPECT_GT(player.WaitFor(BLUE_BALLS)->SiblingIndex(), player.WaitFor(WRISTBAND)->SiblingIndex());
    // Only the direct purchase was paid, 97,000 less 5,000. The refused two cost nothing.
    EXPECT_EQ(User().Gold(), 92000);

    // Gems short: the gem shop, and back to the confirmation on the new balance.
    player.Tap("Tabs/Special");
    player.WaitFor(LUCKY_CHARM);
    player.Tap(Row(LUCKY_CHARM, "ByGems"));
    player.WaitFor("NumberSelect/Buttons/Ok");
    player.WaitForTextOf("NumberSelect/Item/Remaining", "5 more can be bought");
    // Two charms at 150 come to 300, against the 100 gems held: short by 200.
    Enter(player, "NumberSelect/Count/Keys", "2");
    // The gems held and the gems missing; no balance after a purchase that cannot be made.
    EXPECT_EQ(player.TextOf("NumberSelect/Short"), "Pulse Gems short by 200.");
    EXPECT_FALSE(player.Sees("NumberSelect/Funds/After"));
    player.Shot("item_shop_count_short");
    // A shortfall does not block OK here, as a count of zero does. The confirmation is where the
    // way to the gem shop opens.
    player.Tap("NumberSelect/Buttons/Ok");
    player.WaitFor("Confirm/Buttons/Ok");
    player.WaitForTextOf("Confirm/Funds/Before", "100");
    EXPECT_EQ(player.TextOf("Confirm/Short"), "Pulse Gems short by 200. Tap OK to buy more.");
    EXPECT_FALSE(player.Sees("Confirm/Funds/Arrow"));
    EXPECT_FALSE(player.Sees("Confirm/Funds/After"));
    player.Shot("item_shop_confirm_short");
    player.Tap("Confirm/Buttons/Ok");
    // The first product is the starter pouch, which gives 250 paid gems and 250 free ones, so the
    // balance goes from 100 to 600. Either kind counts towards a price in plain gems.
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    // The balance is read while the gem shop is still open, so the confirmation beneath has taken
    // in the new gems before the shop is closed.
    player.WaitUntil("the confirmation again", [&] { return player.TextOf("Confirm/Funds/Before") == "600"; });
    player.Tap("ShopDialog/Close");
    player.WaitForTextOf("Confirm/Funds/After", "300");
    EXPECT_TRUE(player.Sees("Confirm/Funds/Arrow"));
    EXPECT_FALSE(player.Sees("Confirm/Short"));
    // The count behind it follows the gems bought.
    EXPECT_EQ(player.TextOf("NumberSelect/Funds/After"), "300");
    EXPECT_FALSE(player.Sees("NumberSelect/Short"));
    player.Shot("item_shop_confirm_after_gems");
    player.Tap("Confirm/Buttons/Ok");
    player.WaitForText("You bought Lucky Charm ×2.");
    player.Tap("SystemDialog/Ok");
    // Two of the five charms on sale are gone; the row is waited for because the list is renewed
    // after the dialog closes.
    player.WaitUntil("the new count", [&] { return player.TextOf(Row(LUCKY_CHARM, "Counts/Remaining")) == "3 left"; });
    EXPECT_EQ(User().PulseGemNum(), 300);

    player.Tap("BackButton");
    player.WaitForScene("GameShop");
  });
  // Each purchase was paid once.
  Server().WithPlayer([](local::Player& account) {
    const auto& user = account.State<local::UserState>();
    EXPECT_EQ(user.gold, 92000);
    // Only the sum is checked, 600 less 300, so nothing here depends on whether free or paid gems
    // are spent first.
    EXPECT_EQ(user.freeGems + user.paidGems, 300);
    EXPECT_EQ(local::ItemCount(account, "NODE_RED"), 9995);
    EXPECT_EQ(local::ItemCount(account, "RANK_UP_L"), 2);
  });
}

// Each purchase is sent twice, yet must be paid and delivered once. The balance, the number of
// requests and the items held are checked together, since no one of them would show both the
// repeat and the single payment.
JOURNEY(item_shop, a_purchase_whose_answer_is_lost_or_cut_is_sent_again_and_paid_once) {
  Play(SettleAtHome);
  SetGold(Server(), 10000);
  // The run hands back the number of drinks held at its start, so the last check can count what
  // was added and need not assume what a new player holds.
  const int drinks = Play([](Player& player) {
    EnterItemShop(player, "Items", "ItemShop");
    const int before = player.OnServer([](local::LocalServer& server) {
      int count = 0;
      server.WithPlayer([&](local::Player& account) { count = local::ItemCount(account, "AP_DRINK_S"); });
      return count;
    });
    for (const char* spoil : {"lose", "cut"}) {
      ConfirmOneForGold(player, "Recovery", LEMON_DRINKS);
      // The fault is armed with the confirmation already open, so it strikes the purchase sent by
      // the next OK.
      player.OnServer(
          [](local::LocalServer& server, std::string how) {
            // One fault is armed in each round: the return keeps a lost answer from being followed
            // by a cut one.
            if (how == "lose") return server.LoseNext("/api/game_shops/purchase");
            server.CutNext("/api/game_shops/purchase");
          },
          std::string(spoil));
      player.Tap("Confirm/Buttons/Ok");
      // The same purchase once more, from the dialog of the failure.
      player.WaitFor("Yes");
      player.ShotAsItIs(std::string("item_shop_retry_") + spoil);
      player.Tap("Yes");
      player.WaitForText("You bought Lemon Drink ×1.");
      player.Tap("SystemDialog/Ok");
      player.WaitUntilGone("Confirm");
    }
    player.WaitUntil("the list again",
                     [&] { return player.TextOf(Row(LEMON_DRINKS, "Counts/Remaining")) == "1 left"; });
    // Two drinks at 800 each: 10,000 less 1,600. Had the repeats been paid too, 6,800 would be
    // left.
    EXPECT_EQ(User().Gold(), 8400);
    return before;
  });
  // Two purchases, each sent once with its answer spoiled and once more from the dialog. The
  // spoiled requests count as calls as well.
  EXPECT_EQ(Server().Calls("/api/game_shops/purchase").size(), 4u);
  Server().WithPlayer([&](local::Player& account) {
    EXPECT_EQ(account.State<local::UserState>().gold, 8400);
    EXPECT_EQ(local::ItemCount(account, "AP_DRINK_S"), drinks + 2);
  });
}

/// A refused list leads to the title, as every refused request does, without the shop coming in with no rows; the
/// shop opens again afterwards.
JOURNEY(item_shop, a_refused_list_leads_to_the_title_and_the_shop_opens_again) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Destinations/Shop");
    player.WaitForScene("GameShop");
    // Armed once the shop menu is in, so the list asked for by the next tap is what fails. It
    // holds for one request, which lets the visit after the title succeed.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/game_shops/shop_list"); });
    player.Tap("Shops/Items");
    player.WaitForText("You will return to the title screen.");
    // Gives the page time to come in, so that its absence below means something.
    player.Wait(1);
    EXPECT_FALSE(Player::SeesText("Item Shop")) << "the shop came in behind the refusal";
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    EnterItemShop(player, "Items", "ItemShop");
    // A price button proves that rows were listed, not merely that the page opened.
    player.WaitFor(Row(AUTO_TICKETS, "ByGold"));
  });
}

// The pack costs 200 paid gems. The player starts with 1,000 free ones and no paid ones, so any
// step that counted free gems would show no shortfall.
JOURNEY(item_pack_shop, a_pack_is_shown_and_bought_for_paid_gems_only_once_a_month) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    auto& user = account.State<local::UserState>();
    // Free gems do not buy a pack.
    user.freeGems = 1000;
    user.paidGems = 0;
    // Takes away whatever yellow balls are held, so that the 30 counted at the end can only have
    // come from the pack.
    local::PayItem(account, "NODE_YELLOW", local::ItemCount(account, "NODE_YELLOW"));
  });
  Play([](Player& player) {
    EnterItemShop(player, "ItemPacks", "ItemPackShop");
    player.WaitFor(TRAINING_PACK);
    EXPECT_FALSE(player.Sees("NoItem"));
    EXPECT_EQ(player.TextOf(Row(TRAINING_PACK, "ByPaidGems/Amount")), "200");
    EXPECT_FALSE(player.Sees(Row(TRAINING_PACK, "ByGems")));
    EXPECT_TRUE(player.Sees(Row(TRAINING_PACK, "Period")));
    // Only the ending is compared; the period written before it is left unchecked.
    EXPECT_THAT(player.TextOf(Row(TRAINING_PACK, "Period/Text")), testing::EndsWith(" (next reset)"));
    EXPECT_EQ(player.TextOf(Row(TRAINING_PACK, "Counts/Reset")), "Resets monthly");
    player.Shot("item_pack_shop");

    player.Tap(Row(TRAINING_PACK, "Details"));
    player.WaitFor("Detail/Members");
    player.WaitForText("Red Ball ×30");
    EXPECT_TRUE(Player::SeesText("Blue Ball ×30"));
    EXPECT_TRUE(Player::SeesText("Yellow Ball ×30"));
    player.Shot("item_pack_detail");
    player.Tap("Detail/Close");
    player.WaitUntilGone("Detail/Members");

    player.Tap(Row(TRAINING_PACK, "ByPaidGems"));
    player.WaitFor("NumberSelect/Buttons/Ok");
    // Zero, despite the 1,000 free gems: the funds shown are those of the currency that the row
    // asks for.
    player.WaitForTextOf("NumberSelect/Funds/Before", "0");
    EXPECT_EQ(player.TextOf("NumberSelect/Short"), "Paid Pulse Gems short by 200.");
    EXPECT_EQ(player.TextOf("NumberSelect/Item/Name"), "Training Pack") << "a pack is named alone, with no count";
    EXPECT_EQ(player.TextOf("NumberSelect/Item/Remaining"), "1 more can be bought");
    player.Shot("item_pack_count");
    player.Tap("NumberSelect/Buttons/Ok");
    player.WaitFor("Confirm/Buttons/Ok");
    // Short of paid gems, whatever free ones are held: the note names the currency of the row.
    player.WaitForText("Paid Pulse Gems short by 200.");
    EXPECT_EQ(player.TextOf("Confirm/Funds/Before"), "0");
    EXPECT_FALSE(player.Sees("Confirm/Funds/After"));
    EXPECT_EQ(player.TextOf("Confirm/Item/Name"), "Training Pack");
    player.Shot("item_pack_confirm_short");
    player.Tap("Confirm/Buttons/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    // The pouch adds 500 gems in all, but just its 250 paid ones appear here. The pack then leaves
    // 250 less 200, which is 50.
    player.WaitUntil("the confirmation again", [&] { return player.TextOf("Confirm/Funds/Before") == "250"; });
    player.Tap("ShopDialog/Close");
    player.WaitForTextOf("Confirm/Funds/After", "50");
    player.Tap("Confirm/Buttons/Ok");
    player.WaitForText("You bought Training Pack ×1.");
    player.Tap("SystemDialog/Ok");
    player.WaitUntil("the sold-out pack", [] { return Player::Sees(Row(TRAINING_PACK, "Cover")); });
    EXPECT_EQ(player.TextOf(Row(TRAINING_PACK, "Counts/Remaining")), "0 left");
    player.Shot("item_pack_sold_out");
    // What a sold-out pack held can still be looked at.
    player.Tap(Row(TRAINING_PACK, "Details"));
    player.WaitForText("Red Ball ×30");
    player.Tap("Detail/Close");
    player.WaitUntilGone("Detail/Members");
    // The gem shop's bag gave 250 paid and 250 free; the pack took 200 of the paid ones.
    EXPECT_EQ(User().PaidPulseGem(), 50);
    EXPECT_EQ(User().FreePulseGem(), 1250);
  });
  Server().WithPlayer([](local::Player& account) {
    // The server's account must agree with the client's: the free gems rose by the pouch's 250 and
    // none went on the pack, and the pack's contents arrived once.
    const auto& user = account.State<local::UserState>();
    EXPECT_EQ(user.paidGems, 50);
    EXPECT_EQ(user.freeGems, 1250);
    EXPECT_EQ(local::ItemCount(account, "NODE_YELLOW"), 30);
  });
}

}  // namespace
}  // namespace tunora::journey
