/*
 * Keeps a player's possessions as one list per category in CollectionState and searches them by
 * code. Adding goes through the same lookup, so a code gets one entry per category and a repeat
 * only touches its quantity.
 */
#include "local_server/rules/collection.h"

#include "local_server/rules/user.h"

namespace tunora::local {

std::vector<Possession>& Possessions(Player& player, const std::string& category) {
  // A category that has no list yet gets an empty one here, so the reference can always be filled.
  return player.State<CollectionState>().byCategory[category];
}

Possession* FindPossession(Player& player, const std::string& category, const std::string& code) {
  std::vector<Possession>& possessions = Possessions(player, category);
  const auto found = std::ranges::find(possessions, code, &Possession::code);
  return found == possessions.end() ? nullptr : &*found;
}

bool Owns(Player& player, const std::string& category, const std::string& code) {
  const Possession* possession = FindPossession(player, category, code);
  return possession && possession->quantity > 0;
}

Possession& AddPossession(Player& player, const std::string& category, const std::string& code, int quantity) {
  Possession* possession = FindPossession(player, category, code);
  if (!possession) {
    // The counter is shared by all categories and raised before use, so the first id is 1.
    const Possession added{
        .id = ++player.State<CollectionState>().lastId, .code = code, .acquiredAt = player.world.now};
    // Growing the list may move its entries, so pointers found earlier in this category must not
    // be used afterwards.
    possession = &Possessions(player, category).emplace_back(added);
  }
  Deposit(possession->quantity, quantity, category == Category::ROOM_OBJECT ? 0 : 1);
  return *possession;
}

}  // namespace tunora::local
