#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

/// One level of any card. Its code is the level's number.
class CardLevelMasterDTO : public MasterDTO<CardLevelMasterVO> {
 public:
  int Level() const { return m_vo->level; }
  /// The experience at which the level is reached.
  int TotalExp() const { return m_vo->total_exp; }
  int NextExp() const { return m_vo->next_exp; }
};

}  // namespace tunora
