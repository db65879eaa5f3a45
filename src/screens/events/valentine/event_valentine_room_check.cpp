#include "screens/events/valentine/event_valentine_room_check.h"

#include "foundation/async/until_called.h"
#include "proxies/event/event_room_proxy.h"

namespace tunora {

DESCRIBE(EventValentineRoomCheck) {}

Task EventValentineRoomCheck::Prepare() {
  co_await Super::Prepare();
  auto& room = GetProxy<EventRoomProxy>();
  co_await UntilCalled([&](auto done) { room.RequestCountdownEventInfo(done); });
  m_IsInitialAction = room.IsInitialAction();
}

void EventValentineRoomCheck::SceneIn() { StartTask(Forward()); }

Task EventValentineRoomCheck::Forward() {
  co_await Until{[] { return !IsLoading(); }};
  ChangeScene(m_IsInitialAction ? SceneName::EventValentineRoomCharacterSelect : SceneName::TransitionToHome, false);
}

}  // namespace tunora
