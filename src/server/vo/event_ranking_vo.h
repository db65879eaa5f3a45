/*
 * Models ranking lists and shop exchanges as small trees: an outer struct holds an array of Shared
 * entries, and an entry may hold further structs. These types carry data only and have no master
 * row base, but they name master rows by code.
 */
#pragma once

#include "engine/core/record.h"

// Event rankings and event shops.

namespace tunora {

// Declared early because the structs below hold Shared of types that are defined further down.
// Without these lines the outer types could not come first.
struct EventFriendCharacterRankingVO;
struct EventRankingOwnVO;
struct EventRankingUserVO;
struct EventRankingVO;
struct EventShopExchangedVO;
struct EventShopItemVO;
struct EventShopUsedItemVO;
struct EventSubRankingVO;

struct EventRankingsVO {
  // Has its own type without a user or an is_own flag, so it can't be handled as one more element
  // of ranking.
  Shared<EventRankingOwnVO> my_ranking_info;
  Array<Shared<EventRankingVO>> ranking;
  int last_rank = 0;
  RECORD_FIELDS(my_ranking_info, ranking, last_rank)
};

struct EventRankingOwnVO {
  int rank = 0;
  int score = 0;
  RECORD_FIELDS(rank, score)
};

struct EventRankingVO {
  int rank = 0;
  int score = 0;
  Shared<EventRankingUserVO> user;
  bool is_own = false;
  RECORD_FIELDS(rank, score, user, is_own)
};

struct EventRankingUserVO {
  std::string name;
  // Separate from the rank in the EventRankingVO that holds this user. Nothing here keeps the two
  // equal, so choose the intended one.
  int rank = 0;
  std::string main_card_master_code;
  Array<std::string> decoration_master_codes;
  bool is_awake = false;
  int limit_break = 0;
  std::string display_code;
  int64_t last_actived_at = 0;
  RECORD_FIELDS(name, rank, main_card_master_code, decoration_master_codes, is_awake, limit_break, display_code,
                last_actived_at)
};

struct EventSubRankingsVO {
  Array<Shared<EventSubRankingVO>> ranking;
  RECORD_FIELDS(ranking)
};

struct EventSubRankingVO {
  int rank = 0;
  int score = 0;
  std::string character_master_code;
  RECORD_FIELDS(rank, score, character_master_code)
};

struct EventFriendCharacterRankingsVO {
  Array<Shared<EventFriendCharacterRankingVO>> friend_ranking_list;
  RECORD_FIELDS(friend_ranking_list)
};

// Repeats the eight members of EventRankingUserVO instead of deriving from it, so a change to one
// has to be made in the other by hand.
struct EventFriendCharacterRankingVO {
  std::string name;
  int rank = 0;
  std::string main_card_master_code;
  Array<std::string> decoration_master_codes;
  bool is_awake = false;
  int limit_break = 0;
  std::string display_code;
  int64_t last_actived_at = 0;
  int64_t replied_at = 0;
  std::string comment;
  Array<Shared<EventSubRankingVO>> ranking;
  RECORD_FIELDS(name, rank, main_card_master_code, decoration_master_codes, is_awake, limit_break, display_code,
                last_actived_at, replied_at, comment, ranking)
};

struct EventShopVO {
  Array<Shared<EventShopItemVO>> shop_items;
  RECORD_FIELDS(shop_items)
};

struct EventShopItemVO {
  std::string code;
  int exchange_count = 0;
  bool can_exchange = false;
  RECORD_FIELDS(code, exchange_count, can_exchange)
};

struct EventShopExchangeVO {
  Shared<EventShopExchangedVO> exchanged_shop;
  Array<Shared<EventShopUsedItemVO>> used_materials;
  RECORD_FIELDS(exchanged_shop, used_materials)
};

// Unlike EventShopItemVO it has no can_exchange, so it can't tell whether another exchange is
// possible.
struct EventShopExchangedVO {
  std::string code;
  int exchange_count = 0;
  RECORD_FIELDS(code, exchange_count)
};

struct EventShopUsedItemVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

}  // namespace tunora
