/*
 * Holds event state, one struct for each kind of event, together with the results of playing,
 * recovering and spending points. The state structs repeat a common set of members, such as
 * event_status and the story fields, rather than sharing a base, so a change to that set has to be
 * made in several places. Nested parts are held through Shared, and master data is named by code.
 * No totals are computed here; the structs only carry the figures they are given.
 */
#pragma once

#include "engine/core/record.h"
#include "server/vo/reward_vo.h"

// The state and results of events.

namespace tunora {

// These three remain incomplete types in this header. That is enough for Shared members, but code
// that reads a story or an encounter character needs the full definition as well.
struct EncounterCharacterVO;
struct StoryKeyVO;
struct StoryVO;

// Lets the event structs refer to types defined further down, so the order of definitions matters
// only where one struct derives from another.
struct EventCharacterListWithExchangeRewardVO;
struct EventCharactersRankupRewardVO;
struct EventCharactertListVO;
struct EventItemListVO;
struct EventRankToPointVO;
struct EventReturnRewardVO;

struct EventPointVO {
  int event_status = 0;
  int rank = 0;
  int point = 0;
  int usable_point = 0;
  int medal = 0;
  std::string medal_item_master_code;
  Array<Shared<StoryVO>> story;
  std::string playing_story;
  // An int here and in the special, item and series structs, but a bool in EventEncounterVO. Code
  // shared between them has to allow for both.
  int with_mission = 0;
  int complete_mission_count = 0;
  Array<Shared<StoryKeyVO>> story_keys;
  Array<std::string> acquired_item_codes;
  RECORD_FIELDS(event_status, rank, point, usable_point, medal, medal_item_master_code, story, playing_story,
                with_mission, complete_mission_count, story_keys, acquired_item_codes)
};

// Close to EventPointVO but not interchangeable with it: this one adds event_detail_master_code
// and has no acquired_item_codes.
struct EventSpecialVO {
  int event_status = 0;
  int rank = 0;
  int point = 0;
  int usable_point = 0;
  int medal = 0;
  std::string medal_item_master_code;
  std::string event_detail_master_code;
  Array<Shared<StoryVO>> story;
  std::string playing_story;
  int with_mission = 0;
  int complete_mission_count = 0;
  Array<Shared<StoryKeyVO>> story_keys;
  RECORD_FIELDS(event_status, rank, point, usable_point, medal, medal_item_master_code, event_detail_master_code, story,
                playing_story, with_mission, complete_mission_count, story_keys)
};

// Adds no members, so the macro names only the base. It is still a type of its own, and it has to
// come after EventSpecialVO because a base must be complete.
struct EventVlentineVO : EventSpecialVO {
  DERIVED_RECORD_FIELDS(EventSpecialVO)
};

// Tracks a medal count and a list of items and has no rank or point, so code that shows points for
// every event can't use it.
struct EventItemVO {
  int event_status = 0;
  int medal = 0;
  std::string medal_item_master_code;
  Array<Shared<EventItemListVO>> event_items;
  Array<Shared<StoryVO>> story;
  std::string playing_story;
  int with_mission = 0;
  int complete_mission_count = 0;
  Array<Shared<StoryKeyVO>> story_keys;
  RECORD_FIELDS(event_status, medal, medal_item_master_code, event_items, story, playing_story, with_mission,
                complete_mission_count, story_keys)
};

struct EventItemListVO {
  std::string code;
  int quantity = 0;
  RECORD_FIELDS(code, quantity)
};

struct EventSeriesVO {
  int event_status = 0;
  // total and high_score share one type and each brings its own rank, so an event of this kind has
  // two standings. Swapping them by mistake would still compile.
  Shared<EventRankToPointVO> total;
  Shared<EventRankToPointVO> high_score;
  Array<Shared<StoryVO>> story;
  std::string playing_story;
  int with_mission = 0;
  int complete_mission_count = 0;
  bool need_entry = false;
  Array<Shared<StoryKeyVO>> story_keys;
  RECORD_FIELDS(event_status, total, high_score, story, playing_story, with_mission, complete_mission_count, need_entry,
                story_keys)
};

struct EventRankToPointVO {
  int rank = 0;
  int point = 0;
  RECORD_FIELDS(rank, point)
};

struct EventCoopVO {
  int event_status = 0;
  int rank = 0;
  // Both co-op point figures are 64-bit, as are the bounds in EventCoopLevelMasterVO. Comparing
  // them through an int would cut off values above 2147483647.
  int64_t point = 0;
  int64_t total_point = 0;
  int event_coop_status = 0;
  std::string event_coop_master_code;
  std::string event_coop_level_master_code;
  bool can_recover_ap_per_day = false;
  bool can_receive_reward = false;
  RECORD_FIELDS(event_status, rank, point, total_point, event_coop_status, event_coop_master_code,
                event_coop_level_master_code, can_recover_ap_per_day, can_receive_reward)
};

// Has no usable_point and, unlike the point and item structs, carries its own event_master_code,
// so the event can be told from the object itself.
struct EventEncounterVO {
  int event_status = 0;
  int rank = 0;
  int medal = 0;
  std::string medal_item_master_code;
  int point = 0;
  std::string event_master_code;
  int total_encounter_count = 0;
  int64_t last_encountered_at = 0;
  Shared<EncounterCharacterVO> current_event_encount_character;
  bool with_mission = false;
  int complete_mission_count = 0;
  Array<Shared<StoryVO>> story;
  std::string playing_story;
  Array<Shared<StoryKeyVO>> story_keys;
  RECORD_FIELDS(event_status, rank, medal, medal_item_master_code, point, event_master_code, total_encounter_count,
                last_encountered_at, current_event_encount_character, with_mission, complete_mission_count, story,
                playing_story, story_keys)
};

struct EventReturnVO {
  int event_status = 0;
  int is_condition_reward_receive = 0;
  Array<Shared<EventReturnRewardVO>> reward_list;
  RECORD_FIELDS(event_status, is_condition_reward_receive, reward_list)
};

// Deriving needs the complete RewardVO, which is why a forward declaration would not do here. The
// macro names the base first and then only the three members added by this struct.
struct EventReturnRewardVO : RewardVO {
  std::string code;
  std::string character_master_code;
  int is_exchanged = 0;
  DERIVED_RECORD_FIELDS(RewardVO, code, character_master_code, is_exchanged)
};

// Breaks the points of one play into play, score bonus and card bonus parts. The sum is a stored
// member, so changing a part does not update total_add_point.
struct EventRewardVO {
  std::string event_master_code;
  int gain_play_event_point = 0;
  float event_score_bonus_rate = 0;
  int gain_score_bonus_event_point = 0;
  float card_bonus_rate = 0;
  int gain_card_bonus_event_point = 0;
  int total_add_point = 0;
  int before_event_point = 0;
  std::string current_coop_file_name;
  Array<Shared<RepeatRewardVO>> repeat_rewards;
  RECORD_FIELDS(event_master_code, gain_play_event_point, event_score_bonus_rate, gain_score_bonus_event_point,
                card_bonus_rate, gain_card_bonus_event_point, total_add_point, before_event_point,
                current_coop_file_name, repeat_rewards)
};

struct EventRecoverVO {
  int recover_ap = 0;
  int rest_action_point_recovery_seconds = 0;
  int current_action_point = 0;
  RECORD_FIELDS(recover_ap, rest_action_point_recovery_seconds, current_action_point)
};

struct EventUsePointVO {
  Shared<EventCharactertListVO> character;
  int usable_point = 0;
  // Rewards are grouped twice: an entry stands for one character_rank and holds its own list. A
  // gain of two ranks can thus arrive as two entries, and both levels have to be walked to collect
  // everything.
  Array<Shared<EventCharactersRankupRewardVO>> event_character_rank_up_rewards;
  RECORD_FIELDS(character, usable_point, event_character_rank_up_rewards)
};

struct EventCharactertListArrayVO {
  Array<Shared<EventCharactertListVO>> characters;
  RECORD_FIELDS(characters)
};

struct EventCharactertListVO {
  int rank = 0;
  int rank_exp = 0;
  int rank_cap = 0;
  std::string character_master_code;
  RECORD_FIELDS(rank, rank_exp, rank_cap, character_master_code)
};

struct EventCharacterListWithExchangeRewardArrayVO {
  Array<Shared<EventCharacterListWithExchangeRewardVO>> characters;
  RECORD_FIELDS(characters)
};

// Must stay below EventCharactertListVO, whose members it extends with one code. Its array wrapper
// can come earlier because it only holds Shared elements.
struct EventCharacterListWithExchangeRewardVO : EventCharactertListVO {
  std::string event_exchange_reward_master_code;
  DERIVED_RECORD_FIELDS(EventCharactertListVO, event_exchange_reward_master_code)
};

struct EventCharactersRankupRewardVO {
  int character_rank = 0;
  Array<Shared<RewardVO>> rewards;
  RECORD_FIELDS(character_rank, rewards)
};

struct EventCharacterDetailVO {
  Array<Shared<StoryVO>> story;
  // Plain strings, while story beside it holds objects. The two lists can't be walked by the same
  // code.
  Array<std::string> reserve_story;
  RECORD_FIELDS(story, reserve_story)
};

struct CharacterRankEventVO {
  std::string event_master_code;
  int before_event_point = 0;
  int drop_quantity = 0;
  // A float next to integer quantities. A product stored in an int loses its fraction: 5 times 1.5
  // is 7.5 and would be kept as 7.
  float bonus_value = 0;
  int add_quantity = 0;
  Array<Shared<RepeatRewardVO>> repeat_rewards;
  RECORD_FIELDS(event_master_code, before_event_point, drop_quantity, bonus_value, add_quantity, repeat_rewards)
};

struct CountdownEventInfoVO {
  std::string event_master_code;
  int is_initial_action = 0;
  RECORD_FIELDS(event_master_code, is_initial_action)
};

}  // namespace tunora
