/*
 * Describes the rows as plain data on top of BaseMasterVO. Rows refer to one another by code
 * strings, not pointers: a pack member names its pack, a product its shop category, and a panel
 * member its panel mission, sheet and mission. Nothing here checks that the named row exists, so
 * that falls to the code that follows the link. Members appear twice, once declared and once in
 * RECORD_FIELDS, and the two have to be kept in step.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of items, shops, missions and mission panels.

namespace tunora {

struct ItemMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  std::string category;
  std::string subcategory;
  std::string description;
  int effect_value = 0;
  int limit_quantity = 0;
  int list_view_type = 0;
  // These two are int, while the period members of MissionMasterVO are int64_t, so code shared
  // between the two rows has to allow for both widths.
  int period_start_at = 0;
  int period_end_at = 0;
  int use_type = 0;
  int tab_type = 0;
  int ap_order_index = 0;
  RECORD_FIELDS(code, name, file_name, category, subcategory, description, effect_value, limit_quantity, list_view_type,
                period_start_at, period_end_at, use_type, tab_type, ap_order_index)
};

struct ItemPackMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  RECORD_FIELDS(code, name, file_name)
};

// The contents of a pack are the rows whose item_pack_master_code equals the pack's code; the pack
// row itself keeps no list of them.
struct ItemPackMemberMasterVO : BaseMasterVO {
  std::string code;
  std::string item_pack_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, item_pack_master_code, gain_category, gain_master_code, gain_quantity)
};

struct ShopCategoryMasterVO : BaseMasterVO {
  std::string code;
  int main_type = 0;
  int sub_type = 0;
  int order_index = 0;
  std::string name;
  std::string costume_master_code;
  RECORD_FIELDS(code, main_type, sub_type, order_index, name, costume_master_code)
};

struct ShopProductMasterVO : BaseMasterVO {
  std::string code;
  std::string shop_category_master_code;
  std::string name;
  int order_index = 0;
  // The same trio of category, code and quantity describes what is gained in pack members,
  // missions and panel sheets.
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  std::string sample_costume_file_name;
  // Prices start at 0, so one left unset looks the same as an explicit 0. Item prices have two
  // fixed slots, and a price belongs with the item code of the same number.
  int buy_pulse_gem_price = 0;
  int buy_paid_pulse_gem_price = 0;
  int buy_solbrite_coin_price = 0;
  int buy_gold_price = 0;
  std::string buy_item1_master_code;
  int buy_item1_price = 0;
  std::string buy_item2_master_code;
  int buy_item2_price = 0;
  int require_user_rank = 0;
  int limit_type = 0;
  int limit_quantity = 0;
  int limit_total_quantity = 0;
  // The release, new and recommended windows are stored separately. Nothing in the row keeps the
  // last two inside the first, so testing one says nothing about the others.
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  int64_t new_start_at = 0;
  int64_t new_end_at = 0;
  int64_t recommended_start_at = 0;
  int64_t recommended_end_at = 0;
  RECORD_FIELDS(code, shop_category_master_code, name, order_index, gain_category, gain_master_code, gain_quantity,
                sample_costume_file_name, buy_pulse_gem_price, buy_paid_pulse_gem_price, buy_solbrite_coin_price,
                buy_gold_price, buy_item1_master_code, buy_item1_price, buy_item2_master_code, buy_item2_price,
                require_user_rank, limit_type, limit_quantity, limit_total_quantity, release_start_at, release_end_at,
                new_start_at, new_end_at, recommended_start_at, recommended_end_at)
};

struct MissionMasterVO : BaseMasterVO {
  std::string code;
  int reset_type = 0;
  std::string mission_random_group_master_code;
  std::string event_master_code;
  // A string here, whereas ShopProductMasterVO keeps its required_user_rank as an int, so the
  // value has to be converted before it can be compared with a number.
  std::string required_user_rank;
  std::string required_mission_master_code;
  std::string required_music_profile_master_code;
  std::string required_character_group_master_code;
  int collection_type = 0;
  int view_type = 0;
  int mission_kind = 0;
  std::string target_category;
  std::string target_master_code;
  int target_type = 0;
  int action_type = 0;
  int action_value = 0;
  int complete_count = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  int order_index = 0;
  std::string description;
  int64_t period_start_at = 0;
  int64_t period_end_at = 0;
  // Kept apart from period_end_at, and the row itself imposes no order between the two times.
  int64_t received_end_at = 0;
  std::string extra_reward_master_code;
  std::string mission_scene;
  RECORD_FIELDS(code, reset_type, mission_random_group_master_code, event_master_code, required_user_rank,
                required_mission_master_code, required_music_profile_master_code, required_character_group_master_code,
                collection_type, view_type, mission_kind, target_category, target_master_code, target_type, action_type,
                action_value, complete_count, gain_category, gain_master_code, gain_quantity, order_index, description,
                period_start_at, period_end_at, received_end_at, extra_reward_master_code, mission_scene)
};

struct MissionMusicTargetMasterVO : BaseMasterVO {
  std::string code;
  std::string music_profile_master_code;
  std::string music_profile_group_master;
  int feel_type = 0;
  int difficulty = 0;
  int difficulty_level = 0;
  // The field list uses this same spelling, so a rename has to change both places.
  bool is_diificulty_over = false;
  std::string character_group_master;
  int deck_type = 0;
  int score = 0;
  RECORD_FIELDS(code, music_profile_master_code, music_profile_group_master, feel_type, difficulty, difficulty_level,
                is_diificulty_over, character_group_master, deck_type, score)
};

struct PanelMissionMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  int panel_mission_type = 0;
  int order_index = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t received_end_at = 0;
  RECORD_FIELDS(code, name, file_name, panel_mission_type, order_index, start_at, end_at, received_end_at)
};

// Points up to its panel mission by code and carries one gain of its own.
struct PanelSheetMasterVO : BaseMasterVO {
  std::string code;
  std::string panel_mission_master_code;
  int panel_sheet_step = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, panel_mission_master_code, panel_sheet_step, gain_category, gain_master_code, gain_quantity)
};

// Ties a mission to a sheet. The panel mission code is stored here as well as in the sheet row, so
// moving a sheet to another panel mission means changing both.
struct PanelMemberMasterVO : BaseMasterVO {
  std::string code;
  std::string panel_mission_master_code;
  std::string panel_sheet_master_code;
  std::string mission_master_code;
  int order_index = 0;
  RECORD_FIELDS(code, panel_mission_master_code, panel_sheet_master_code, mission_master_code, order_index)
};

}  // namespace tunora
