#pragma once

#include "server/master/master_dto.h"
#include "server/vo/system_master_vo.h"

namespace tunora {

/// The place of a pop-up or a gacha ribbon in the home screen's order.
class PriorityMasterDTO : public MasterDTO<PriorityMasterVO> {
 public:
  enum class Type { HOME_POPUP = 1, HOME_GACHA };
  enum class TargetKind {
    UNDEFINED,
    HOME_POPUP_NOTICE,
    HOME_POPUP_EVENT_INFO,
    HOME_POPUP_ONETIME_LOGIN_BONUS,
    HOME_GACHA_FREE_ONCE_A_DAY,
    HOME_GACHA_FREE_10_CHAIN,
    HOME_GACHA_FREE_MORNING,
    HOME_GACHA_COMEBACK,
  };

  Type PriorityType() const { return ToEnum<Type>(m_vo->priority_type); }
  int Kind() const { return m_vo->kind; }
  int OrderIndex() const { return m_vo->order_index; }
  const std::string& FileName() const { return m_vo->file_name; }
  TargetKind Target() const;
};

}  // namespace tunora
