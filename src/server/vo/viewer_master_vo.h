/*
 * Describes the rows of the viewer tables and, after them, the answers that carry those rows as
 * lists. Rows refer to one another by string codes and not by pointers, as a member does to its
 * group. Nothing here resolves a code, so the reader joins the tables itself and has to deal with
 * a code that matches no row. The row types come first, which lets the answers name them without
 * declaring them ahead.
 */
#pragma once

#include "engine/core/record.h"

// Rows that the developer tools read.

namespace tunora {

// The one row type that is not defined here; the declaration is enough for the Shared list at the
// end.
struct AppealAnimationVO;

struct ViewerGroupMasterVO {
  std::string code;
  std::string name;
  RECORD_FIELDS(code, name)
};

struct ViewerMemberMasterVO {
  std::string code;
  std::string viewer_group_master_code;
  std::string chibi_chara_master_code;
  RECORD_FIELDS(code, viewer_group_master_code, chibi_chara_master_code)
};

struct ViewerActionMasterVO {
  std::string code;
  std::string action_name;
  // A row has room for a single motion and for a start, loop and end motion. No field says which
  // of the two applies, so a reader has to see which codes are filled.
  std::string oneshot_motion_code;
  std::string start_motion_code;
  std::string loop_motion_code;
  std::string end_motion_code;
  int loop_start_sec = 0;
  int loop_end_sec = 0;
  RECORD_FIELDS(code, action_name, oneshot_motion_code, start_motion_code, loop_motion_code, end_motion_code,
                loop_start_sec, loop_end_sec)
};

struct ViewerActionCharacterMasterVO {
  std::string code;
  std::string character_master_code;
  std::string motion_code;
  std::string motion_detail;
  // Bone and asset belong together by their digit: attach_bone_name1 goes with asset_code1. A
  // third pair would need new fields, also in RECORD_FIELDS.
  std::string attach_bone_name1;
  std::string asset_code1;
  std::string attach_bone_name2;
  std::string asset_code2;
  // Nothing keeps the minimum below the maximum, and both start at 0, so code that picks a count
  // between them has to cope with an empty span.
  int loop_count_min = 0;
  int loop_count_max = 0;
  int face_type = 0;
  RECORD_FIELDS(code, character_master_code, motion_code, motion_detail, attach_bone_name1, asset_code1,
                attach_bone_name2, asset_code2, loop_count_min, loop_count_max, face_type)
};

struct ViewerActionObjectMasterVO {
  std::string code;
  // Each row links one action to one object, so an action with three objects takes three rows.
  std::string room_action_master_code;
  std::string room_object_master_code;
  RECORD_FIELDS(code, room_action_master_code, room_object_master_code)
};

struct ViewerMotionMasterVO {
  std::string code;
  std::string label;
  std::string name;
  int index = 0;
  // Six separate fields and not an array, so code that goes through the variations has to name
  // each one. Those left unset are empty strings.
  std::string variation_1;
  std::string variation_2;
  std::string variation_3;
  std::string variation_4;
  std::string variation_5;
  std::string variation_6;
  std::string motion_attach_1;
  std::string motion_attach_2;
  RECORD_FIELDS(code, label, name, index, variation_1, variation_2, variation_3, variation_4, variation_5, variation_6,
                motion_attach_1, motion_attach_2)
};

struct ViewerMotionAttachMasterVO {
  std::string code;
  std::string parent_parts;
  std::string asset_type;
  std::string asset_code;
  RECORD_FIELDS(code, parent_parts, asset_type, asset_code)
};

// The answers of the viewer calls: each one list under the table's name. A list that is absent or null stays null.

struct ViewerGroupMastersVO {
  // Null and empty are different states of this list, so code that counts or loops has to settle
  // what null means to it first.
  Array<Shared<ViewerGroupMasterVO>> viewer_group_masters;
  RECORD_FIELDS(viewer_group_masters)
};

struct ViewerMemberMastersVO {
  Array<Shared<ViewerMemberMasterVO>> viewer_member_masters;
  RECORD_FIELDS(viewer_member_masters)
};

struct ViewerActionMastersVO {
  Array<Shared<ViewerActionMasterVO>> viewer_action_masters;
  RECORD_FIELDS(viewer_action_masters)
};

struct ViewerActionCharacterMastersVO {
  Array<Shared<ViewerActionCharacterMasterVO>> viewer_action_character_masters;
  RECORD_FIELDS(viewer_action_character_masters)
};

struct ViewerMotionMastersVO {
  Array<Shared<ViewerMotionMasterVO>> viewer_motion_masters;
  RECORD_FIELDS(viewer_motion_masters)
};

struct ViewerMotionAttachMastersVO {
  Array<Shared<ViewerMotionAttachMasterVO>> viewer_motion_attach_masters;
  RECORD_FIELDS(viewer_motion_attach_masters)
};

struct ViewerActionObjectMastersVO {
  Array<Shared<ViewerActionObjectMasterVO>> viewer_action_object_masters;
  RECORD_FIELDS(viewer_action_object_masters)
};

struct ViewerAppealAnimationMastersVO {
  // The field has no viewer_ prefix although its struct does, so its name cannot be worked out
  // from the struct's name as it can for the answers above.
  Array<Shared<AppealAnimationVO>> appeal_animation_masters;
  RECORD_FIELDS(appeal_animation_masters)
};

}  // namespace tunora
