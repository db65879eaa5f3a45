#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"

/// The game is killed at random frames of an item, a costume, an item pack and gems bought, and at the moments of the
/// gem purchase that random frames rarely meet: the store's payment and its question; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

constexpr int GEM_PURCHASE_KILLS = 1;

/// From the tap on the gem shop to the word of what was bought.
void BuyGems(Player& player) {
  player.Tap("BuyButton");
  player.Tap("Products/Buy");
  player.Tap("StoreSheet/Buy");
  player.WaitForText("You got 250 gems");
}

// An item bought for gold in the item shop, killed at any frame from the tap of OK to the word that it is bought: the
// game comes back home as the same player, with the item paid for and given once or not at all.
KILL_JOURNEY(an_item_purchase_killed_at_any_moment_is_paid_and_given_at_most_once) {
  constexpr int GOLD = 10000;
  constexpr int PRICE = 800;
  KillAtRandomFramesOf(PaidMoment{.name = "item purchase",
                                  .setUp =
                                      [this](const std::string& device) {
                                        const Identity identity = NewPlayer(device);
                                        WithAccount(identity.uniqueId,
                                                    [](local::Player& player) { SetGold(player, GOLD); });
                                        return identity;
                                      },
                                  .prepare =
                                      [](Player& player) {
                                        EnterItemShop(player, "Items", "ItemShop");
                                        ConfirmOneForGold(player, "Recovery", "product_AP_DRINK_S");
                                      },
                                  .live =
                                      [](Player& player) {
                                        player.Tap("Confirm/Buttons/Ok");
                                        player.WaitForText("You bought Lemon Drink ×1.");
                                      },
                                  .books =
                                      [](local::Player& player) {
                                        return Json(JsonObject{{"gold", player.State<local::UserState>().gold},
                                                               {"drinks", local::ItemCount(player, "AP_DRINK_S")}});
                                      },
                                  .call = "POST /api/game_shops/purchase",
                                  .changes = {{"/gold", -PRICE}, {"/drinks", 1}}},
                       DEFAULT_KILLS, 46);
}

// Killed at moments after the OK of a purchase of three chibi costumes: after the restart the player has either the
// three and 1,500 gems less, or neither; the server answered the order once at most.
KILL_JOURNEY(a_costume_purchase_killed_on_its_way_is_paid_whole_or_not_at_all) {
  constexpr int GEMS = 2000;
  constexpr std::array IDS{"0101", "0102", "0201"};
  KillAtRandomFramesOf(
      {.name = "costume purchase",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = NewPlayer(device);
             WithAccount(identity.uniqueId, [](local::Player& player) { SetGems(player, GEMS); });
             return identity;
           },
       .prepare =
           [IDS](Player& player) {
             SettleAtHome(player);
             ReachGameShopTop(player);
             EnterChibiCostumeShop(player);
             player.Tap("shop_chibi/PULSE_GEM");
             player.WaitFor("Characters/product_chibi_0203");
             for (const char* id : IDS) TapCostumeCharacter(player, "chibi", id);
             player.Tap("Buttons/Check");
             player.WaitFor("ConfirmPopup/Buttons/Ok");
             player.Settle();
           },
       .live =
           [](Player& player) {
             player.Tap("ConfirmPopup/Buttons/Ok");
             player.WaitFor("ConfirmPopup/Done");
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const Identity after = Play({.device = device}, Restart);
             EXPECT_EQ(after.userId, identity.userId);
             const int answers = CountAnswers(identity.uniqueId, "POST /api/game_shops/purchase");
             EXPECT_LE(answers, 1) << "an order was answered twice";
             int gems = 0;
             int owned = 0;
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               gems = player.State<local::UserState>().freeGems + player.State<local::UserState>().paidGems;
               for (const char* id : IDS) {
                 owned += local::Owns(player, local::Category::COSTUME, fmt::format("costume_38_{}_0003", id));
               }
             });
             EXPECT_TRUE((owned == 0 && gems == GEMS) || (owned == 3 && gems == GEMS - 1500))
                 << owned << " costumes owned and " << gems << " gems left";
             EXPECT_EQ(owned == 3, answers == 1);
           }},
      3, 23);
}

