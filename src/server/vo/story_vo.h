/*
 * Carries story state as lists of short records, many of them just a code with an is_new mark, and
 * leaves titles and scripts to the master rows. Wrapper records such as StoriesVO and
 * EventStoriesVO add times, reserved codes or chapters around those lists. Records with the same
 * shape stay separate types, so StoryVO and CardStoryVO cannot stand in for each other.
 */
#pragma once

#include "engine/core/record.h"

// Stories and story keys.

namespace tunora {

struct BirthdayStoryVO;
struct RewardVO;

struct CardStoryVO;
struct ChapterVO;
struct NewVO;
struct StoryKeyVO;
struct StoryVO;

struct StoryTopVO {
  // A list of strings, unlike the int marks beside it, so it cannot be tested as a single flag.
  Array<std::string> is_new_main_story;
  int is_new_event_story = 0;
  int is_new_character_story = 0;
  Shared<BirthdayStoryVO> birthday_story;
  int is_new_character_event_story = 0;
  Array<Shared<StoryKeyVO>> story_keys;
  RECORD_FIELDS(is_new_main_story, is_new_event_story, is_new_character_story, birthday_story,
                is_new_character_event_story, story_keys)
};

struct StoriesVO {
  Array<Shared<StoryVO>> stories;
  // Bare strings with no is_new mark, unlike the entries of stories.
  Array<std::string> reserve_stories;
  int64_t start_at = 0;
  int64_t end_at = 0;
  Array<std::string> unlock_story_master_codes;
  RECORD_FIELDS(stories, reserve_stories, start_at, end_at, unlock_story_master_codes)
};

// Names StoriesVO in DERIVED_RECORD_FIELDS to bring in its five fields, and lists only story_keys
// itself. A field added to StoriesVO therefore needs no change here.
struct CharacterStoriesVO : StoriesVO {
  Array<Shared<StoryKeyVO>> story_keys;
  DERIVED_RECORD_FIELDS(StoriesVO, story_keys)
};

struct StorysVO {
  Array<Shared<StoryVO>> story;
  std::string birthday_character_master_code;
  bool is_new_character_event_story = false;
  RECORD_FIELDS(story, birthday_character_master_code, is_new_character_event_story)
};

struct StoryVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

struct StoryKeyVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

struct UseStoryKeyVO {
  std::string story_master_code;
  // Reuses the record that lists keys in StoryTopVO, so its quantity has to be read in the context
  // of this use.
  Shared<StoryKeyVO> use_item;
  RECORD_FIELDS(story_master_code, use_item)
};

struct StoryRewardsVO {
  Array<Shared<RewardVO>> rewards;
  RECORD_FIELDS(rewards)
};

struct EventStoriesVO {
  Array<Shared<ChapterVO>> chapters;
  RECORD_FIELDS(chapters)
};

struct ChapterVO {
  std::string code;
  int released = 0;
  int is_new = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(code, released, is_new, start_at, end_at)
};

struct SpecialStoryVO {
  Array<Shared<StoryVO>> story;
  Array<std::string> reserve_story;
  RECORD_FIELDS(story, reserve_story)
};

struct NewStoryCharacterVO {
  Array<std::string> characters;
  RECORD_FIELDS(characters)
};

struct CardStorysVO {
  Array<Shared<CardStoryVO>> story;
  bool is_set = false;
  RECORD_FIELDS(story, is_set)
};

struct CardStoryVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

struct CharacterDetailVO {
  Array<Shared<NewVO>> voice;
  Array<Shared<NewVO>> story;
  Array<Shared<NewVO>> costume;
  Array<std::string> play_voice_master_code;
  RECORD_FIELDS(voice, story, costume, play_voice_master_code)
};

struct NewVO {
  std::string code;
  // 64 bits wide here but an int in StoryVO and CardStoryVO, so copying it into either can narrow
  // the value.
  int64_t is_new = 0;
  RECORD_FIELDS(code, is_new)
};

struct ReleaseStoryErrorVO {
  std::string error;
  RECORD_FIELDS(error)
};

}  // namespace tunora
