#pragma once

#include "server/vo/user_vo.h"

namespace tunora {

/// What the login says about events.
class EventInfoDTO {
 public:
  explicit EventInfoDTO(Shared<EventInfoVO> vo) : m_vo(std::move(vo)) {}

  /// Whether the player is to be taken to the event's top screen.
  bool ForceEventTop() const { return m_vo->force_event_top == 1; }
  void SetForceEventTop(bool value) { m_vo->force_event_top = value ? 1 : 0; }

 private:
  Shared<EventInfoVO> m_vo;
};

}  // namespace tunora
