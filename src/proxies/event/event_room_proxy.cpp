/*
 * Asks the server whether the visit at login is due and keeps the event code from that answer,
 * which SendFinishEvent later sends back, so RequestCountdownEventInfo has to be answered first.
 */
#include "proxies/event/event_room_proxy.h"

#include "records/event/event_character_dto.h"
#include "records/event/event_shop_dto.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {

Answer<> EventRoomProxy::RequestCountdownEventInfo() {
  Answer<> answer;
  RequestJson<CountdownEventInfoVO>("/api/event_rooms/countdown_event_info",
                                    [this, give = answer.Setter()](Shared<CountdownEventInfoVO> vo) {
                                      // A null answer counts as not due, and so does a flag other
                                      // than 1. The next line relies on this one: the flag is true
                                      // only when vo is present, and otherwise a code from an
                                      // earlier answer is cleared.
                                      m_isInitialAction = vo && vo->is_initial_action == 1;
                                      m_eventMasterCode = m_isInitialAction ? vo->event_master_code : "";
                                      give();
                                    });
  return answer;
}

Answer<> EventRoomProxy::SendFinishEvent() {
  Answer<> answer;
  const auto request = CreatePostRequest().AddPayload("event_master_code", m_eventMasterCode);
  RequestJson("/api/event_rooms/finish_initial_event", request, answer.Setter());
  return answer;
}

Answer<Shared<ExchangeRewardDTO>> EventRoomProxy::RequestExchangeRewardInfo() {
  Answer<Shared<ExchangeRewardDTO>> answer;
  // The code is read now, so a later SetRoomCharacter does not change this request.
  const auto request =
      CreatePostRequest().AddPayload("event_exchange_reward_master_code", m_RoomCharacter->ExchangeRewardMasterCode());
  RequestJson<ExchangeRewardVO>("/api/event_rooms/exchange_reward_info", request,
                                [this, give = answer.Setter()](Shared<ExchangeRewardVO> vo) {
                                  give(MakeShared<ExchangeRewardDTO>(vo, MasterFinder()));
                                });
  return answer;
}

}  // namespace tunora
