#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of cards, characters, costumes, decks and decorations.

namespace tunora {

struct CardMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string skill_master_code;
  std::string leader_skill_master_code;
  std::string special_skill_master_code;
  std::string title;
  std::string file_name;
  std::string awake_file_name;
  std::string card_node_code;
  std::string card_node_kind;
  int rarity = 0;
  int feel_type = 0;
  int professional_point_max = 0;
  int limit_break_max = 0;
  int parameter_a_min = 0;
  int parameter_a_max = 0;
  int parameter_b_min = 0;
  int parameter_b_max = 0;
  int parameter_c_min = 0;
  int parameter_c_max = 0;
  int tension = 0;
  int luck = 0;
  int level_cap = 0;
  int awake_level_cap = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, character_master_code, skill_master_code, leader_skill_master_code, special_skill_master_code,
                title, file_name, awake_file_name, card_node_code, card_node_kind, rarity, feel_type,
                professional_point_max, limit_break_max, parameter_a_min, parameter_a_max, parameter_b_min,
                parameter_b_max, parameter_c_min, parameter_c_max, tension, luck, level_cap, awake_level_cap,
                release_start_at, release_end_at)
};

struct CardLevelMasterVO : BaseMasterVO {
  std::string code;
  int level = 0;
  int total_exp = 0;
  int next_exp = 0;
  RECORD_FIELDS(code, level, total_exp, next_exp)
};

struct CardNodeMasterVO : BaseMasterVO {
  std::string code;
  std::string card_node_code;
  std::string icon_file_name;
  std::string required_item_master_code1;
  std::string required_item_master_code2;
  std::string required_item_master_code3;
  std::string gain_category;
  std::string gain_master_code;
  std::string description;
  int node_index = 0;
  int unlock_node_index = 0;
  int unlock_professional_point = 0;
  int protected_limit_break_count = 0;
  int required_item_quantity1 = 0;
  int required_item_quantity2 = 0;
  int required_item_quantity3 = 0;
  int required_pulse_gem = 0;
  int gain_quantity = 0;
  int gain_parameter_type = 0;
  int gain_parameter_quantity = 0;
  int gain_character_parameter_type = 0;
  int gain_character_parameter_quantity = 0;
  bool is_awake = false;
  RECORD_FIELDS(code, card_node_code, icon_file_name, required_item_master_code1, required_item_master_code2,
                required_item_master_code3, gain_category, gain_master_code, description, node_index, unlock_node_index,
                unlock_professional_point, protected_limit_break_count, required_item_quantity1,
                required_item_quantity2, required_item_quantity3, required_pulse_gem, gain_quantity,
                gain_parameter_type, gain_parameter_quantity, gain_character_parameter_type,
                gain_character_parameter_quantity, is_awake)
};

struct CardVoiceMasterVO : BaseMasterVO {
  std::string code;
  std::string card_master_code;
  int play_category = 0;
  std::string voice_master_code;
  RECORD_FIELDS(code, card_master_code, play_category, voice_master_code)
};

struct CharacterMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string name_kana;
  std::string name_roman;
  std::string voice_actor_name;
  std::string school_master_code;
  std::string chibi_chara_master_code;
  std::string costume_master_code;
  int hand_type = 0;
  int live2d_size = 0;
  std::string file_name;
  int base_rank = 0;
  int is_gettable = 0;
  int order_index = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, name, name_kana, name_roman, voice_actor_name, school_master_code, chibi_chara_master_code,
                costume_master_code, hand_type, live2d_size, file_name, base_rank, is_gettable, order_index,
                release_start_at, release_end_at)
};

struct CharacterProfileMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string school_class;
  std::string committee;
  std::string elementary_school_name;
  std::string favorite_school_spot;
  std::string height;
  std::string weight;
  std::string foot_size;
  std::string dominant_hand;
  std::string eyesight;
  int birth_month = 0;
  int birth_day = 0;
  std::string constellation;
  std::string blood_type;
  std::string family;
  std::string usage_pocket_money;
  std::string motto;
  std::string daily_routine;
  std::string hobby;
  std::string skill_except_tennis;
  std::string favorite_food;
  std::string favorite_color;
  std::string favorite_book;
  std::string favorite_music;
  std::string weak_point;
  std::string playing_style;
  std::string specialty;
  std::string mirdal_memo;
  RECORD_FIELDS(code, character_master_code, school_class, committee, elementary_school_name, favorite_school_spot,
                height, weight, foot_size, dominant_hand, eyesight, birth_month, birth_day, constellation, blood_type,
                family, usage_pocket_money, motto, daily_routine, hobby, skill_except_tennis, favorite_food,
                favorite_color, favorite_book, favorite_music, weak_point, playing_style, specialty, mirdal_memo)
};

struct CharacterGroupMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  RECORD_FIELDS(code, name)
};

struct CharacterGroupMemberMasterVO : BaseMasterVO {
  std::string code;
  std::string character_group_master_code;
  std::string character_master_code;
  std::string card_master_code;
  std::string costume_master_code;
  RECORD_FIELDS(code, character_group_master_code, character_master_code, card_master_code, costume_master_code)
};

struct CharacterRankMasterVO : BaseMasterVO {
  std::string code;
  int rank = 0;
  int total_exp = 0;
  int next_exp = 0;
  RECORD_FIELDS(code, rank, total_exp, next_exp)
};

struct CharacterRankRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  int rank = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, character_master_code, rank, gain_category, gain_master_code, gain_quantity, release_start_at,
                release_end_at)
};

struct CostumeMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  std::string icon_file_name;
  std::string character_master_code;
  std::string costume_detail_master_code;
  std::string unlock_description;
  int set_type = 0;
  int order_index = 0;
  bool is_lock = false;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  int64_t introduce_start_at = 0;
  int64_t introduce_end_at = 0;
  RECORD_FIELDS(code, name, file_name, icon_file_name, character_master_code, costume_detail_master_code,
                unlock_description, set_type, order_index, is_lock, release_start_at, release_end_at,
                introduce_start_at, introduce_end_at)
};

struct CostumeDetailMasterVO : BaseMasterVO {
  std::string code;
  std::string default_face_code1;
  std::string default_face_code2;
  std::string default_body_code;
  std::string default_face_attach_code;
  std::string default_cap_code;
  std::string default_racket_l_code;
  std::string default_racket_r_code;
  RECORD_FIELDS(code, default_face_code1, default_face_code2, default_body_code, default_face_attach_code,
                default_cap_code, default_racket_l_code, default_racket_r_code)
};

struct DeckMasterVO : BaseMasterVO {
  std::string code;
  std::string card_master_code1;
  std::string costume_master_code1;
  std::string card_master_code2;
  std::string costume_master_code2;
  std::string card_master_code3;
  std::string costume_master_code3;
  std::string card_master_code4;
  std::string costume_master_code4;
  std::string card_master_code5;
  std::string costume_master_code5;
  RECORD_FIELDS(code, card_master_code1, costume_master_code1, card_master_code2, costume_master_code2,
                card_master_code3, costume_master_code3, card_master_code4, costume_master_code4, card_master_code5,
                costume_master_code5)
};

struct DecorationMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string description;
  std::string file_name;
  int view_type = 0;
  std::string overlay_text;
  int order_index = 0;
  int text_pattern = 0;
  std::string school_master_code;
  std::string unlock_description;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, name, description, file_name, view_type, overlay_text, order_index, text_pattern,
                school_master_code, unlock_description, release_start_at, release_end_at)
};

}  // namespace tunora
