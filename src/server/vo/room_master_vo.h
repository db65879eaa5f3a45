/*
 * Defines plain row types, each object holding one table entry. Rows refer to each other by string
 * code and not by pointer: detail and term rows carry a room_object_master_code, and action cells
 * carry a room_action_master_code. Growth, pop item and status rows hold no object code and are
 * told apart by work_category and level instead. Every row type names its own members a second
 * time in RECORD_FIELDS, so adding or renaming a member means changing both places. Nothing here
 * checks that a code or category has a matching row.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of rooms and chibi figures.

namespace tunora {

struct RoomObjectMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string category_1;
  std::string category_2;
  std::string file_name;
  std::string reverse_code;
  // Growth, pop item level and status rows have a field of this name and no object code, so this
  // category is what can tie an object to them.
  std::string work_category;
  std::string description;
  std::string unlock_description;
  int object_type = 0;
  int target_type = 0;
  int location_type = 0;
  int size_x = 0;
  int size_y = 0;
  // The gold and pulse gem prices are separate values, and filling one does not exclude the other.
  // sell_price has no such split.
  int buy_gold_price = 0;
  int buy_pulse_gem_price = 0;
  int sell_price = 0;
  int limit_quantity = 0;
  int order_index = 0;
  bool is_lock = false;
  bool is_new_item = false;
  // Sales, release and work each have a start and an end of their own, so the three windows can
  // differ. All six times default to 0, and the row does not check that a start comes before its
  // end.
  int64_t sales_start_at = 0;
  int64_t sales_end_at = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  int required_user_rank = 0;
  int recommended_index = 0;
  int64_t work_start_at = 0;
  int64_t work_end_at = 0;
  std::string icon_file_name;
  std::string push_notification_master_code;
  std::string character_master_code;
  std::string event_master_code;
  RECORD_FIELDS(code, name, category_1, category_2, file_name, reverse_code, work_category, description,
                unlock_description, object_type, target_type, location_type, size_x, size_y, buy_gold_price,
                buy_pulse_gem_price, sell_price, limit_quantity, order_index, is_lock, is_new_item, sales_start_at,
                sales_end_at, release_start_at, release_end_at, required_user_rank, recommended_index, work_start_at,
                work_end_at, icon_file_name, push_notification_master_code, character_master_code, event_master_code)
};

struct RoomObjectDetailMasterVO : BaseMasterVO {
  std::string code;
  std::string room_object_master_code;
  std::string room_action_left_sell_code;
  std::string room_action_right_sell_code;
  // Suffixes 1 and 2 mark two rectangles, each made of an offset and a size. The four values of
  // one suffix belong together. A rectangle left unset has size 0 by 0, and it is the size that
  // shows this, since offset 0, 0 can also be a real position.
  int not_entry_area_offset_x_1 = 0;
  int not_entry_area_offset_y_1 = 0;
  int not_entry_area_offset_x_2 = 0;
  int not_entry_area_offset_y_2 = 0;
  int not_entry_area_size_x_1 = 0;
  int not_entry_area_size_y_1 = 0;
  int not_entry_area_size_x_2 = 0;
  int not_entry_area_size_y_2 = 0;
  RECORD_FIELDS(code, room_object_master_code, room_action_left_sell_code, room_action_right_sell_code,
                not_entry_area_offset_x_1, not_entry_area_offset_y_1, not_entry_area_offset_x_2,
                not_entry_area_offset_y_2, not_entry_area_size_x_1, not_entry_area_size_y_1, not_entry_area_size_x_2,
                not_entry_area_size_y_2)
};

// One category can have a row for each level: levels 1 and 2 of the same work_category are two
// rows, each with its own required_gold and build_sec.
struct RoomObjectGrowthMasterVO : BaseMasterVO {
  std::string code;
  std::string work_category;
  std::string description;
  std::string short_description;
  int level = 0;
  int required_user_rank = 0;
  int required_gold = 0;
  int build_sec = 0;
  int complete_pulse_gem_num = 0;
  int grade = 0;
  RECORD_FIELDS(code, work_category, description, short_description, level, required_user_rank, required_gold,
                build_sec, complete_pulse_gem_num, grade)
};

// Several rows can name the same object with different release times, giving it another image and
// text for each period. Overlapping periods are not ruled out here.
struct RoomObjectTermMasterVO : BaseMasterVO {
  std::string code;
  std::string room_object_master_code;
  std::string image_file_name;
  std::string description;
  std::string short_description;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, room_object_master_code, image_file_name, description, short_description, release_start_at,
                release_end_at)
};

struct RoomPopItemLevelMasterVO : BaseMasterVO {
  std::string code;
  std::string work_category;
  int level = 0;
  int keep_num = 0;
  int pop_interval_sec = 0;
  std::string balloon_file_name;
  std::string icon_file_name;
  RECORD_FIELDS(code, work_category, level, keep_num, pop_interval_sec, balloon_file_name, icon_file_name)
};

struct RoomStatusUpMasterVO : BaseMasterVO {
  std::string code;
  std::string work_category;
  std::string description;
  int level = 0;
  int parameter_up_per = 0;
  int parameter_type = 0;
  RECORD_FIELDS(code, work_category, description, level, parameter_up_per, parameter_type)
};

// A one-shot motion needs one code, while a looped action is split into start, loop and end codes.
// All four are independent strings, so the struct allows a row to fill both sets.
struct RoomActionMasterVO : BaseMasterVO {
  std::string code;
  std::string action_name;
  std::string oneshot_motion_code;
  std::string start_motion_code;
  std::string loop_motion_code;
  std::string end_motion_code;
  // Whole numbers only: 2.5 assigned here becomes 2.
  int loop_start_sec = 0;
  int loop_end_sec = 0;
  RECORD_FIELDS(code, action_name, oneshot_motion_code, start_motion_code, loop_motion_code, end_motion_code,
                loop_start_sec, loop_end_sec)
};

// Cells of one action share its room_action_master_code and are told apart by cell_index. Position
// has x and y only, while the offset adds a z.
struct RoomActionCellMasterVO : BaseMasterVO {
  std::string code;
  std::string action_cell_code;
  std::string room_action_master_code;
  int cell_index = 0;
  int position_x = 0;
  int position_y = 0;
  int offset_type = 0;
  int offset_x = 0;
  int offset_y = 0;
  int offset_z = 0;
  int look_type = 0;
  int weight = 0;
  RECORD_FIELDS(code, action_cell_code, room_action_master_code, cell_index, position_x, position_y, offset_type,
                offset_x, offset_y, offset_z, look_type, weight)
};

struct RoomActionCharacterMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string motion_code;
  std::string motion_detail;
  // Bones and assets form numbered pairs, 1 with 1 and 2 with 2. Changing one half of a pair alone
  // would put an asset on another bone.
  std::string attach_bone_name1;
  std::string asset_code1;
  std::string attach_bone_name2;
  std::string asset_code2;
  // Both bounds start at 0, and the struct does not itself keep the minimum at or below the
  // maximum.
  int loop_count_min = 0;
  int loop_count_max = 0;
  int face_type = 0;
  int weight = 0;
  RECORD_FIELDS(code, character_master_code, motion_code, motion_detail, attach_bone_name1, asset_code1,
                attach_bone_name2, asset_code2, loop_count_min, loop_count_max, face_type, weight)
};

struct RoomCharacterVoiceMasterVO : BaseMasterVO {
  std::string code;
  bool is_check = false;
  int condition_type = 0;
  std::string voice_master_code;
  std::string character_master_code;
  int face_type = 0;
  int weight = 0;
  RECORD_FIELDS(code, is_check, condition_type, voice_master_code, character_master_code, face_type, weight)
};

struct ChibiCharaMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string asset_code;
  std::string costume_master_code;
  // The five default_ codes are independent parts, so replacing one leaves the others as they
  // were.
  std::string default_body_attach_code;
  std::string default_body_code;
  std::string default_cap_code;
  std::string default_racket_l_code;
  std::string default_racket_r_code;
  int size = 0;
  int look_type = 0;
  RECORD_FIELDS(code, name, asset_code, costume_master_code, default_body_attach_code, default_body_code,
                default_cap_code, default_racket_l_code, default_racket_r_code, size, look_type)
};

}  // namespace tunora
