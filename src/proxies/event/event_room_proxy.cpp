#include "proxies/event/event_room_proxy.h"

#include "foundation/utils/utils.h"

namespace tunora {

void EventRoomProxy::RequestCountdownEventInfo(Action<> callback) {
  RequestJson<CountdownEventInfoVO>("/api/event_rooms/countdown_event_info",
                                    [=, this](Shared<CountdownEventInfoVO> vo) {
                                      m_isInitialAction = vo && vo->is_initial_action == 1;
                                      m_eventMasterCode = m_isInitialAction ? vo->event_master_code : "";
                                      Utils::Call(callback);
                                    });
}

void EventRoomProxy::SendFinishEvent(Action<> success) {
  const auto request = CreatePostRequest().AddPayload("event_master_code", m_eventMasterCode);
  RequestJson("/api/event_rooms/finish_initial_event", request, std::move(success));
}

}  // namespace tunora
