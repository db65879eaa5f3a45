/*
 * Runs the shop for room objects: the list of goods, buying for gold or gems, and the player's
 * favorites. IsOnSale decides at the time of the call what is listed, bought or added as a
 * favorite, so goods come and go without any stored list changing. Buying checks the limit, takes
 * payment, then records the purchase and adds the object. Purchases are counted in RoomShopState
 * apart from what is owned, because the limit applies to the number bought and not to the number
 * held.
 */
#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/user.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

// The numbers are the client's buy_type, so they must not be reordered; 0 or any other value is
// refused in Buy.
enum BuyType { BUY_GOLD = 1, BUY_GEMS };

// An object never owned has no possession, which shows as quantity 0.
Shared<CampShopContentVO> ContentOf(Player& player, const RoomObjectMasterVO& row) {
  const Possession* owned = FindPossession(player, Category::ROOM_OBJECT, row.code);
  return MakeShared<CampShopContentVO>(CampShopContentVO{.code = row.code,
                                                         .quantity = owned ? owned->quantity : 0,
                                                         .purchase_quantity = PurchasedCount(player, row.code),
                                                         .recommend_index = row.recommended_index});
}

CampShopContentsVO ListGoods(Call& call) {
  Player& player = call.Me();
  auto goods = MakeShared<CampShopPatternVO>(CampShopPatternVO{.list = Array<Shared<CampShopContentVO>>::Empty(),
                                                               .recommend = Array<Shared<CampShopContentVO>>::Empty(),
                                                               .favorite = Array<Shared<CampShopContentVO>>::Empty()});
  std::vector<const RoomObjectMasterVO*> recommended;
  for (const auto& row : call.masters.All<RoomObjectMasterVO>()) {
    if (!IsOnSale(row, call.now)) continue;
    goods->list.push_back(ContentOf(player, row));
    // An index of 0 or less means not recommended; the object still appears in the full list.
    if (row.recommended_index > 0) recommended.push_back(&row);
  }
  // A stable sort, so goods with the same index keep the order of the master table. Indexes 2, 1,
  // 2 come out as 1, then the two with 2 as they stood.
  std::ranges::stable_sort(recommended, {}, &RoomObjectMasterVO::recommended_index);
  for (const auto* row : recommended) goods->recommend.push_back(ContentOf(player, *row));
  for (const std::string& code : player.State<RoomShopState>().favorites) {
    // A favorite may name an object that has left the masters or is off sale. It is passed over
    // here but stays stored, and shows again once the object is on sale.
    const auto* row = call.masters.Find<RoomObjectMasterVO>(code);
    if (row && IsOnSale(*row, call.now)) goods->favorite.push_back(ContentOf(player, *row));
  }
  return {.shop_items = goods};
}

CampShopBuyVO Buy(Call& call) {
  Player& player = call.Me();
  const auto& row = call.masters.Get<RoomObjectMasterVO>(call.Text("room_object_master_code"));
  const int quantity = call.Int("quantity");
  // Also keeps the cost below from turning negative.
  Require(quantity >= 1, "Choose how many to buy.");
  Require(IsOnSale(row, call.now), "That is not on sale.");
  Require(!row.is_lock, "That cannot be bought yet.");
  // Added in 64 bits so that a huge quantity cannot overflow and slip under the limit. With a
  // limit of 10 and 8 bought, 2 more pass and 3 are refused.
  Require(int64_t{PurchasedCount(player, row.code)} + quantity <= row.limit_quantity,
          "You cannot buy any more of that.");
  // Payment comes before the purchase is recorded, so a refusal thrown here leaves both the count
  // and the possessions as they were.
  switch (call.Int("buy_type")) {
    case BUY_GOLD:
      // A price of 0 means that the object is not sold in this currency, not that it is free. The
      // same holds for gems below.
      Require(row.buy_gold_price > 0, "That is not sold for gold.");
      PayGold(player, int64_t{row.buy_gold_price} * quantity);
      break;
    case BUY_GEMS:
      Require(row.buy_pulse_gem_price > 0, "That is not sold for gems.");
      PayGems(player, int64_t{row.buy_pulse_gem_price} * quantity);
      break;
    default: throw Refusal("Choose how to pay.");
  }
  // Raised before the answer is built, so that the purchase count sent back takes in this
  // purchase.
  player.State<RoomShopState>().purchased[row.code] += quantity;
  const Possession& owned = AddPossession(player, Category::ROOM_OBJECT, row.code, quantity);
  return {.room_object = MakeShared<CampPossessionObjectVO>(
              CampPossessionObjectVO{.room_object_master_code = row.code,
                                     .level = 1,
                                     .quantity = owned.quantity,
                                     .purchase_quantity = PurchasedCount(player, row.code),
                                     .use_quantity_all = UseQuantityAll(player, row.code),
                                     .id = static_cast<int>(owned.id)}),
          .user = MakeShared<UserParamVO>(UserParams(player))};
}

// Keeps only the time of the visit, not which goods were seen.
void CheckNewGoods(Call& call) { call.Me().State<RoomShopState>().checkedAt = call.now; }

void AddFavorite(Call& call) {
  const auto& row = call.masters.Get<RoomObjectMasterVO>(call.Text("room_object_master_code"));
  Require(IsOnSale(row, call.now), "That is not on sale.");
  auto& favorites = call.Me().State<RoomShopState>().favorites;
  // Adding a favorite twice changes nothing. New ones go to the end, and ListGoods shows them in
  // that order.
  if (std::ranges::find(favorites, row.code) == favorites.end()) favorites.push_back(row.code);
}

// Looks up no master row, so an object that is off sale can still be removed, and a code that is
// not a favorite does nothing.
void RemoveFavorite(Call& call) {
  std::erase(call.Me().State<RoomShopState>().favorites, call.Text("room_object_master_code"));
}

const Routes ROUTES{
    Get("/api/room_shops", ListGoods),
    Put("/api/room_shops", Buy),
    Put("/api/room_shops/check_new_shop_item", CheckNewGoods),
    Post("/api/room_shops/add_favorite_room_object", AddFavorite),
    Post("/api/room_shops/remove_favorite_room_object", RemoveFavorite),
};

}  // namespace
}  // namespace tunora::local
