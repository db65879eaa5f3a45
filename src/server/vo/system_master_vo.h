/*
 * Defines row types for largely unrelated tables, among them voices, help pages, tips, backgrounds
 * and user ranks. They share BaseMasterVO but hold no codes of one another, so one table can
 * change without touching the rest. Where a row has a start and an end time, both default to 0 and
 * their order is not checked here.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of the system tables.

namespace tunora {

struct VoiceMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string name;
  std::string unlock_description;
  int weight = 0;
  // The flags from here to is_level_up2 are independent, so one voice can be marked for several
  // uses at once, such as home and the music player.
  bool is_home = false;
  bool is_character_detail = false;
  bool is_music_player = false;
  bool is_music_enemy = false;
  bool is_appeal_a = false;
  bool is_appeal_b = false;
  // The numbering is uneven: s has three flags, a and c have two, and b has one. Code that picks a
  // flag by letter and number cannot assume the same count for each letter.
  bool is_music_result_s1 = false;
  bool is_music_result_s2 = false;
  bool is_music_result_s3 = false;
  bool is_music_result_a1 = false;
  bool is_music_result_a2 = false;
  bool is_music_result_b1 = false;
  bool is_music_result_c1 = false;
  bool is_music_result_c2 = false;
  bool is_deck_leader1 = false;
  bool is_deck_member1 = false;
  bool is_deck_member2 = false;
  bool is_deck_member3 = false;
  bool is_level_up1 = false;
  bool is_level_up2 = false;
  // Stored apart from is_gettable, so all four combinations of the two are possible.
  bool is_lock = false;
  bool is_gettable = false;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  std::string words;
  int order_index = 0;
  RECORD_FIELDS(code, character_master_code, name, unlock_description, weight, is_home, is_character_detail,
                is_music_player, is_music_enemy, is_appeal_a, is_appeal_b, is_music_result_s1, is_music_result_s2,
                is_music_result_s3, is_music_result_a1, is_music_result_a2, is_music_result_b1, is_music_result_c1,
                is_music_result_c2, is_deck_leader1, is_deck_member1, is_deck_member2, is_deck_member3, is_level_up1,
                is_level_up2, is_lock, is_gettable, release_start_at, release_end_at, words, order_index)
};

struct HelpMasterVO : BaseMasterVO {
  std::string code;
  std::string title;
  // Only a number for the base is stored, next to separate iOS and Android paths, so the reader of
  // the row has to work out the full target.
  int base_url_type = 0;
  std::string view_target;
  std::string link_path_ios;
  std::string link_path_android;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, title, base_url_type, view_target, link_path_ios, link_path_android, release_start_at,
                release_end_at)
};

struct TipsMasterVO : BaseMasterVO {
  std::string code;
  std::string file_name;
  int rank = 0;
  int weight = 0;
  int64_t period_start_at = 0;
  int64_t period_end_at = 0;
  RECORD_FIELDS(code, file_name, rank, weight, period_start_at, period_end_at)
};

// Nothing here stops two rows of the same priority_type from sharing an order_index, so a sort on
// it alone may leave ties.
struct PriorityMasterVO : BaseMasterVO {
  std::string code;
  int priority_type = 0;
  int kind = 0;
  int order_index = 0;
  std::string file_name;
  RECORD_FIELDS(code, priority_type, kind, order_index, file_name)
};

// Room objects refer to notifications through push_notification_master_code, so changing a code
// here can leave such a reference without a row.
struct PushNotificationMasterVO : BaseMasterVO {
  std::string code;
  int push_type = 0;
  std::string sentence;
  RECORD_FIELDS(code, push_type, sentence)
};

struct FluffetMasterVO : BaseMasterVO {
  std::string code;
  std::string file_name;
  int64_t period_start_at = 0;
  int64_t period_end_at = 0;
  RECORD_FIELDS(code, file_name, period_start_at, period_end_at)
};

struct HomeMenuMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(code, name, start_at, end_at)
};

struct BgImageMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  std::string unlock_description;
  std::string icon_file_name;
  std::string bgm_file_name;
  bool effect = false;
  bool is_lock = false;
  RECORD_FIELDS(code, name, file_name, unlock_description, icon_file_name, bgm_file_name, effect, is_lock)
};

// One row describes one rank and its limits. Both exp and total_exp are stored, and neither is
// computed from the other here, so editing one leaves the other unchanged.
struct UserRankMasterVO : BaseMasterVO {
  std::string code;
  int rank = 0;
  int total_exp = 0;
  int exp = 0;
  int action_point_max = 0;
  int room_character_max = 0;
  int friend_count_max = 0;
  int room_index_max = 0;
  RECORD_FIELDS(code, rank, total_exp, exp, action_point_max, room_character_max, friend_count_max, room_index_max)
};

struct SchoolMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  // Stored in its own right and not cut from name, so renaming a school means changing both.
  std::string short_name;
  int order_index = 0;
  bool is_gettable = false;
  RECORD_FIELDS(code, name, short_name, order_index, is_gettable)
};

}  // namespace tunora
