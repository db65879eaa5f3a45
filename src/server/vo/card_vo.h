#pragma once

#include "engine/core/record.h"

// Cards, skills and training.

namespace tunora {

struct CharacterVO;
struct ItemVO;
struct PulseGemUpdatedVO;
struct RewardVO;
struct UserParamVO;

struct CardNodeRewardVO;
struct RankDetailVO;
struct SkillVO;

struct CardVO {
  int64_t id = 0;
  int64_t character_id = 0;
  std::string card_master_code;
  int level = 0;
  int level_exp = 0;
  int luck = 0;
  int professional_point = 0;
  int parameter_a = 0;
  int parameter_b = 0;
  int parameter_c = 0;
  int tension = 0;
  int limit_break = 0;
  int is_lock = 0;
  int is_awake = 0;
  int is_awake_illust = 0;
  int is_album = 0;
  int acquired_at = 0;
  int is_new = 0;
  int skill_level = 0;
  std::string skill_master_code;
  std::string default_deck_costume_master_code;
  int card_node_open_rate = 0;
  int parameter_a_gain = 0;
  int parameter_b_gain = 0;
  int parameter_c_gain = 0;
  RECORD_FIELDS(id, character_id, card_master_code, level, level_exp, luck, professional_point, parameter_a,
                parameter_b, parameter_c, tension, limit_break, is_lock, is_awake, is_awake_illust, is_album,
                acquired_at, is_new, skill_level, skill_master_code, default_deck_costume_master_code,
                card_node_open_rate, parameter_a_gain, parameter_b_gain, parameter_c_gain)
};

struct CardLevelUpVO {
  Shared<CardVO> card;
  Shared<UserParamVO> user;
  RECORD_FIELDS(card, user)
};

struct SkillLevelUpVO {
  int success = 0;
  Shared<CardVO> card;
  Shared<UserParamVO> user;
  RECORD_FIELDS(success, card, user)
};

struct CardProfesslonalLvUpVO {
  Shared<CardVO> card;
  Array<Shared<ItemVO>> items;
  RECORD_FIELDS(card, items)
};

struct IsAwakeIllustCardVO {
  Shared<CardVO> card;
  RECORD_FIELDS(card)
};

struct CardNodesVO {
  Array<int> release_indexes;
  int last_release_index = 0;
  int limit_break = 0;
  Array<Shared<CardNodeRewardVO>> card_node_rewards;
  RECORD_FIELDS(release_indexes, last_release_index, limit_break, card_node_rewards)
};

struct CardNodeVO {
  int node_index = 0;
  RECORD_FIELDS(node_index)
};

struct CardNodeRewardVO {
  std::string card_node_master_code;
  int reward_received_count = 0;
  int node_index = 0;
  RECORD_FIELDS(card_node_master_code, reward_received_count, node_index)
};

struct CardNodeOpenVO {
  Shared<CardVO> card;
  Shared<CharacterVO> character;
  Shared<RewardVO> reward;
  Shared<PulseGemUpdatedVO> pulse_gem;
  Array<Shared<CardNodeRewardVO>> card_node_rewards;
  RECORD_FIELDS(card, character, reward, pulse_gem, card_node_rewards)
};

struct ReceiveAadditionalVO : CardNodeRewardVO {
  Shared<PulseGemUpdatedVO> pulse_gem;
  DERIVED_RECORD_FIELDS(CardNodeRewardVO, pulse_gem)
};

struct GainCardPointVO {
  int exp = 0;
  int professional_point = 0;
  RECORD_FIELDS(exp, professional_point)
};

struct RankDetailsVO {
  Array<Shared<RankDetailVO>> rank_gain_info;
  RECORD_FIELDS(rank_gain_info)
};

struct RankDetailVO {
  std::string card_master_code;
  int current_gain = 0;
  int max_gain = 0;
  int is_awake = 0;
  RECORD_FIELDS(card_master_code, current_gain, max_gain, is_awake)
};

struct SceneCardVO {
  int id = 0;
  int user_id = 0;
  std::string card_master_code;
  int level = 0;
  int exp = 0;
  int limit_break = 0;
  int trust_point = 0;
  int speed_gain = 0;
  int power_gain = 0;
  int stamina_gain = 0;
  int mental_gain = 0;
  int technic_gain = 0;
  Shared<SkillVO> skill;
  RECORD_FIELDS(id, user_id, card_master_code, level, exp, limit_break, trust_point, speed_gain, power_gain,
                stamina_gain, mental_gain, technic_gain, skill)
};

struct SkillVO {
  int id = 0;
  std::string name;
  int category = 0;
  std::string description;
  RECORD_FIELDS(id, name, category, description)
};

}  // namespace tunora
