/*
 * Splits a song over two rows: MusicProfileMasterVO holds the title, files, credits and release
 * times, while MusicMasterVO holds one difficulty with its costs, thresholds and gains. The second
 * names the first through music_profile_master_code, so several difficulties can share one
 * profile. Rewards and actions are rows of their own, linked by code strings that nothing here
 * checks.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of songs.

namespace tunora {

struct MusicMasterVO : BaseMasterVO {
  std::string code;
  std::string music_profile_master_code;
  std::string court_category;
  std::string drop_reward_set_code;
  std::string required_item_code;
  // Corresponds to group_code in MusicPlayRewardMasterVO, not to that row's code, so one value can
  // stand for several reward rows.
  std::string music_play_reward_group_code;
  int difficulty = 0;
  int difficulty_level = 0;
  int required_action_point = 0;
  int required_item_quantity = 0;
  int max_combo = 0;
  // Thresholds for ranks C to S. They start at 0, and the row does not enforce that they rise from
  // one rank to the next.
  int clear_score_rank_c = 0;
  int clear_score_rank_b = 0;
  int clear_score_rank_a = 0;
  int clear_score_rank_s = 0;
  // Starts at -1, which keeps an unset threshold apart from a real 0. A plain combo >= threshold
  // test is already true for a combo of 0 against -1, so a reader has to single out negative
  // values before comparing.
  int combo_rank_c = -1;
  int combo_rank_b = -1;
  int combo_rank_a = -1;
  int combo_rank_s = -1;
  // Follows the same -1 convention as the combo thresholds.
  int clear_count_rank_c = -1;
  int clear_count_rank_b = -1;
  int clear_count_rank_a = -1;
  int clear_count_rank_s = -1;
  int character_rank_exp = 0;
  int user_rank_exp = 0;
  int card_level_exp = 0;
  int gold = 0;
  RECORD_FIELDS(code, music_profile_master_code, court_category, drop_reward_set_code, required_item_code,
                music_play_reward_group_code, difficulty, difficulty_level, required_action_point,
                required_item_quantity, max_combo, clear_score_rank_c, clear_score_rank_b, clear_score_rank_a,
                clear_score_rank_s, combo_rank_c, combo_rank_b, combo_rank_a, combo_rank_s, clear_count_rank_c,
                clear_count_rank_b, clear_count_rank_a, clear_count_rank_s, character_rank_exp, user_rank_exp,
                card_level_exp, gold)
};

struct MusicProfileMasterVO : BaseMasterVO {
  std::string code;
  std::string character_group_master_code;
  std::string title;
  std::string title_kana;
  std::string view_title;
  std::string file_name;
  std::string artwork_file_name;
  std::string composer;
  std::string lyrics_person;
  std::string description;
  std::string unlock_description;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  int term_type = 0;
  std::string event_master_code;
  int view_index = 0;
  int feel_type = 0;
  int singer_type = 0;
  int play_time = 0;
  // With both members at their default of 0 the span has no length: end minus start is 0.
  int cutout_sec_start = 0;
  int cutout_sec_end = 0;
  int open_weekday_type = 0;
  bool is_lock = false;
  std::string parade_master_code;
  std::string opening_file_name;
  RECORD_FIELDS(code, character_group_master_code, title, title_kana, view_title, file_name, artwork_file_name,
                composer, lyrics_person, description, unlock_description, release_start_at, release_end_at, term_type,
                event_master_code, view_index, feel_type, singer_type, play_time, cutout_sec_start, cutout_sec_end,
                open_weekday_type, is_lock, parade_master_code, opening_file_name)
};

// play_type and play_difficulty sit beside group_code, so rows of one group can differ by how the
// song was played.
struct MusicPlayRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string gain_category;
  std::string gain_master_code;
  std::string group_code;
  int play_type = 0;
  int play_difficulty = 0;
  int gain_quantity = 0;
  RECORD_FIELDS(code, gain_category, gain_master_code, group_code, play_type, play_difficulty, gain_quantity)
};

// Has no character member, which is the main difference from MusicCharacterActionMasterVO. The
// bone and asset members come in two numbered pairs, and a bone name belongs with the asset code
// of the same number.
struct MusicActionMasterVO : BaseMasterVO {
  std::string code;
  std::string action_code;
  int player_type = 0;
  int hand_type = 0;
  std::string motion_code;
  std::string attach_bone_name1;
  std::string asset_code1;
  std::string attach_bone_name2;
  std::string asset_code2;
  RECORD_FIELDS(code, action_code, player_type, hand_type, motion_code, attach_bone_name1, asset_code1,
                attach_bone_name2, asset_code2)
};

// Adds character_master_code and face_type to the shape of MusicActionMasterVO and drops
// hand_type. Both rows have an action_code, so a general action and one for a given character can
// be matched on it.
struct MusicCharacterActionMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string action_code;
  int player_type = 0;
  std::string motion_code;
  std::string attach_bone_name1;
  std::string asset_code1;
  std::string attach_bone_name2;
  std::string asset_code2;
  int face_type = 0;
  RECORD_FIELDS(code, character_master_code, action_code, player_type, motion_code, attach_bone_name1, asset_code1,
                attach_bone_name2, asset_code2, face_type)
};

}  // namespace tunora
