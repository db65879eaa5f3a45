#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, through the menu and the shop's top, to the item shop ("Items", "ItemShop") or
/// the item-pack shop ("ItemPacks", "ItemPackShop").
void EnterItemShop(Player& player, const std::string& tile, const std::string& scene);
/// In the item shop: a product's gold button, one to buy, and on to the confirmation, open and at rest.
void ConfirmOneForGold(Player& player, const std::string& tab, const std::string& product);

}  // namespace tunora::journey
