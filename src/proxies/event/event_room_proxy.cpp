#include "proxies/event/event_room_proxy.h"

#include "foundation/utils/utils.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_shop_dto.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"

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

void EventRoomProxy::RequestExchangeRewardInfo(Action<Shared<ExchangeRewardDTO>> callback) {
  const auto request =
      CreatePostRequest().AddPayload("event_exchange_reward_master_code", m_RoomCharacter->ExchangeRewardMasterCode());
  RequestJson<ExchangeRewardVO>("/api/event_rooms/exchange_reward_info", request,
                                [=, this](Shared<ExchangeRewardVO> vo) {
                                  Utils::Call(callback, MakeShared<ExchangeRewardDTO>(vo, MasterFinder()));
                                });
}

}  // namespace tunora
