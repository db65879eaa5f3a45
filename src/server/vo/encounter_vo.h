#pragma once

#include "engine/core/record.h"

// Encounters and series.

namespace tunora {

struct BonusRewardVO;
struct CardVO;
struct CharacterVO;
struct CharactersRankupRewardsVO;
struct DeckVO;
struct EventRewardVO;
struct GainCardPointVO;
struct GainCharacterPointVO;
struct GainUserPointVO;
struct LuckUpRateVO;
struct MusicBoostVO;
struct MusicResultVO;
struct NewRecordVO;
struct PutDeckVO;
struct ScoreBoardVO;
struct TapResultVO;
struct UserParamVO;
struct UserRankupRewardVO;

struct EncounterCharacterVO;
struct EncounterEndPointVO;
struct EncounterHistoryVO;
struct FinishSeriesResultVO;
struct SeriesMusicDetailVO;
struct SeriesMusicProfileVO;
struct SeriesStatusVO;

struct EncounterVO {
  std::string event_master_code;
  int total_encounter_count = 0;
  int64_t last_encountered_at = 0;
  Shared<EncounterCharacterVO> current_event_encount_character;
  RECORD_FIELDS(event_master_code, total_encounter_count, last_encountered_at, current_event_encount_character)
};

struct EncounterCharacterVO {
  std::string event_master_code;
  std::string event_encounter_master_code;
  std::string character_master_code;
  std::string costume_master_code;
  int status = 0;
  int rarity = 0;
  int level = 0;
  int is_awake_illust = 0;
  int bonus_type = 0;
  int training_count = 0;
  int point = 0;
  int add_event_point = 0;
  int64_t end_limit_at = 0;
  int64_t end_at = 0;
  bool is_clear = false;
  std::string character_group_master_code;
  RECORD_FIELDS(event_master_code, event_encounter_master_code, character_master_code, costume_master_code, status,
                rarity, level, is_awake_illust, bonus_type, training_count, point, add_event_point, end_limit_at,
                end_at, is_clear, character_group_master_code)
};

struct EncounterResultVO {
  int encounting_status = 0;
  Shared<EncounterVO> encounter_info;
  Shared<EncounterEndPointVO> encounter_end_point;
  RECORD_FIELDS(encounting_status, encounter_info, encounter_end_point)
};

struct EncounterEndPointVO {
  int gain_play_event_point = 0;
  int card_bonus_rate = 0;
  int point_rank_bonus_rate = 0;
  int rarity_bonus_rate = 0;
  int total_add_point = 0;
  RECORD_FIELDS(gain_play_event_point, card_bonus_rate, point_rank_bonus_rate, rarity_bonus_rate, total_add_point)
};

struct EncounterHistoriesVO {
  Array<Shared<EncounterHistoryVO>> histories;
  RECORD_FIELDS(histories)
};

struct EncounterHistoryVO {
  std::string character_master_code;
  int status = 0;
  int rarity = 0;
  int level = 0;
  int point = 0;
  int add_event_point = 0;
  RECORD_FIELDS(character_master_code, status, rarity, level, point, add_event_point)
};

struct SeriesVO {
  Shared<SeriesStatusVO> play_info;
  Array<Shared<DeckVO>> decks;
  Shared<SeriesMusicProfileVO> special_match_music_info;
  int required_action_point = 0;
  Array<Shared<MusicBoostVO>> ap_boost;
  std::string ap_boost_master_code;
  RECORD_FIELDS(play_info, decks, special_match_music_info, required_action_point, ap_boost, ap_boost_master_code)
};

struct SeriesStatusVO {
  int play_status = 0;
  int play_index = 0;
  Array<Shared<SeriesMusicDetailVO>> play_music_details;
  int resource_boost_quantity = 0;
  int now_score = 0;
  int now_combo = 0;
  int lower_level = 0;
  int upper_level = 0;
  RECORD_FIELDS(play_status, play_index, play_music_details, resource_boost_quantity, now_score, now_combo, lower_level,
                upper_level)
};

struct SeriesMusicDetailVO {
  int play_index = 0;
  std::string music_master_code;
  RECORD_FIELDS(play_index, music_master_code)
};

struct SeriesMusicProfileVO {
  std::string music_profile_master_code;
  std::string music_master_code;
  std::string enemy_character_group_member_master_code;
  RECORD_FIELDS(music_profile_master_code, music_master_code, enemy_character_group_member_master_code)
};

struct SeriesChoiceMusicVO {
  Array<Shared<SeriesMusicProfileVO>> music_profiles;
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  Shared<UserParamVO> user;
  RECORD_FIELDS(music_profiles, current_action_point, rest_action_point_recovery_seconds, user)
};

struct SeriesRhythmEndVO {
  Shared<UserParamVO> user;
  int play_status = 0;
  int next_play_index = 0;
  Shared<MusicResultVO> music_results;
  Shared<FinishSeriesResultVO> finish_series_results;
  RECORD_FIELDS(user, play_status, next_play_index, music_results, finish_series_results)
};

struct FinishSeriesResultVO {
  Shared<GainUserPointVO> gain_user_point;
  Shared<GainCardPointVO> gain_card_point;
  Array<Shared<CardVO>> cards;
  Shared<GainCharacterPointVO> gain_character_point;
  Array<Shared<CharacterVO>> characters;
  Shared<EventRewardVO> point_event;
  Array<Shared<BonusRewardVO>> rewards;
  Shared<ScoreBoardVO> score_board;
  int high_score = 0;
  Shared<TapResultVO> tap_result;
  Shared<NewRecordVO> new_record;
  int total_clear_count = 0;
  float room_up_rate = 0;
  Shared<LuckUpRateVO> luck_up_rate;
  Shared<UserRankupRewardVO> user_rank_up_reward;
  Array<Shared<CharactersRankupRewardsVO>> characters_rank_up_reward;
  Array<Shared<CharactersRankupRewardsVO>> situation_reward;
  RECORD_FIELDS(gain_user_point, gain_card_point, cards, gain_character_point, characters, point_event, rewards,
                score_board, high_score, tap_result, new_record, total_clear_count, room_up_rate, luck_up_rate,
                user_rank_up_reward, characters_rank_up_reward, situation_reward)
};

struct PutSeriesDecksVO {
  std::string event_master_code;
  Array<Shared<PutDeckVO>> decks;
  RECORD_FIELDS(event_master_code, decks)
};

}  // namespace tunora
