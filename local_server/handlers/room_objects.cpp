/*
 * Sells room objects back for gold and decides which characters stand in a room and what they
 * wear. Selling works on the player's possessions and holds back whatever is placed in rooms.
 * Setting characters replaces the whole cast of one room: the old entries for that room are
 * removed, then each one sent is checked against the characters met, those already placed in the
 * same room and the costumes allowed. RoomCharactersState holds the entries of all rooms in one
 * list, told apart by room_index.
 */
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

CampShopBuyVO Sell(Call& call) {
  Player& player = call.Me();
  // The id of the player's possession, not the object's master code.
  const int64_t id = call.Id("room_object_id");
  auto& owned = Possessions(player, Category::ROOM_OBJECT);
  const auto possession = std::ranges::find(owned, id, &Possession::id);
  Require(possession != owned.end(), "You do not have that.");
  const auto& row = call.masters.Get<RoomObjectMasterVO>(possession->code);
  const int quantity = call.Int("quantity");
  // With 5 owned and 3 placed, at most 2 can be sold. The lower bound matters as much: a negative
  // quantity would add objects and take gold away.
  Require(quantity >= 1 && quantity <= possession->quantity - PlacedCount(player, row.code),
          "You can only sell what no room is using.");
  // Selling the last one leaves the possession in the list with quantity 0. The count of purchases
  // is not lowered here.
  possession->quantity -= quantity;
  // Widened before multiplying, so a large price times a large quantity does not overflow an int.
  Deposit(player.State<UserState>().gold, int64_t{row.sell_price} * quantity);
  return {.room_object = MakeShared<CampPossessionObjectVO>(
              CampPossessionObjectVO{.room_object_master_code = row.code,
                                     .level = 1,
                                     .quantity = possession->quantity,
                                     .purchase_quantity = PurchasedCount(player, row.code),
                                     .use_quantity_all = UseQuantityAll(player, row.code),
                                     .id = static_cast<int>(possession->id)}),
          .user = MakeShared<UserParamVO>(UserParams(player))};
}

/// set_type of a chibi figure's costume.
constexpr int CHIBI_COSTUME = 2;

/// A costume of that character's figure that the player may put on it: one that is free, owned, or worn by one of
/// the player's cards of the character.
bool MayWear(Player& player, const std::string& character, const std::string& code) {
  // Find is used because the code comes from the client and may name no costume, which then counts
  // as not wearable.
  const auto* costume = player.world.masters.Find<CostumeMasterVO>(code);
  if (!costume || costume->character_master_code != character || costume->set_type != CHIBI_COSTUME) return false;
  if (!costume->is_lock || Owns(player, Category::COSTUME, code)) return true;
  // Only the costume code is compared, since the costume has been matched to the character above.
  return std::ranges::any_of(player.State<CardsState>().cards,
                             [&](const auto& card) { return card->default_deck_costume_master_code == code; });
}

void RequireRoom(Player& player, int index) {
  Require(FindRoom(player, index) != nullptr, "That room has not been made.");
}

CampCharactersGetVO ListCharacters(Call& call) {
  const int index = call.Int("room_index");
  RequireRoom(call.Me(), index);
  return CharactersInRoom(call.Me(), index);
}

CampCharactersGetVO SetCharacters(Call& call) {
  Player& player = call.Me();
  const int index = call.Int("room_index");
  RequireRoom(player, index);
  const auto chosen = call.Value<std::vector<CampCharacterSetVO>>("room_characters");
  // The rank is a number but the rows are keyed by text, hence the conversion. Without a row for
  // the rank nothing can be set.
  const auto* rank = call.masters.Find<UserRankMasterVO>(std::to_string(player.State<UserState>().rank));
  Require(rank && std::ssize(chosen) <= rank->room_character_max, "Too many characters for one room.");
  const auto& characters = player.State<CharactersState>().characters;
  RoomCharactersState& rooms = player.State<RoomCharactersState>();
  // Clearing the room first makes the list sent a full replacement, so an empty list empties the
  // room. It also lets the check for doubles below see only characters from this request, not
  // those who stood here before.
  std::erase_if(rooms.characters, [&](const CampCharacterGetVO& character) { return character.room_index == index; });
  for (const CampCharacterSetVO& character : chosen) {
    Require(std::ranges::any_of(
                characters,
                [&](const auto& owned) { return owned->character_master_code == character.character_master_code; }),
            "You have not met that character.");
    Require(std::ranges::none_of(rooms.characters,
                                 [&](const CampCharacterGetVO& placed) {
                                   // The room is part of the comparison, so the same character may
                                   // also stand in another room.
                                   return placed.room_index == index &&
                                          placed.character_master_code == character.character_master_code;
                                 }),
            "A character can be in a room only once.");
    Require(MayWear(player, character.character_master_code, character.costume_master_code),
            "That character cannot wear that costume.");
    rooms.characters.push_back({.room_index = index,
                                .character_master_code = character.character_master_code,
                                .costume_master_code = character.costume_master_code,
                                .voice_master_codes = Array<std::string>::Empty()});
  }
  return CharactersInRoom(player, index);
}

const Routes ROUTES{
    Put("/api/room_objects/sell", Sell),
    Get("/api/room_characters", ListCharacters),
    Put("/api/room_characters", SetCharacters),
};

}  // namespace
}  // namespace tunora::local
