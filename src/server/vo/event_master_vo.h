/*
 * Describes the event master rows as plain structs that hold data and do no work of their own.
 * Rows refer to one another by string codes, not pointers: a member such as event_master_code
 * carries the code of another row, and nothing here checks that such a row exists. Members are
 * named twice, in the declaration and in RECORD_FIELDS, in the same order, so the two must be
 * changed together. Numbers start at zero, flags at false and, but for four display texts in one
 * struct, strings start empty.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of events.

namespace tunora {

// The start_at/end_at pair and the result_start_at/result_end_at pair are independent windows. No
// order between them is enforced here, so code must not assume that the result window begins where
// the event ends.
struct EventMasterVO : BaseMasterVO {
  std::string code;
  std::string top_file_name;
  std::string description_file_name;
  std::string bgm_file_name;
  std::string title;
  int event_type = 0;
  std::string opening_story_master_code;
  std::string ending_story_master_code;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t result_start_at = 0;
  int64_t result_end_at = 0;
  std::string character_group_master_code;
  int required_action_point = 0;
  int series_event_boost_status_type = 0;
  // A float, unlike the integer bonus rates of the encounter rows, so a fraction such as 1.5
  // survives here.
  float series_event_boost_rate = 0;
  std::string event_shop_specific_category;
  RECORD_FIELDS(code, top_file_name, description_file_name, bgm_file_name, title, event_type, opening_story_master_code,
                ending_story_master_code, start_at, end_at, result_start_at, result_end_at, character_group_master_code,
                required_action_point, series_event_boost_status_type, series_event_boost_rate,
                event_shop_specific_category)
};

// Adds texts and display times to an event, tied to it through event_master_code. The display
// window is stored apart from the event's own start_at and end_at, so changing one leaves the
// other as it was.
struct EventDetailMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string top_file_name;
  std::string description_file_name;
  // This and the next three members start with real text instead of an empty string. A row that
  // sets none of them therefore shows the lemon honey item, the cheering level, the cheering
  // action and the general Japanese counter for things. Code can't take a non-empty value as proof
  // that the row supplied one.
  std::string event_item_name = "レモンはちみつ";
  std::string event_rank_name = "応援Lv";
  std::string action_name = "応援する";
  std::string item_unit_name = "個";
  bool friend_character_ranking = false;
  int64_t display_start_at = 0;
  int64_t display_end_at = 0;
  int64_t countdown_target_at = 0;
  std::string room_file_name;
  RECORD_FIELDS(code, event_master_code, top_file_name, description_file_name, event_item_name, event_rank_name,
                action_name, item_unit_name, friend_character_ranking, display_start_at, display_end_at,
                countdown_target_at, room_file_name)
};

// The period belongs to the bonus and is held separately from the event's dates, so one event can
// have bonus rows with different periods. bonus_value and awake_additional_value stay separate
// numbers here; nothing in the row adds them up.
struct EventBonusCardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string card_master_code;
  int limit_break = 0;
  int bonus_type = 0;
  int bonus_value = 0;
  int awake_additional_value = 0;
  int order_index = 0;
  int64_t period_start_at = 0;
  int64_t period_end_at = 0;
  RECORD_FIELDS(code, event_master_code, card_master_code, limit_break, bonus_type, bonus_value, awake_additional_value,
                order_index, period_start_at, period_end_at)
};

struct EventPointRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  // A plain int, while the co-op counterpart uses int64_t. With a 32-bit int the highest threshold
  // is 2147483647.
  int reach_point = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  int order_index = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  // Names an ExtraRewardMasterVO by code and starts empty, so an empty value must be expected when
  // looking up the extra reward.
  std::string extra_reward_master_code;
  RECORD_FIELDS(code, event_master_code, reach_point, gain_category, gain_master_code, gain_quantity, order_index,
                release_start_at, release_end_at, extra_reward_master_code)
};

// Holds a band of ranks but no prize. The prizes are in EventRankingRewardDetailMasterVO rows, so
// one band, for example 1 to 10, can give several items without being repeated.
struct EventRankingRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  int reward_type = 0;
  int rank_start = 0;
  int rank_end = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, event_master_code, reward_type, rank_start, rank_end, release_start_at, release_end_at)
};

struct EventRankingRewardDetailMasterVO : BaseMasterVO {
  std::string code;
  // Lacks the word reward that the parent type's name has, which matters when searching for the
  // link between the two tables.
  std::string event_ranking_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, event_ranking_master_code, gain_category, gain_master_code, gain_quantity)
};

// Has no reward of its own and no member naming a reward group, so the row alone does not lead to
// a RepeatRewardMasterVO.
struct EventRepeatMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  int repeat_target_type = 0;
  int reward_repeat_type = 0;
  int repetition_value = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(code, event_master_code, repeat_target_type, reward_repeat_type, repetition_value, start_at, end_at)
};

struct RepeatRewardMasterVO : BaseMasterVO {
  std::string code;
  // Several rows can share this value and so form a group. It takes the place of
  // event_master_code, which this struct does not have.
  std::string group_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  float rate = 0;
  int order_index = 0;
  RECORD_FIELDS(code, group_code, gain_category, gain_master_code, gain_quantity, rate, order_index)
};

// Carries no event code. It is reached from the other side, through extra_reward_master_code in
// EventPointRewardMasterVO, so one row can serve several point rewards.
struct ExtraRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, gain_category, gain_master_code, gain_quantity)
};

// Says what is handed out, in which quantity and when, but not what it costs. The cost is held in
// EventShopDetailMasterVO rows that carry this row's code.
struct EventShopMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  int order_index = 0;
  // Starts at 0, and nothing here says whether 0 means no limit or no exchange, so check the
  // reader before relying on it.
  int exchange_limit = 0;
  int list_view_type = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, event_master_code, gain_category, gain_master_code, gain_quantity, order_index, exchange_limit,
                list_view_type, release_start_at, release_end_at)
};

// One required item per row. A shop entry that costs two kinds of item needs two rows with the
// same event_shop_master_code, and both have to be read to know the full price.
struct EventShopDetailMasterVO : BaseMasterVO {
  std::string code;
  std::string event_shop_master_code;
  std::string required_item_master_code;
  int required_item_quantity = 0;
  RECORD_FIELDS(code, event_shop_master_code, required_item_master_code, required_item_quantity)
};

struct EventCharacterGradeMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  int grade = 0;
  int reach_rank = 0;
  // An int where other rows use bool, so values other than 0 and 1 can be stored. Compare with
  // care.
  int is_action = 0;
  RECORD_FIELDS(code, event_master_code, grade, reach_rank, is_action)
};

struct EventCharacterRankMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  int rank = 0;
  // total_exp and next_exp are both stored as given. Neither is computed from the other here, so
  // an edit to one rank's figures has to keep the neighbouring rows in step by hand.
  int total_exp = 0;
  int next_exp = 0;
  RECORD_FIELDS(code, event_master_code, rank, total_exp, next_exp)
};

// Depends on both the character and the rank: two characters can get different rewards at the same
// rank of one event.
struct EventCharacterRankRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string character_master_code;
  int rank = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, event_master_code, character_master_code, rank, gain_category, gain_master_code, gain_quantity)
};

struct EventChibiCharaCostumeMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  int set_type = 0;
  std::string character_master_code;
  // Kept as text although it is called an id, so leading zeros last: "007" does not turn into 7.
  std::string costume_last_id;
  RECORD_FIELDS(code, event_master_code, set_type, character_master_code, costume_last_id)
};

struct EventCoopMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  std::string file_name;
  int order_index = 0;
  RECORD_FIELDS(code, event_master_code, file_name, order_index)
};

// Leads to its event in three hops: event_coop_level_master_code gives the level row,
// event_coop_master_code there gives the co-op row, and event_master_code there gives the event.
struct EventCoopCharacterMasterVO : BaseMasterVO {
  std::string code;
  std::string event_coop_level_master_code;
  std::string chibi_chara_file_name;
  std::string character_master_code;
  // Five numbered members rather than an array, so a loop over the voices has to name each one,
  // and a sixth would need a new member and a new entry in RECORD_FIELDS.
  std::string voice_master_code1;
  std::string voice_master_code2;
  std::string voice_master_code3;
  std::string voice_master_code4;
  std::string voice_master_code5;
  int animation_type = 0;
  RECORD_FIELDS(code, event_coop_level_master_code, chibi_chara_file_name, character_master_code, voice_master_code1,
                voice_master_code2, voice_master_code3, voice_master_code4, voice_master_code5, animation_type)
};

struct EventCoopLevelMasterVO : BaseMasterVO {
  std::string code;
  std::string event_coop_master_code;
  int level = 0;
  // Both bounds are 64-bit to match the co-op points. Whether point_max itself still belongs to
  // the level is not settled here.
  int64_t point_min = 0;
  int64_t point_max = 0;
  bool is_clear = false;
  std::string bgm_file_name;
  std::string sub_bgm_file_name;
  std::string object_file_name;
  RECORD_FIELDS(code, event_coop_master_code, level, point_min, point_max, is_clear, bgm_file_name, sub_bgm_file_name,
                object_file_name)
};

struct EventCoopPointRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string event_master_code;
  // Wider than reach_point in EventPointRewardMasterVO. Copying it into an int could lose a value
  // such as 3000000000.
  int64_t reach_point = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  bool no_gain = false;
  int order_index = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, event_master_code, reach_point, gain_category, gain_master_code, gain_quantity, no_gain,
                order_index, release_start_at, release_end_at)
};

// Encounter rates are floats, while the bonus rates below are ints. A fraction assigned to one of
// those ints is cut, so 1.5 would be kept as 1.
struct EventEncounterMasterVO : BaseMasterVO {
  int id = 0;
  std::string code;
  std::string event_master_code;
  std::string description;
  float total_encounter_rate = 0;
  float normal_encounter_rate = 0;
  float special_encounter_rate = 0;
  int normal_limit_sec = 0;
  int special_limit_sec = 0;
  std::string normal_bg_image_master_code;
  std::string special_bg_image_master_code;
  int type_match_bonus_rate = 0;
  int event_song_bonus_rate = 0;
  int divide_point = 0;
  int event_music_ap_easy = 0;
  int event_music_ap_normal = 0;
  int event_music_ap_hard = 0;
  int event_music_ap_expert = 0;
  RECORD_FIELDS(id, code, event_master_code, description, total_encounter_rate, normal_encounter_rate,
                special_encounter_rate, normal_limit_sec, special_limit_sec, normal_bg_image_master_code,
                special_bg_image_master_code, type_match_bonus_rate, event_song_bonus_rate, divide_point,
                event_music_ap_easy, event_music_ap_normal, event_music_ap_hard, event_music_ap_expert)
};

// Tied to an encounter through event_encounter_master_code, not straight to an event.
// encounter_rate belongs to the single character and is separate from the three rates of the
// encounter row.
struct EventEncounterCharacterMasterVO : BaseMasterVO {
  int id = 0;
  std::string code;
  float encounter_rate = 0;
  std::string event_encounter_master_code;
  std::string character_master_code;
  int rarity = 0;
  int fix_point_rate = 0;
  std::string card_master_code;
  std::string costume_master_code1;
  std::string costume_master_code2;
  std::string voice_master_code1;
  std::string voice_master_code2;
  std::string voice_master_code3;
  std::string serif1;
  std::string serif2;
  std::string serif3;
  std::string character_group_master_code;
  RECORD_FIELDS(id, code, encounter_rate, event_encounter_master_code, character_master_code, rarity, fix_point_rate,
                card_master_code, costume_master_code1, costume_master_code2, voice_master_code1, voice_master_code2,
                voice_master_code3, serif1, serif2, serif3, character_group_master_code)
};

// Holds two sets of thresholds, normal and special, for the ranks C, B, A and S. Nothing here
// checks that they rise from C to S. The row carries no event or encounter code, so it can't be
// traced to one by itself.
struct EventEncounterLevelMasterVO : BaseMasterVO {
  int id = 0;
  std::string code;
  int level = 0;
  int fix_point_rate = 0;
  int normal_point_rank_c = 0;
  int normal_point_rank_b = 0;
  int normal_point_rank_a = 0;
  int normal_point_rank_s = 0;
  int special_point_rank_c = 0;
  int special_point_rank_b = 0;
  int special_point_rank_a = 0;
  int special_point_rank_s = 0;
  RECORD_FIELDS(id, code, level, fix_point_rate, normal_point_rank_c, normal_point_rank_b, normal_point_rank_a,
                normal_point_rank_s, special_point_rank_c, special_point_rank_b, special_point_rank_a,
                special_point_rank_s)
};

}  // namespace tunora
