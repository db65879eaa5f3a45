#pragma once

#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

/// The answer to a co-op event's daily refill of action points.
class EventRecoverDTO {
 public:
  explicit EventRecoverDTO(Shared<EventRecoverVO> vo) : m_vo(std::move(vo)) {}

  bool IsRecoverAP() const { return m_vo->recover_ap == 1; }
  int RestActionPointRecoverySeconds() const { return m_vo->rest_action_point_recovery_seconds; }
  int RecoveredCurrentAP() const { return m_vo->current_action_point; }

 private:
  Shared<EventRecoverVO> m_vo;
};

}  // namespace tunora
