/*
 * Carries a player's own profile, the view of another's, the friend list and the rankings. A
 * profile and a shown profile share ProfileUserVO, while friends and ranked users repeat similar
 * members in flat records of their own. A change to what is known about a player may therefore
 * touch several types. Cards, costumes and decorations are named by master code.
 */
#pragma once

#include "engine/core/record.h"

// Profiles, decorations, friends and rankings.

namespace tunora {

// The records below refer to these types before their definitions.
struct DecorationVO;
struct FriendVO;
struct MyRankVO;
struct ProfileCardInfoVO;
struct ProfileUserVO;
struct RankVO;
struct RankingUserVO;
struct RankingVO;

struct ProfileVO {
  Shared<ProfileUserVO> user;
  Shared<ProfileCardInfoVO> card_info;
  // Two lists of one element type, so a decoration can occur in both; the record does not make the
  // first a subset of the second.
  Array<Shared<DecorationVO>> decorations;
  Array<Shared<DecorationVO>> all_decorations;
  RECORD_FIELDS(user, card_info, decorations, all_decorations)
};

struct ProfileUserVO {
  std::string name;
  std::string comment;
  int rank = 0;
  int64_t last_actived_at = 0;
  int room_disclosure_range = 0;
  RECORD_FIELDS(name, comment, rank, last_actived_at, room_disclosure_range)
};

struct ProfileCardInfoVO {
  int64_t card_id = 0;
  int is_awake = 0;
  std::string costume_master_code;
  RECORD_FIELDS(card_id, is_awake, costume_master_code)
};

// Wraps the card record in an outer one, so card_id and the rest sit one level down under
// card_info.
struct PutProfileCardInfoVO {
  Shared<ProfileCardInfoVO> card_info;
  RECORD_FIELDS(card_info)
};

struct ShowProfileVO {
  Shared<ProfileUserVO> user;
  std::string main_card_master_code;
  // Only codes here, while ProfileVO carries full DecorationVO records with an id and a time.
  Array<std::string> decoration_master_codes;
  int is_awake = 0;
  int limit_break = 0;
  std::string costume_master_code;
  int friend_status = 0;
  RECORD_FIELDS(user, main_card_master_code, decoration_master_codes, is_awake, limit_break, costume_master_code,
                friend_status)
};

struct DecorationVO {
  int64_t id = 0;
  std::string decoration_master_code;
  int64_t get_at = 0;
  RECORD_FIELDS(id, decoration_master_code, get_at)
};

struct FriendsVO {
  Array<Shared<FriendVO>> list;
  RECORD_FIELDS(list)
};

// Combines profile data with the state of the friendship: the send and reply times, status and
// is_friend. The last two are stored separately, so setting one leaves the other as it was.
struct FriendVO {
  std::string display_code;
  std::string name;
  std::string comment;
  int rank = 0;
  int64_t last_actived_at = 0;
  std::string main_card_master_code;
  Array<std::string> decoration_master_codes;
  // A bool here but an int in ProfileCardInfoVO, ShowProfileVO and RankingUserVO. Comparing those
  // with 1 gives a different answer from testing for non-zero once a value above 1 occurs.
  bool is_awake = false;
  int limit_break = 0;
  int64_t replied_at = 0;
  int64_t send_at = 0;
  int status = 0;
  bool is_friend = false;
  int room_disclosure_range = 0;
  std::string room_name;
  std::string costume_master_code;
  std::string error;
  bool done_nice = false;
  RECORD_FIELDS(display_code, name, comment, rank, last_actived_at, main_card_master_code, decoration_master_codes,
                is_awake, limit_break, replied_at, send_at, status, is_friend, room_disclosure_range, room_name,
                costume_master_code, error, done_nice)
};

struct RankingsVO {
  Array<Shared<RankingVO>> rankings;
  RECORD_FIELDS(rankings)
};

// Gives the player's own result apart from the list, so it can be read without searching the
// entries.
struct RankingVO {
  Shared<MyRankVO> my_ranking;
  Array<Shared<RankVO>> ranking;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(my_ranking, ranking, start_at, end_at)
};

// An entry and its nested user both have a member named rank. The one here belongs to the entry,
// and the one reached through user belongs to the player, so they are not interchangeable.
struct RankVO {
  int rank = 0;
  int score = 0;
  bool is_own = false;
  Shared<RankingUserVO> user;
  RECORD_FIELDS(rank, score, is_own, user)
};

struct RankingUserVO {
  std::string name;
  int rank = 0;
  std::string main_card_master_code;
  int is_awake = 0;
  int limit_break = 0;
  Array<std::string> decoration_master_codes;
  int64_t last_actived_at = 0;
  std::string display_code;
  RECORD_FIELDS(name, rank, main_card_master_code, is_awake, limit_break, decoration_master_codes, last_actived_at,
                display_code)
};

// Needs no user or is_own member, since my_ranking already says whose result it is.
struct MyRankVO {
  int score = 0;
  int rank = 0;
  RECORD_FIELDS(score, rank)
};

}  // namespace tunora
