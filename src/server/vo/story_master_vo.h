/*
 * Models stories as rows linked by string codes from the bottom up: a story names its chapter, and
 * a chapter names its edition. Member, first-clear reward and character rows point at a story in
 * the same way. The story row does not list them, so they are found by searching on
 * story_master_code, and adding one needs no change to the story. Nothing here checks that a code
 * has a matching row.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of stories.

namespace tunora {

struct StoryMasterVO : BaseMasterVO {
  std::string code;
  std::string chapter_master_code;
  std::string title;
  std::string description;
  std::string raw_description;
  std::string target_category;
  std::string target_master_code;
  std::string target_sub_category;
  std::string target_sub_master_code;
  std::string start_script_name;
  std::string end_script_name;
  std::string music_master_code;
  std::string enemy_character_group_master_code;
  std::string my_deck_master_code;
  // Points forward, while require_story_master_code points at a story that is required. The two
  // are stored separately, so putting a story in between may mean changing both.
  std::string next_story_master_code;
  std::string unlock_description;
  std::string court_category;
  int story_type = 0;
  int episode = 0;
  // 64 bits wide here, while edition and member rows use int, so copying it into an int can lose
  // the upper part.
  int64_t order_index = 0;
  int64_t available_at = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  bool is_lock = false;
  int has_member = 0;
  // Item code and quantity form a pair: a quantity of 3 means nothing without the code.
  std::string require_item_master_code;
  int require_item_quantity = 0;
  std::string require_story_master_code;
  bool is_full_voice = false;
  // A second window, stored apart from release_start_at and release_end_at, so the two can open
  // and close at different times.
  int64_t use_item_release_start_at = 0;
  int64_t use_item_release_end_at = 0;
  RECORD_FIELDS(code, chapter_master_code, title, description, raw_description, target_category, target_master_code,
                target_sub_category, target_sub_master_code, start_script_name, end_script_name, music_master_code,
                enemy_character_group_master_code, my_deck_master_code, next_story_master_code, unlock_description,
                court_category, story_type, episode, order_index, available_at, release_start_at, release_end_at,
                is_lock, has_member, require_item_master_code, require_item_quantity, require_story_master_code,
                is_full_voice, use_item_release_start_at, use_item_release_end_at)
};

struct StoryChapterMasterVO : BaseMasterVO {
  std::string code;
  std::string title;
  std::string file_name;
  int chapter = 0;
  std::string story_edition_master_code;
  RECORD_FIELDS(code, title, file_name, chapter, story_edition_master_code)
};

struct StoryEditionMasterVO : BaseMasterVO {
  std::string code;
  std::string title;
  std::string file_name;
  int require_user_rank = 0;
  int order_index = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, title, file_name, require_user_rank, order_index, release_start_at, release_end_at)
};

struct StoryMemberMasterVO : BaseMasterVO {
  std::string code;
  std::string story_master_code;
  int order_index = 0;
  // The story row has script names of its own, so each member row adds another start and end pair
  // to the same story.
  std::string start_script_name;
  std::string end_script_name;
  RECORD_FIELDS(code, story_master_code, order_index, start_script_name, end_script_name)
};

// One row is one reward: a story with two rewards has two rows with the same story_master_code.
// The gain fields match those of RewardVO in name and type.
struct StoryFirstClearRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string story_master_code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, story_master_code, gain_category, gain_master_code, gain_quantity)
};

struct AdventStoryCharacterMasterVO : BaseMasterVO {
  std::string code;
  std::string story_master_code;
  std::string character_master_code;
  RECORD_FIELDS(code, story_master_code, character_master_code)
};

}  // namespace tunora
