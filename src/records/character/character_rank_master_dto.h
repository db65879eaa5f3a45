#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

/// One rank of any character. Its code is the rank's number.
class CharacterRankMasterDTO : public MasterDTO<CharacterRankMasterVO> {
 public:
  int Rank() const { return m_vo->rank; }
  /// The experience at which the rank is reached.
  int TotalExp() const { return m_vo->total_exp; }
  /// 0 at the last rank.
  int NextExp() const { return m_vo->next_exp; }
};

/// What a character gives on reaching a rank.
class CharacterRankRewardMasterDTO : public MasterDTO<CharacterRankRewardMasterVO> {
 public:
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  int Rank() const { return m_vo->rank; }
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
};

}  // namespace tunora
