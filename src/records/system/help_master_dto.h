#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// A link to a help page. The finder lists it whatever its window: ask IsActive.
class HelpMasterDTO : public MasterDTO<HelpMasterVO> {
 public:
  int64_t ReleaseStartAt() const override { return 0; }
  int64_t ReleaseEndAt() const override { return 0; }

  const std::string& Title() const { return m_vo->title; }
  int URLType() const { return m_vo->base_url_type; }
  const std::string& LinkPath() const { return m_vo->link_path_android; }

  /// The window's end does not count.
  bool IsActive(int64_t serverTime) const {
    return m_vo->release_start_at <= serverTime && (serverTime < m_vo->release_end_at || m_vo->release_end_at == 0);
  }
};

}  // namespace tunora
