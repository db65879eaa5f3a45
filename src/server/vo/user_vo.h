/*
 * Holds the player as the login carries it, together with smaller records that repeat some of the
 * same numbers. The structs share no base, so a value such as paid_pulse_gem has to be copied
 * field by field between them, and a change to its name or type has to be made in each struct that
 * has it.
 */
#pragma once

#include "engine/core/record.h"

// The login and the player.

namespace tunora {

// Only declared here, which suffices for the Shared lists of LoginVO; code that looks inside a
// card, character or deck needs its full definition.
struct CardVO;
struct CharacterVO;
struct DeckVO;

struct EventInfoVO;
struct UserVO;

struct LoginVO {
  Shared<UserVO> user;
  Array<Shared<CardVO>> cards;
  Array<Shared<CharacterVO>> characters;
  Array<Shared<DeckVO>> decks;
  Array<std::string> user_room_status_up_master_codes;
  Shared<EventInfoVO> event_info;
  bool fanclub = false;
  RECORD_FIELDS(user, cards, characters, decks, user_room_status_up_master_codes, event_info, fanclub)
};

struct EventInfoVO {
  int force_event_top = 0;
  RECORD_FIELDS(force_event_top)
};

struct UserVO {
  std::string display_code;
  std::string name;
  std::string comment;
  int inquiry_id = 0;
  int monthly_billing = 0;
  int rank = 0;
  int rank_exp = 0;
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  int gold = 0;
  int gacha_point = 0;
  int card_growth_point = 0;
  int tutorial_status = 0;
  int last_actived_at = 0;
  // Free and paid gems are two counts, here and in the other records that carry them, so a reader
  // that wants the total has to add them: 30 free and 12 paid make 42.
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int solbrite_coin = 0;
  // Starts at 1 where the other numbers of this struct start at 0, so code that builds a UserVO
  // itself and wants 0 here has to set it.
  int force_transition = 1;
  // The elements are 64 bits wide; passing one through an int would lose values above
  // 2,147,483,647.
  Array<int64_t> profile_cards;
  Array<int64_t> profile_decorations;
  RECORD_FIELDS(display_code, name, comment, inquiry_id, monthly_billing, rank, rank_exp, current_action_point,
                rest_action_point_recovery_seconds, gold, gacha_point, card_growth_point, tutorial_status,
                last_actived_at, free_pulse_gem, paid_pulse_gem, solbrite_coin, force_transition, profile_cards,
                profile_decorations)
};

// A subset of UserVO with the same names and types. It lacks the texts, inquiry_id,
// force_transition and the profile lists, so code that applies it to a UserVO has to leave those
// as they are.
struct UserParamVO {
  int rank = 0;
  int rank_exp = 0;
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  int gold = 0;
  int gacha_point = 0;
  int card_growth_point = 0;
  int tutorial_status = 0;
  int last_actived_at = 0;
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int monthly_billing = 0;
  int solbrite_coin = 0;
  RECORD_FIELDS(rank, rank_exp, current_action_point, rest_action_point_recovery_seconds, gold, gacha_point,
                card_growth_point, tutorial_status, last_actived_at, free_pulse_gem, paid_pulse_gem, monthly_billing,
                solbrite_coin)
};

struct UserExVO {
  // Bears the same field name as the full UserVO in LoginVO, but holds only the smaller set of
  // numbers.
  Shared<UserParamVO> user;
  RECORD_FIELDS(user)
};

struct UserRankupRewardVO {
  Array<std::string> open_story_master_codes;
  int open_shop_item_count = 0;
  bool is_open_room_object_level = false;
  RECORD_FIELDS(open_story_master_codes, open_shop_item_count, is_open_room_object_level)
};

struct GainUserPointVO {
  // Called rank_exp in UserVO and UserParamVO, so a copy that goes by matching names would miss
  // it.
  int exp = 0;
  int gold = 0;
  RECORD_FIELDS(exp, gold)
};

struct PulseGemUpdatedVO {
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int monthly_billing = 0;
  RECORD_FIELDS(free_pulse_gem, paid_pulse_gem, monthly_billing)
};

struct GachaPointUpdatedVO {
  int gacha_point = 0;
  RECORD_FIELDS(gacha_point)
};

struct GrowthPointUpdatedVO {
  int card_growth_point = 0;
  RECORD_FIELDS(card_growth_point)
};

struct UpdateNameResponseVO {
  int device_type = 0;
  std::string display_code;
  int inquiry_id = 0;
  std::string name;
  std::string comment;
  // Text, unlike last_actived_at in UserVO, so the two cannot be compared without parsing.
  std::string registered_at;
  std::string last_login_at;
  // Stands beside the profile fields and does not replace them, so a reader has to look here
  // before it relies on the rest.
  std::string error;
  RECORD_FIELDS(device_type, display_code, inquiry_id, name, comment, registered_at, last_login_at, error)
};

struct ChangeNameErrorVO {
  std::string error;
  RECORD_FIELDS(error)
};

}  // namespace tunora
