#pragma once

#include "engine/core/record.h"

// Rewards, and the kinds that add a bonus, a mark of novelty, an index or a point to one.

namespace tunora {

struct RewardVO;

struct RewardsVO {
  Array<Shared<RewardVO>> rewards;
  RECORD_FIELDS(rewards)
};

struct RewardVO {
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(gain_category, gain_master_code, gain_quantity)
};

struct BonusRewardVO : RewardVO {
  int bonus_quantity = 0;
  int bonus_type = 0;
  DERIVED_RECORD_FIELDS(RewardVO, bonus_quantity, bonus_type)
};

struct ExchangeRewardVO : RewardVO {
  int is_new = 0;
  DERIVED_RECORD_FIELDS(RewardVO, is_new)
};

struct IndexRewardVO : RewardVO {
  int index = 0;
  DERIVED_RECORD_FIELDS(RewardVO, index)
};

struct RepeatRewardVO : RewardVO {
  int point = 0;
  DERIVED_RECORD_FIELDS(RewardVO, point)
};

}  // namespace tunora
