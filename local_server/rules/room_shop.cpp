/*
 * Decides which room goods are on sale or new, and reports how many of a good were bought and
 * where it stands. Sale checks use the world's clock and the master rows; the other answers come
 * from the player's shop state and rooms.
 */
#include "local_server/rules/room_shop.h"

#include "local_server/rules/rooms.h"
#include "server/vo/room_master_vo.h"

namespace tunora::local {

bool IsOnSale(const RoomObjectMasterVO& row, int64_t now) {
  return (row.buy_gold_price > 0 || row.buy_pulse_gem_price > 0) && IsReleased(row, now) &&
         IsWithin(now, row.sales_start_at, row.sales_end_at);
}

bool HasNewShopItem(Player& player) {
  const int64_t checkedAt = player.State<RoomShopState>().checkedAt;
  return std::ranges::any_of(player.world.masters.All<RoomObjectMasterVO>(), [&](const RoomObjectMasterVO& row) {
    // A checkedAt of 0 means the player never looked, so any flagged good on sale counts, whatever
    // its start.
    return row.is_new_item && IsOnSale(row, player.world.now) && (checkedAt == 0 || row.sales_start_at > checkedAt);
  });
}

int PurchasedCount(Player& player, const std::string& code) {
  const auto& purchased = player.State<RoomShopState>().purchased;
  const auto found = purchased.find(code);
  return found == purchased.end() ? 0 : found->second;
}

Array<std::string> UseQuantityAll(Player& player, const std::string& code) {
  Array<std::string> uses = Array<std::string>::Empty();
  for (const auto& room : RoomsOf(player).rooms) {
    // Rooms without the object are left out; two in room 1 give "1:2".
    if (const int count = PlacedCount(*room, code); count > 0)
      uses.push_back(fmt::format("{}:{}", room->room_index, count));
  }
  return uses;
}

}  // namespace tunora::local
