/*
 * Defines rows for three kinds of skill and for the motions of special skills. The three skill
 * rows repeat the effect_type, effect_rate and effect_value fields without a common skill base, so
 * a change to that trio has to be made in each. Links are string codes that nothing here checks.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of skills.

namespace tunora {

struct SkillMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string description;
  // Points to another skill row, so levels can form a chain: the row of level 1 can lead to the
  // row of level 2.
  std::string next_skill_master_code;
  int level = 0;
  int trigger_time = 0;
  int trigger_rate = 0;
  // A float, while SpecialSkillMasterVO has an int of the same name: 2.5 is kept here but would
  // become 2 there.
  float target_time = 0;
  int target_combo = 0;
  int effect_type = 0;
  int effect_rate = 0;
  int effect_value = 0;
  int next_exp = 0;
  RECORD_FIELDS(code, name, description, next_skill_master_code, level, trigger_time, trigger_rate, target_time,
                target_combo, effect_type, effect_rate, effect_value, next_exp)
};

struct LeaderSkillMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string description;
  int target_card_type = 0;
  int target_parameter_type1 = 0;
  int target_parameter_type2 = 0;
  int target_parameter_type3 = 0;
  int effect_type = 0;
  int effect_rate = 0;
  int effect_value = 0;
  RECORD_FIELDS(code, name, description, target_card_type, target_parameter_type1, target_parameter_type2,
                target_parameter_type3, effect_type, effect_rate, effect_value)
};

struct SpecialSkillMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string description;
  std::string file_name;
  std::string attach_file_name;
  int target_time = 0;
  int target_combo = 0;
  int effect_type = 0;
  int effect_rate = 0;
  int effect_value = 0;
  std::string player_motion_code;
  std::string enemy_left_motion_code;
  std::string enemy_right_motion_code;
  RECORD_FIELDS(code, name, description, file_name, attach_file_name, target_time, target_combo, effect_type,
                effect_rate, effect_value, player_motion_code, enemy_left_motion_code, enemy_right_motion_code)
};

// Several rows can name the same special skill, with motion_type and motion_index to tell them
// apart.
struct SpecialSkillMotionMasterVO : BaseMasterVO {
  std::string code;
  std::string special_skill_master_code;
  int motion_type = 0;
  std::string motion_code;
  int motion_index = 0;
  RECORD_FIELDS(code, special_skill_master_code, motion_type, motion_code, motion_index)
};

}  // namespace tunora
