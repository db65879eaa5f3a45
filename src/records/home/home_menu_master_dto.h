#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// An extra button that the home menu shows for a time.
class HomeMenuMasterDTO : public MasterDTO<HomeMenuMasterVO> {
 public:
  enum class HOME_ICON_TYPE { NONE = -1, PARADE };

  static constexpr char Parade[] = "parade";

  bool InPeriod(int64_t now) const { return m_vo->start_at <= now && now <= m_vo->end_at; }
  HOME_ICON_TYPE HomeIconType() const { return m_vo->name == Parade ? HOME_ICON_TYPE::PARADE : HOME_ICON_TYPE::NONE; }
};

}  // namespace tunora
