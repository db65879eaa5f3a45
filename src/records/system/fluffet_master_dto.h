#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// A loading picture that is shown for a limited period.
class FluffetMasterDTO : public MasterDTO<FluffetMasterVO> {
 public:
  const std::string& FileName() const { return m_vo->file_name; }

  /// The period's end does not count.
  bool CheckePeriod(int64_t serverTime) const {
    return m_vo->period_start_at <= serverTime && (serverTime < m_vo->period_end_at || m_vo->period_end_at == 0);
  }
};

}  // namespace tunora
