/*
 * Lists a shop's products with the player's balances and takes orders for them. Purchase checks
 * the order lines with RequirePrice and Obstacle, then hands them to Buy, which pays, grants and
 * counts. Listings and a completed order both end in ShopAnswer, so the client gets fresh balances
 * and counts after buying. What a player has bought is kept in GameShopState and read through
 * CountOf, which first clears a period count that has run out.
 */
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

// The numbers go out in the balances and come back in orders, so renumbering them changes what an
// order means.
enum CurrencyType { PULSE_GEM = 1, SOLBRITE_COIN, GOLD, PAID_PULSE_GEM, GAME_SHOP_ITEM };
enum LimitType { DAY = 1, WEEK, MONTH };
/// The item packs' categories belong to none of the numbered shops.
constexpr int ITEM_PACK_SHOP = 0;
constexpr int MOST_AT_ONCE = 999;

// The total is never reset; inPeriod belongs to the period that contains lastAt, the time of the
// last purchase.
struct PurchaseCount {
  int total = 0;
  int inPeriod = 0;
  int64_t lastAt = 0;
  RECORD_FIELDS(total, inPeriod, lastAt)
};

struct GameShopState {
  std::map<std::string, PurchaseCount> byProduct;
  RECORD_FIELDS(byProduct)
};

// Any other limit_type has no period: the start is 0, lastAt is never below that, and inPeriod
// keeps growing.
int64_t PeriodStart(const ShopProductMasterVO& product, int64_t now) {
  switch (product.limit_type) {
    case DAY: return Calendar::DayStart(now);
    case WEEK: return Calendar::WeekStart(now);
    case MONTH: return Calendar::MonthStart(now);
    default: return 0;
  }
}

// The reset happens on reading. Two bought yesterday under a daily limit leave lastAt before
// today's start, so inPeriod becomes 0 while total stays 2. The reference points into the player's
// state, so Buy can write through it.
PurchaseCount& CountOf(Player& player, const ShopProductMasterVO& product) {
  PurchaseCount& count = player.State<GameShopState>().byProduct[product.code];
  if (count.lastAt < PeriodStart(product, player.world.now)) count.inPeriod = 0;
  return count;
}

int ShopOf(const Masters& masters, const ShopProductMasterVO& product) {
  return masters.Get<ShopCategoryMasterVO>(product.shop_category_master_code).main_type;
}

GameShopVO ShopAnswer(Call& call, int shop) {
  Player& player = call.Me();
  const UserState& user = player.State<UserState>();
  GameShopVO answer{.user = MakeShared<UserParamVO>(UserParams(player))};
  const auto addCurrency = [&](const std::string& item, CurrencyType type, int quantity) {
    answer.currencies.push_back(MakeShared<GameShopCurrencyVO>(GameShopCurrencyVO{item, type, quantity}));
  };
  // Gems appear twice under one item code; only the type tells the two balances apart.
  addCurrency("PULSE_GEM", PULSE_GEM, ItemCount(player, "PULSE_GEM"));
  addCurrency("PULSE_GEM", PAID_PULSE_GEM, user.paidGems);
  addCurrency("GOLD", GOLD, user.gold);
  for (const auto* item : call.masters.Where(&ItemMasterVO::category, std::string("GAME_SHOP_ITEM"))) {
    addCurrency(item->code, GAME_SHOP_ITEM, ItemCount(player, item->code));
  }

  for (const auto& product : call.masters.All<ShopProductMasterVO>()) {
    if (ShopOf(call.masters, product) != shop || !IsReleased(product, call.now)) continue;
    const PurchaseCount& count = CountOf(player, product);
    answer.list.push_back(MakeShared<GameShopListVO>(
        GameShopListVO{product.code, count.total, count.inPeriod, ItemCount(player, product.gain_master_code),
                       Owns(player, product.gain_category, product.gain_master_code)}));
  }
  return answer;
}

GameShopVO ListProducts(Call& call) { return ShopAnswer(call, call.Int("type")); }

GameShopVO ListItemPacks(Call& call) { return ShopAnswer(call, ITEM_PACK_SHOP); }

/// 0 when it is not sold for that currency.
int UnitPrice(const ShopProductMasterVO& product, const GameShopCurrencyVO& currency) {
  // An item currency is matched by code against the product's two item prices. When neither
  // matches, the price is 0, which RequirePrice refuses.
  switch (currency.type) {
    case PULSE_GEM: return product.buy_pulse_gem_price;
    case PAID_PULSE_GEM: return product.buy_paid_pulse_gem_price;
    case SOLBRITE_COIN: return product.buy_solbrite_coin_price;
    case GOLD: return product.buy_gold_price;
    default:
      if (currency.item_master_code == product.buy_item1_master_code) return product.buy_item1_price;
      return currency.item_master_code == product.buy_item2_master_code ? product.buy_item2_price : 0;
  }
}

