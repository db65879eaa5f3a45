#pragma once

#include "engine/core/record.h"

// Characters, costumes and background pictures.

namespace tunora {

struct RewardVO;

struct CharacterCostumeCollectionVO;
struct CharacterListVO;
struct CharacterRankUpItemVO;
struct CharactersRankupRewardVO;

struct CharacterVO {
  int64_t id = 0;
  std::string character_master_code;
  int rank = 0;
  int rank_exp = 0;
  int rank_cap = 0;
  int rank_cap_gain = 0;
  std::string costume_master_code;
  int acquired_at = 0;
  int is_new = 0;
  Array<Shared<CharacterCostumeCollectionVO>> costume_collection;
  RECORD_FIELDS(id, character_master_code, rank, rank_exp, rank_cap, rank_cap_gain, costume_master_code, acquired_at,
                is_new, costume_collection)
};

struct CharacterListArrayVO {
  Array<Shared<CharacterListVO>> characters;
  RECORD_FIELDS(characters)
};

struct CharacterListVO {
  int id = 0;
  int user_id = 0;
  int rank = 0;
  std::string character_master_code;
  std::string school_master_code;
  RECORD_FIELDS(id, user_id, rank, character_master_code, school_master_code)
};

struct CharacterCostumeCollectionsVO {
  Array<Shared<CharacterCostumeCollectionVO>> costume;
  RECORD_FIELDS(costume)
};

struct CharacterCostumeCollectionVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

struct CharacterRankUpVO {
  int64_t character_id = 0;
  Array<Shared<CharacterRankUpItemVO>> use_items;
  RECORD_FIELDS(character_id, use_items)
};

struct CharacterRankUpItemVO {
  std::string code;
  int quantity = 0;
  RECORD_FIELDS(code, quantity)
};

struct CharacterRankUpRewardsVO {
  Shared<CharacterVO> character;
  Array<std::string> voice_master_code;
  Array<Shared<CharactersRankupRewardVO>> characters_rank_up_reward;
  Array<Shared<CharactersRankupRewardVO>> situation_reward;
  RECORD_FIELDS(character, voice_master_code, characters_rank_up_reward, situation_reward)
};

struct CharactersRankupRewardsVO {
  std::string character_master_code;
  Array<Shared<CharactersRankupRewardVO>> character_rank_up_reward_list;
  RECORD_FIELDS(character_master_code, character_rank_up_reward_list)
};

struct CharactersRankupRewardVO {
  int character_rank = 0;
  Array<Shared<RewardVO>> rewards;
  RECORD_FIELDS(character_rank, rewards)
};

struct GainCharacterPointVO {
  int character_rank_exp = 0;
  RECORD_FIELDS(character_rank_exp)
};

struct CostumeListVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

struct BgImageVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

}  // namespace tunora
