/*
 * Covers a play from start to finish. RhythmStartVO gives the action points and balances at the
 * start, the log records describe taps and skill events during the song, and RhythmEndVO gathers
 * the gains, records and rewards afterwards. Log times are whole numbers, and the helper methods
 * turn them into seconds. Two specialised results extend MusicalResultVO, so the common score
 * fields are declared once.
 */
#pragma once

#include "engine/core/record.h"

// The start, logs and result of a play.

namespace tunora {

// Named here but not defined in this header. A source that reads their members includes the
// defining headers as well: ScoreBoardVO and LuckUpRateVO come from the music header,
// ReceivedMissionVO from the mission header.
struct BonusRewardVO;
struct CardVO;
struct CharacterRankEventVO;
struct CharacterVO;
struct CharactersRankupRewardsVO;
struct EncounterResultVO;
struct EventRewardVO;
struct GainCardPointVO;
struct GainCharacterPointVO;
struct GainUserPointVO;
struct GameSettingVO;
struct HashLogVO;
struct LuckUpRateVO;
struct ReceivedMissionVO;
struct ScoreBoardVO;
struct UserParamVO;
struct UserRankupRewardVO;

// These are defined below, after the records that refer to them.
struct MusicalDetailVO;
struct MusicalSkillEventVO;
struct NewRecordVO;
struct SkillTimeVO;
struct SkillTimetableVO;
struct TapLogVO;

struct RhythmStartVO {
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  std::string aes_key;
  std::string aes_iv;
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  int monthly_billing = 0;
  RECORD_FIELDS(current_action_point, rest_action_point_recovery_seconds, aes_key, aes_iv, free_pulse_gem,
                paid_pulse_gem, monthly_billing)
};

// Bundles the per-tap entries with one summary and the settings of the play. Nothing here compares
// the summary with the entries, so whoever fills the record keeps them in agreement.
struct MusicalLogVO {
  Array<Shared<TapLogVO>> taplog;
  Array<Shared<HashLogVO>> hashlog;
  Shared<MusicalDetailVO> detail;
  Shared<GameSettingVO> game_setting;
  Array<Shared<MusicalSkillEventVO>> skill_events;
  RECORD_FIELDS(taplog, hashlog, detail, game_setting, skill_events)
};

struct TapLogVO {
  // In milliseconds. TimeSeconds converts to float before dividing, so 1500 gives 1.5, where
  // integer division would give 1. A float holds whole numbers exactly only up to 16,777,216,
  // about 4.7 hours in this unit, and larger times may be rounded.
  int64_t time = 0;
  int eval = 0;
  int id = 0;
  int track = 0;
  int score = 0;
  int tension = 0;
  int combo = 0;
  int special = 0;
  float encounterScore = 0;
  int encounterCombo = 0;
  RECORD_FIELDS(time, eval, id, track, score, tension, combo, special, encounterScore, encounterCombo)

  float TimeSeconds() const { return static_cast<float>(time) / 1000; }
};

struct MusicalDetailVO {
  int total_value = 0;
  int total_time = 0;
  int total_notes = 0;
  int total_tension = 0;
  int difficulty_level = 0;
  RECORD_FIELDS(total_value, total_time, total_notes, total_tension, difficulty_level)
};

struct MusicalSkillEventVO {
  std::string skill_master_code;
  int count = 0;
  RECORD_FIELDS(skill_master_code, count)
};

// Wraps a list of timetables, each of which wraps a list of times, so reaching one time takes two
// indexes: the timetable first, then the entry in it.
struct SkillTimetablesVO {
  Array<Shared<SkillTimetableVO>> tts;
  RECORD_FIELDS(tts)
};

struct SkillTimetableVO {
  Array<Shared<SkillTimeVO>> tt;
  RECORD_FIELDS(tt)
};

struct SkillTimeVO {
  // StartTime divides this by 1000 as a float, so a stored 2250 becomes 2.25.
  int64_t t = 0;
  RECORD_FIELDS(t)

