/*
 * Carries the gacha from offer to result. GachasVO leads to one GachaVO per gacha, which joins the
 * general facts, the ways to draw and the optional-looking extras as separate objects. The card
 * details with their rates form a second tree, and a draw's outcome a third, starting at
 * GachaResultVO. Nothing links the trees by pointer; codes such as card_master_code are what they
 * have in common.
 */
#pragma once

#include "engine/core/record.h"

// The gacha.

namespace tunora {

// Used only as elements of the result lists and not defined in this header, so reading those cards
// or characters needs their own definitions.
struct CardVO;
struct CharacterVO;

struct GachaCardDetailVO;
struct GachaCardInfoVO;
struct GachaComebackVO;
struct GachaCourseVO;
struct GachaDetailCardVO;
struct GachaInfoVO;
struct GachaOmakeVO;
struct GachaResourceItemVO;
struct GachaResultCardVO;
struct GachaResultCardsVO;
struct GachaResultResourcesVO;
struct GachaStepUpVO;
struct GachaTargetingCardVO;
struct GachaTargetingVO;
struct GachaTermPickUpCardVO;
struct GachaTermPickUpVO;
struct GachaVO;

struct GachasVO {
  Array<Shared<GachaVO>> gachas;
  RECORD_FIELDS(gachas)
};

struct GachaVO {
  // The member has the same name as the idea of the outer struct, so the code of a gacha is
  // reached with two steps, through this member and then its code.
  Shared<GachaInfoVO> gacha;
  Array<Shared<GachaCourseVO>> course;
  Shared<GachaStepUpVO> step_up;
  Shared<GachaTermPickUpVO> term_pick_up;
  Shared<GachaTargetingVO> targeting;
  Shared<GachaComebackVO> comeback;
  RECORD_FIELDS(gacha, course, step_up, term_pick_up, targeting, comeback)
};

struct GachaInfoVO {
  std::string code;
  int gacha_type = 0;
  // step_up_type, pick_up_type and comeback_type sit here, while the matching data is in sibling
  // objects of GachaVO. Nothing here makes a type and its object agree, so check both.
  int step_up_type = 0;
  int pick_up_type = 0;
  int comeback_type = 0;
  std::string name;
  std::string description;
  std::string file_name;
  std::string file_name_logo;
  std::string file_name_chara;
  std::string file_name_bg;
  std::string file_name_text;
  int is_view_limit_time = 0;
  int is_card_info_button = 0;
  int view_priority = 0;
  std::string event_shop_target_code;
  int announcement_id = 0;
  // Two pairs of times, open_at/close_at and start_at/end_at, are kept side by side without a rule
  // for how they relate. Use the pair the caller means, since all four have the same type.
  int64_t open_at = 0;
  int64_t close_at = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(code, gacha_type, step_up_type, pick_up_type, comeback_type, name, description, file_name,
                file_name_logo, file_name_chara, file_name_bg, file_name_text, is_view_limit_time, is_card_info_button,
                view_priority, event_shop_target_code, announcement_id, open_at, close_at, start_at, end_at)
};

struct GachaCourseVO {
  int chain_count = 0;
  int is_paid = 0;
  // The numbers pair the members: price1 is counted in use_item_master_code1 and price2 in
  // use_item_master_code2. Keep the pairs together when copying or sorting.
  std::string use_item_master_code1;
  int price1 = 0;
  std::string use_item_master_code2;
  int price2 = 0;
  // The number alone is not the whole rule: draw_limit_type goes with it, and remain_count is
  // delivered separately rather than worked out from the two.
  int draw_limit_total = 0;
  int draw_limit_type = 0;
  Array<Shared<GachaOmakeVO>> bonuses;
  int course_index = 0;
  int is_draw_permission = 0;
  int remain_count = 0;
  int guaranteed_minimum_rarity = 0;
  int button_type = 0;
  RECORD_FIELDS(chain_count, is_paid, use_item_master_code1, price1, use_item_master_code2, price2, draw_limit_total,
                draw_limit_type, bonuses, course_index, is_draw_permission, remain_count, guaranteed_minimum_rarity,
                button_type)
};

struct GachaOmakeVO {
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(gain_category, gain_master_code, gain_quantity)
};

// Keeps position and limits together: loop_count can be set against max_loop_count, and
// loop_step_index against step_count. No range is checked here, nor is it said whether the index
// starts at 0 or 1.
struct GachaStepUpVO {
  std::string step_up_gacha_master_code;
  int max_loop_count = 0;
  int loop_step_index = 0;
  int step_count = 0;
  int loop_count = 0;
  int draw_count = 0;
  RECORD_FIELDS(step_up_gacha_master_code, max_loop_count, loop_step_index, step_count, loop_count, draw_count)
};

struct GachaTermPickUpVO {
  std::string code;
  std::string gacha_master_code;
  // The pick-up has its own window, apart from the times in GachaInfoVO, so it can change while
  // the gacha stays open.
  int64_t start_at = 0;
  int64_t end_at = 0;
  Array<Shared<GachaTermPickUpCardVO>> term_pick_up_gacha_cards_info;
  RECORD_FIELDS(code, gacha_master_code, start_at, end_at, term_pick_up_gacha_cards_info)
};

struct GachaTermPickUpCardVO {
  std::string card_master_code;
  int rarity = 0;
  int view_index = 0;
  bool is_view_pickup = false;
  bool is_awake_illust = false;
  RECORD_FIELDS(card_master_code, rarity, view_index, is_view_pickup, is_awake_illust)
};

struct GachaTargetingVO {
  std::string targeting_group_code;
  Array<Shared<GachaTargetingCardVO>> targeting_gacha_cards_info;
  RECORD_FIELDS(targeting_group_code, targeting_gacha_cards_info)
};

// Groups several card codes under one character, so the number of entries is not the number of
// cards.
struct GachaTargetingCardVO {
  std::string character_master_code;
  Array<std::string> card_master_codes;
  RECORD_FIELDS(character_master_code, card_master_codes)
};

struct GachaComebackVO {
  int64_t comeback_end_at = 0;
  RECORD_FIELDS(comeback_end_at)
};

struct GachaCardDetailsVO {
  Array<Shared<GachaCardDetailVO>> detail;
  Array<std::string> pick_up_card_master_codes;
  RECORD_FIELDS(detail, pick_up_card_master_codes)
};

struct GachaCardDetailVO {
  int rarity = 0;
  int is_rate_display = 0;
  // info and force have the same element type but are separate lists. Merging them would lose
  // which list a rate came from.
  Array<Shared<GachaCardInfoVO>> info;
  Array<Shared<GachaCardInfoVO>> force;
  RECORD_FIELDS(rarity, is_rate_display, info, force)
};

struct GachaCardInfoVO {
  int pick_type = 0;
  // Text, not a number, here and in GachaDetailCardVO. It keeps its written form, such as the last
  // zero of "0.750", but has to be parsed before adding or comparing: as text, "10" sorts before
  // "9".
  std::string rate;
  Array<Shared<GachaDetailCardVO>> cards;
  RECORD_FIELDS(pick_type, rate, cards)
};

struct GachaDetailCardVO {
  std::string card_master_code;
  std::string rate;
  RECORD_FIELDS(card_master_code, rate)
};

struct GachaResultVO {
  Shared<GachaResultCardsVO> result;
  RECORD_FIELDS(result)
};

// cards describes the draw itself, while add_cards and add_characters use the general card and
// character types. The lists can differ in length, so don't match them by index.
struct GachaResultCardsVO {
  Array<Shared<GachaResultCardVO>> cards;
  int is_review = 0;
  Shared<GachaResultResourcesVO> resources;
  Array<Shared<CardVO>> add_cards;
  Array<Shared<CharacterVO>> add_characters;
  RECORD_FIELDS(cards, is_review, resources, add_cards, add_characters)
};

struct GachaResultCardVO {
  std::string card_master_code;
  int limit_break = 0;
  int is_new = 0;
  int change_point = 0;
  int is_first_character = 0;
  int gacha_pattern = 0;
  RECORD_FIELDS(card_master_code, limit_break, is_new, change_point, is_first_character, gacha_pattern)
};

struct GachaResultResourcesVO {
  int gacha_point = 0;
  Array<Shared<GachaResourceItemVO>> items;
  // Free and paid gems are separate figures and no total is stored, so a display of both has to
  // add them.
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int monthly_billing = 0;
  int card_growth_point = 0;
  RECORD_FIELDS(gacha_point, items, free_pulse_gem, paid_pulse_gem, monthly_billing, card_growth_point)
};

struct GachaResourceItemVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

// Stands apart from the other structs: none of them holds it, and GachaResultCardsVO has only the
// is_review number.
struct GachaReviewVO {
  int id = 0;
  std::string code;
  std::string version;
  std::string title;
  std::string text;
  std::string file_name;
  RECORD_FIELDS(id, code, version, title, text, file_name)
};

}  // namespace tunora