// An item pack bought with paid gems, killed at any frame from the tap of OK to the word that it is bought: the pack is
// paid for and its three kinds of balls given whole once, or nothing is.
KILL_JOURNEY(an_item_pack_purchase_killed_at_any_moment_is_paid_and_given_whole_at_most_once) {
  constexpr int PAID_GEMS = 250;
  constexpr int PRICE = 200;
  constexpr std::array<const char*, 3> BALLS{"NODE_RED", "NODE_BLUE", "NODE_YELLOW"};
  constexpr int BALLS_OF_A_KIND = 30;
  struct Held {
    int paidGems = 0;
    std::array<int, 3> balls{};
  };
  const auto readHeld = [&](const std::string& uniqueId) {
    Held held;
    WithAccount(uniqueId, [&](local::Player& player) {
      held.paidGems = player.State<local::UserState>().paidGems;
      for (size_t i = 0; i < BALLS.size(); ++i) held.balls[i] = local::ItemCount(player, BALLS[i]);
    });
    return held;
  };
  std::map<std::string, Held> before;
  KillAtRandomFramesOf({.name = "item pack purchase",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              WithAccount(identity.uniqueId, [](local::Player& player) {
                                player.State<local::UserState>().paidGems = PAID_GEMS;
                              });
                              before[device] = readHeld(identity.uniqueId);
                              return identity;
                            },
                        .prepare =
                            [](Player& player) {
                              EnterItemShop(player, "ItemPacks", "ItemPackShop");
                              player.Tap("product_pack_training/ByPaidGems");
                              player.WaitFor("NumberSelect/Buttons/Ok");
                              player.Settle();
                              player.Tap("NumberSelect/Buttons/Ok");
                              player.WaitFor("Confirm/Buttons/Ok");
                              player.Settle();
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("Confirm/Buttons/Ok");
                              player.WaitForText("You bought Training Pack ×1.");
                              player.PointOf("SystemDialog/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const Identity after = Play({.device = device}, Restart);
                              EXPECT_EQ(after.userId, identity.userId);
                              const Held held = readHeld(identity.uniqueId);
                              const int bought = (PAID_GEMS - held.paidGems) / PRICE;
                              EXPECT_TRUE(held.paidGems == PAID_GEMS || held.paidGems == PAID_GEMS - PRICE)
                                  << held.paidGems;
                              for (size_t i = 0; i < BALLS.size(); ++i) {
                                EXPECT_EQ(held.balls[i] - before[device].balls[i], BALLS_OF_A_KIND * bought)
                                    << BALLS[i] << ": the pack was paid for " << bought << " times";
                              }
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "POST /api/game_shops/purchase"), bought)
                                  << "an order was answered twice, or its answer was kept without its purchase";
                            }},
                       DEFAULT_KILLS, 1);
}

KILL_JOURNEY(a_kill_in_a_purchase_restarts_as_the_same_player_and_credits_it_once) {
  KillAtRandomFramesOf(
      BookedMoment{.name = "purchase",
                   .setUp = [this](const std::string& device) { return std::optional(NewPlayer(device)); },
                   .prepare = SettleAtHome,
                   .live = BuyGems},
      GEM_PURCHASE_KILLS, 43);
}

// The moment that random kills rarely meet: the store has taken the money and the game server has not heard of it.
KILL_JOURNEY(a_purchase_paid_for_just_before_a_kill_is_credited_once_in_the_shop_after_the_restart) {
  const Identity before = NewPlayer("paid");
  Play({.device = "paid"}, [](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitUntil("the store to take the payment", [] { return !ReadStoreLedger().owned.empty(); });
    player.Kill();
  });
  EXPECT_EQ(ReadPlayerBooks(before.uniqueId).paidGems, 0);

  const Identity after = Play({.device = "paid"}, Restart);
  EXPECT_EQ(after.userId, before.userId);
  EXPECT_EQ(after.unconsumed, 0);
  EXPECT_EQ(after.ordered, 1);
  EXPECT_EQ(ReadPlayerBooks(after.uniqueId).paidGems, STARTER_GEMS);
}

// Killed while the store asks: nothing was paid, so nothing is owed, and the next purchase goes through once.
KILL_JOURNEY(a_kill_while_the_store_asks_takes_nothing_and_the_next_purchase_is_credited_once) {
  const Identity before = NewPlayer("asked");
  Play({.device = "asked"}, [](Player& player) {
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.Tap("Products/Buy");
    player.WaitFor("StoreSheet/Buy");
    // Killed while the sheet asks, a moment after it has come.
    player.Wait(0.5);
    player.Kill();
  });
  EXPECT_EQ(ReadPlayerBooks(before.uniqueId).paidGems, 0);

  const Identity after = Play({.device = "asked"}, [](Player& player) {
    const Identity restarted = Restart(player);
    EXPECT_EQ(restarted.ordered, 0) << "the store took a payment that was never agreed to";
    EXPECT_EQ(restarted.unconsumed, 0);
    SettleAtHome(player);
    BuyGems(player);
    player.Tap("Success/Ok");
    player.WaitUntil("the purchase to be consumed", [] { return ReadStoreLedger().owned.empty(); });
    return IdentityAtHome();
  });
  EXPECT_EQ(after.userId, before.userId);
  EXPECT_EQ(after.unconsumed, 0);
  EXPECT_EQ(after.ordered, 1);
  EXPECT_EQ(ReadPlayerBooks(after.uniqueId).paidGems, STARTER_GEMS);
}

}  // namespace
}  // namespace tunora::journey
