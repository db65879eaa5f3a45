/*
 * Counts, adds and takes items by master code, whether they lie in the quantities map or in one of
 * the user's currency counters. Counter makes that choice for adding, paying and the limit check.
 * Gems are the special case: they are counted as free plus paid, and paid through PayGems.
 */
#include "local_server/rules/items.h"

#include "engine/format/strings.h"
#include "local_server/rules/user.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/item_vo.h"

namespace tunora::local {
namespace {

bool IsGem(const ItemMasterVO& item) { return EqualsIgnoreCase(item.category, "PULSE_GEM"); }

/// None for an item that is no currency.
int* CurrencyCounter(Player& player, const ItemMasterVO& item) {
  UserState& user = player.State<UserState>();
  if (IsGem(item)) return &user.freeGems;
  if (EqualsIgnoreCase(item.category, "GOLD")) return &user.gold;
  if (EqualsIgnoreCase(item.category, "GACHA_POINT")) return &user.gachaPoints;
  if (EqualsIgnoreCase(item.category, "GROWTH_POINT")) return &user.growthPoints;
  return nullptr;
}

int& Counter(Player& player, const ItemMasterVO& item) {
  int* currency = CurrencyCounter(player, item);
  // Indexing the map makes an entry of 0 for a code not held yet, so even HasRoomFor can leave one
  // behind; StoredQuantity reads without doing so.
  return currency ? *currency : player.State<ItemsState>().quantities[item.code];
}

int StoredQuantity(Player& player, const std::string& code) {
  const auto& quantities = player.State<ItemsState>().quantities;
  const auto held = quantities.find(code);
  return held == quantities.end() ? 0 : held->second;
}

}  // namespace

int ItemCount(Player& player, const std::string& code) {
  const auto* item = player.world.masters.Find<ItemMasterVO>(code);
  const int* currency = item ? CurrencyCounter(player, *item) : nullptr;
  if (!currency) return StoredQuantity(player, code);
  // 3,000 free and 500 paid gems count as 3,500, though AddItem and HasRoomFor work on the 3,000
  // alone.
  return *currency + (IsGem(*item) ? player.State<UserState>().paidGems : 0);
}

bool HasRoomFor(Player& player, const std::string& code, int64_t quantity) {
  const auto& item = player.world.masters.Get<ItemMasterVO>(code);
  // A limit of 0 or less means no limit. With a limit of 99 and 95 held, 4 more fit and 5 do not.
  return item.limit_quantity <= 0 || Counter(player, item) + quantity <= item.limit_quantity;
}

void AddItem(Player& player, const std::string& code, int64_t quantity) {
  const auto& item = player.world.masters.Get<ItemMasterVO>(code);
  Deposit(Counter(player, item), quantity, item.limit_quantity);
}

void PayItem(Player& player, const std::string& code, int64_t quantity) {
  if (quantity == 0) return;
  const auto& item = player.world.masters.Get<ItemMasterVO>(code);
  if (IsGem(item)) return PayGems(player, quantity);
  Withdraw(Counter(player, item), quantity, item.name);
}

ItemVO Item(Player& player, const std::string& code) {
  return {.item_master_code = code, .quantity = ItemCount(player, code)};
}

std::vector<ItemVO> HeldItems(Player& player, std::string_view category) {
  std::vector<ItemVO> items;
  for (const ItemMasterVO& item : player.world.masters.All<ItemMasterVO>()) {
    const bool isWanted = category.empty() || EqualsIgnoreCase(item.category, category);
    // Counter keeps currencies out of the quantities map, so asking for a stored amount leaves
    // them out, along with entries of 0.
    if (isWanted && StoredQuantity(player, item.code) > 0) items.push_back(Item(player, item.code));
  }
  return items;
}

}  // namespace tunora::local
