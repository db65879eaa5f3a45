#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// A picture with a tip, for the loading view.
class TipsMasterDTO : public MasterDTO<TipsMasterVO> {
 public:
  int64_t ReleaseStartAt() const override { return m_vo->period_start_at; }
  int64_t ReleaseEndAt() const override { return m_vo->period_end_at; }

  std::string FileName() const { return "contents/tips/" + m_vo->file_name + ".png"; }
  /// The lowest rank of the players who are shown it.
  int Rank() const { return m_vo->rank; }
  int Weight() const { return m_vo->weight; }
};

}  // namespace tunora
