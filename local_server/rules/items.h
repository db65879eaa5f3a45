#pragma once

#include "local_server/core/world.h"
#include "server/vo/item_vo.h"

// Items by their master codes. Gold, gems, gacha points and growth points are items too, as rewards and as prices:
// for those these functions work on the user's counters.
namespace tunora::local {

struct ItemsState {
  std::map<std::string, int> quantities;
  RECORD_FIELDS(quantities)
};

int ItemCount(Player& player, const std::string& code);
/// Whether that many more fit under the item's limit.
bool HasRoomFor(Player& player, const std::string& code, int64_t quantity);
/// What does not fit is lost.
void AddItem(Player& player, const std::string& code, int64_t quantity);
/// Refuses the call when the player has too few. A quantity of 0 costs nothing, whatever the code.
void PayItem(Player& player, const std::string& code, int64_t quantity);

ItemVO Item(Player& player, const std::string& code);
/// What is held of a category such as "AP_RECOVER_ITEM", or of all, in the table's order. Without the currencies.
std::vector<ItemVO> HeldItems(Player& player, std::string_view category = {});

}  // namespace tunora::local