  float StartTime() const { return static_cast<float>(t) / 1000; }
};

struct MusicalResultVO {
  int total_score = 0;
  int max_combo = 0;
  int tension = 0;
  // Plain text, unlike the structured MusicalLogVO; the record does not fix its format.
  std::string log;
  RECORD_FIELDS(total_score, max_combo, tension, log)
};

struct MusicalEncounterResultVO : MusicalResultVO {
  int event_encounter_point = 0;
  int event_assumed_encounter_point = 0;
  // Lists only the two added members after the base record, which keeps its own four.
  DERIVED_RECORD_FIELDS(MusicalResultVO, event_encounter_point, event_assumed_encounter_point)
};

struct MusicalSeriesResultVO : MusicalResultVO {
  int now_combo = 0;
  // Ints whose order and length are not fixed by the record.
  Array<int> musical_evaluation;
  DERIVED_RECORD_FIELDS(MusicalResultVO, now_combo, musical_evaluation)
};

// Keeps five separate counters and no total. The number of judged taps is their sum: 100, 20, 5, 1
// and 0 make 126.
struct TapResultVO {
  int perfect_count = 0;
  int great_count = 0;
  int good_count = 0;
  int bud_count = 0;
  int miss_count = 0;
  RECORD_FIELDS(perfect_count, great_count, good_count, bud_count, miss_count)
};

// Pairs what was gained with the state that goes with it: gain_user_point beside user,
// gain_card_point beside cards, gain_character_point beside characters. The parts are separate
// Shared records, and nothing here keeps a gain and its state consistent.
struct RhythmEndVO {
  std::string music_master_code;
  int score_rank = 0;
  Shared<GainUserPointVO> gain_user_point;
  Shared<UserParamVO> user;
  Shared<GainCardPointVO> gain_card_point;
  Array<Shared<CardVO>> cards;
  Shared<GainCharacterPointVO> gain_character_point;
  Array<Shared<CharacterVO>> characters;
  Shared<EventRewardVO> point_event;
  Array<Shared<BonusRewardVO>> rewards;
  Shared<UserRankupRewardVO> user_rank_up_reward;
  Shared<ScoreBoardVO> score_board;
  // A bare score, whereas new_record holds both a score and a combo and score_board adds a play
  // count.
  int high_score = 0;
  Shared<NewRecordVO> new_record;
  int total_clear_count = 0;
  Shared<LuckUpRateVO> luck_up_rate;
  float room_up_rate = 0;
  // Both lists hold the same element type, so only the list tells a rank-up reward from a
  // situation reward.
  Array<Shared<CharactersRankupRewardsVO>> characters_rank_up_reward;
  Array<Shared<CharactersRankupRewardsVO>> situation_reward;
  Shared<CharacterRankEventVO> character_rank_event;
  Shared<EncounterResultVO> event_encounter_result;
  Shared<ReceivedMissionVO> received_missions;
  Array<std::string> acquired_item_codes;
  RECORD_FIELDS(music_master_code, score_rank, gain_user_point, user, gain_card_point, cards, gain_character_point,
                characters, point_event, rewards, user_rank_up_reward, score_board, high_score, new_record,
                total_clear_count, luck_up_rate, room_up_rate, characters_rank_up_reward, situation_reward,
                character_rank_event, event_encounter_result, received_missions, acquired_item_codes)
};

// A short form of the result that keeps score and combo ranks apart, so a play can rate
// differently on the two.
struct MusicResultVO {
  std::string music_master_code;
  int score_rank = 0;
  int combo_rank = 0;
  RECORD_FIELDS(music_master_code, score_rank, combo_rank)
};

struct NewRecordVO {
  int score = 0;
  int combo = 0;
  RECORD_FIELDS(score, combo)
};

}  // namespace tunora