// The quantity charged is the client's own figure, so RequirePrice must have matched it to the
// price first.
void Pay(Player& player, const GameShopCurrencyVO& payment) {
  switch (payment.type) {
    case PULSE_GEM: return PayGems(player, payment.quantity);
    case PAID_PULSE_GEM: return PayPaidGems(player, payment.quantity);
    case SOLBRITE_COIN: return PaySolbriteCoins(player, payment.quantity);
    case GOLD: return PayGold(player, payment.quantity);
    default: return PayItem(player, payment.item_master_code, payment.quantity);
  }
}

/// Empty when nothing is in the way.
std::string Obstacle(Player& player, const ShopProductMasterVO& product, int quantity) {
  const PurchaseCount& count = CountOf(player, product);
  // A limit of 0 means no limit. With a limit of 5 and 3 bought, 2 more pass and 3 do not.
  const auto exceeds = [&](int bought, int limit) { return limit > 0 && quantity > limit - bought; };
  if (!IsReleased(product, player.world.now)) return "That is no longer for sale.";
  if (player.State<UserState>().rank < product.require_user_rank) return "Your rank is too low to buy that.";
  if (Owns(player, product.gain_category, product.gain_master_code)) return "You have that already.";
  if (exceeds(count.inPeriod, product.limit_quantity) || exceeds(count.total, product.limit_total_quantity)) {
    return "You cannot buy that many.";
  }
  // Room is checked for the whole line: 10 per unit times 3 units needs room for 30. The 64-bit
  // product cannot overflow.
  const bool isItem = product.gain_category == Category::ITEM;
  if (isItem && !HasRoomFor(player, product.gain_master_code, int64_t{product.gain_quantity} * quantity)) {
    return "You cannot hold that many.";
  }
  return "";
}

// At a unit price of 30, a quantity of 3 must come with exactly 90. Buy reads the currency without
// a null check, so this has to run before it.
void RequirePrice(const ShopProductMasterVO& product, const GameShopBuyVO& purchase) {
  Require(purchase.currency != nullptr, "Your order has no price.");
  const int64_t price = UnitPrice(product, *purchase.currency);
  Require(price > 0 && price * purchase.quantity == purchase.currency->quantity, "The price has changed.");
}

void Buy(Player& player, const ShopProductMasterVO& product, const GameShopBuyVO& purchase) {
  // What an earlier element of the same order has bought stands in the way of this one.
  Require(Obstacle(player, product, purchase.quantity).empty(), "That is in your order twice.");
  Pay(player, *purchase.currency);
  for (int i = 0; i < purchase.quantity; ++i) Grant(player, RewardOf(product));
  // CountOf clears an expired period before the sum: after 2 yesterday and 1 now under a daily
  // limit, total is 3 and inPeriod is 1.
  PurchaseCount& count = CountOf(player, product);
  count = {count.total + purchase.quantity, count.inPeriod + purchase.quantity, player.world.now};
  Raise(player, Deed{Deed::BUY_IN_SHOP, purchase.quantity, product.code});
}

GameShopVO Purchase(Call& call) {
  const auto purchases = RequireEntries(call.Payload<GameShopBuysVO>().purchases, "Your order has an empty line.");
  Require(!purchases.empty(), "Your order is empty.");
  const auto productOf = [&](const auto& purchase) -> auto& {
    return call.masters.Get<ShopProductMasterVO>(purchase->shop_product_master_code);
  };
  // Every element is checked before any is paid: an order is paid whole or not at all.
  for (const auto& purchase : purchases) {
    // Bounds the quantity before the price check multiplies by it and Buy loops over it.
    Require(purchase->quantity > 0 && purchase->quantity <= MOST_AT_ONCE, "You cannot buy that many.");
    RequirePrice(productOf(purchase), *purchase);
    const std::string obstacle = Obstacle(call.Me(), productOf(purchase), purchase->quantity);
    if (!obstacle.empty()) return {.error = obstacle};
  }
  for (const auto& purchase : purchases) Buy(call.Me(), productOf(purchase), *purchase);
  // The front line exists because an empty order was refused above. An order across several shops
  // gets the first line's shop back.
  return ShopAnswer(call, ShopOf(call.masters, productOf(purchases.front())));
}

const Routes ROUTES{Get("/api/game_shops/shop_list", ListProducts),
                    Get("/api/game_shops/item_pack_list", ListItemPacks), Post("/api/game_shops/purchase", Purchase)};

}  // namespace
}  // namespace tunora::local
