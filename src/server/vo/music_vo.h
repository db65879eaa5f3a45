/*
 * Carries the song list with the player's records, boosts, banners and missions.
 * MusicProfileArrayVO is the root: it holds profiles, a profile holds its songs, and a song holds
 * scores and counts. Master rows are named by code, so titles and difficulties are not repeated
 * here. The parade list extends the same root, which lets code written for the plain list read it
 * too.
 */
#pragma once

#include "engine/core/record.h"

// Songs, song lists and parades.

namespace tunora {

// Not defined in this header. A source that looks inside these records also needs the headers that
// define them; ItemBoostVO, for one, comes from the item header.
struct AutoTicketVO;
struct BannerVO;
struct ItemBoostVO;
struct WeekdayBonus;

// Defined further down, and declared here because the lists name them first.
struct AppealAnimationVO;
struct MusicAutoModeVO;
struct MusicBoostVO;
struct MusicCategoryVO;
struct MusicEventItemVO;
struct MusicProfileVO;
struct MusicVO;
struct ParadeMissonVO;

struct MusicProfileArrayVO {
  Array<Shared<MusicProfileVO>> music_profiles;
  Array<Shared<BannerVO>> banners;
  Array<Shared<MusicEventItemVO>> medals;
  Shared<MusicAutoModeVO> auto_play;
  // The three boost lists share one element type, so the kind of boost is told by the list an
  // element sits in.
  Array<Shared<MusicBoostVO>> medal_boost;
  Array<Shared<MusicBoostVO>> ap_boost;
  Array<Shared<MusicBoostVO>> item_boost;
  Array<Shared<ItemBoostVO>> boost_items;
  // These codes belong to the record as a whole, while item_master_code inside MusicBoostVO
  // belongs to a single boost.
  std::string medal_boost_master_code;
  std::string ap_boost_master_code;
  std::string item_boost_master_code;
  Array<Shared<WeekdayBonus>> weekday_bonus;
  bool has_ap_recovery_item = false;
  Array<Shared<MusicCategoryVO>> categories;
  // Uses the same element type as the missions list of a profile, but sits beside the profiles,
  // not under one of them.
  Array<Shared<ParadeMissonVO>> total_missions;
  Array<std::string> parade_music_profile_master_codes;
  RECORD_FIELDS(music_profiles, banners, medals, auto_play, medal_boost, ap_boost, item_boost, boost_items,
                medal_boost_master_code, ap_boost_master_code, item_boost_master_code, weekday_bonus,
                has_ap_recovery_item, categories, total_missions, parade_music_profile_master_codes)
};

struct ParadeMusicProfileArrayVO : MusicProfileArrayVO {
  Array<Shared<AppealAnimationVO>> appeal_animations;
  // Names the base record first and then only the member added here. A member added to
  // MusicProfileArrayVO goes into that record's own list, not into this one.
  DERIVED_RECORD_FIELDS(MusicProfileArrayVO, appeal_animations)
};

struct MusicProfileVO {
  std::string music_profile_master_code;
  Array<Shared<MusicVO>> musics;
  Array<Shared<ParadeMissonVO>> missions;
  RECORD_FIELDS(music_profile_master_code, musics, missions)
};

struct MusicVO {
  std::string music_master_code;
  std::string enemy_character_group_member_master_code;
  int best_score = 0;
  int best_combo = 0;
  // These two flags are ints starting at 0, unlike has_ap_recovery_item, which is a bool.
  int is_clear = 0;
  int is_new = 0;
  int total_clear_count = 0;
  RECORD_FIELDS(music_master_code, enemy_character_group_member_master_code, best_score, best_combo, is_clear, is_new,
                total_clear_count)
};

struct MusicCategoryVO {
  int term_type = 0;
  std::string name;
  std::string short_name;
  RECORD_FIELDS(term_type, name, short_name)
};

// Has the same two fields as ItemVO but is a separate type, so a Shared of one does not stand in
// for a Shared of the other.
struct MusicEventItemVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

struct MusicAutoModeVO {
  int is_open = 0;
  int remain_count = 0;
  Shared<AutoTicketVO> ticket;
  RECORD_FIELDS(is_open, remain_count, ticket)
};

struct MusicBoostVO {
  int resource_type = 0;
  int resource_boost_quantity = 0;
  int event_medal_drop_quantity_bonus = 0;
  int event_point_bonus = 0;
  int event_item_drop_quantity_bonus = 0;
  int other_drop_quantity_bonus = 0;
  std::string description1;
  std::string description2;
  int64_t period_end_at = 0;
  int is_period_end_display = 0;
  std::string item_master_code;
  RECORD_FIELDS(resource_type, resource_boost_quantity, event_medal_drop_quantity_bonus, event_point_bonus,
                event_item_drop_quantity_bonus, other_drop_quantity_bonus, description1, description2, period_end_at,
                is_period_end_display, item_master_code)
};

// Code that uses this type has to keep the spelling, since both mission lists above refer to it by
// this name.
struct ParadeMissonVO {
  std::string mission_master_code;
  bool completed = false;
  RECORD_FIELDS(mission_master_code, completed)
};

struct ClearedParadeMusicsVO {
  Array<std::string> cleared_music_profile_codes;
  RECORD_FIELDS(cleared_music_profile_codes)
};

struct AppealAnimationVO {
  std::string code;
  std::string file_name;
  int order_index = 0;
  std::string music_profile_master_code;
  bool has_voice = false;
  RECORD_FIELDS(code, file_name, order_index, music_profile_master_code, has_voice)
};

// Rates are floats, so they can hold fractions, and they start at 0.
struct LuckUpRateVO {
  float user_rank = 0;
  float gold = 0;
  float drop_rate = 0;
  RECORD_FIELDS(user_rank, gold, drop_rate)
};

struct ScoreBoardVO {
  int score = 0;
  int combo = 0;
  int play_count = 0;
  RECORD_FIELDS(score, combo, play_count)
};

}  // namespace tunora
