/*
 * Preparation keeps the event room proxy's answer in m_IsInitialAction, and once loading has ended
 * that flag picks the scene to change to; it stays false when the request fails.
 */
#include "screens/events/valentine/event_valentine_room_check.h"

#include "proxies/event/event_room_proxy.h"

namespace tunora {

DESCRIBE(EventValentineRoomCheck) {}

Task EventValentineRoomCheck::Prepare() {
  co_await Super::Prepare();
  auto& room = GetProxy<EventRoomProxy>();
  // Without an answer the chain goes on to Home.
  if (co_await room.RequestCountdownEventInfo()) m_IsInitialAction = room.IsInitialAction();
}

void EventValentineRoomCheck::SceneIn() { StartTask(Forward()); }

Task EventValentineRoomCheck::Forward() {
  co_await Until{[] { return !IsLoading(); }};
  ChangeScene(m_IsInitialAction ? SceneName::EventValentineRoomCharacterSelect : SceneName::TransitionToHome, false);
}

}  // namespace tunora
