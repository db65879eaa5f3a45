#pragma once

#include "local_server/core/world.h"

namespace tunora {
struct RoomObjectMasterVO;
}

namespace tunora::local {

/// The player's dealings with the room shop.
struct RoomShopState {
  /// Bought, by code. The limits count these, so selling does not reopen them.
  std::map<std::string, int> purchased;
  /// Codes, oldest first.
  std::vector<std::string> favorites;
  /// When the player last looked at the new goods.
  int64_t checkedAt = 0;
  RECORD_FIELDS(purchased, favorites, checkedAt)
};

/// A row with a price, within its sale by the server's clock.
bool IsOnSale(const RoomObjectMasterVO& row, int64_t now);
/// Some good on sale is new since the player last looked.
bool HasNewShopItem(Player& player);
int PurchasedCount(Player& player, const std::string& code);
/// "room:count" for every room of the player in which it stands.
Array<std::string> UseQuantityAll(Player& player, const std::string& code);

}  // namespace tunora::local
