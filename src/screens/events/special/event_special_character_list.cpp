/*
 * Fetches the event's characters, shows them in the list prefab and turns a choice made there into
 * a move to the detail scene, with the chosen entry handed over through EventProxy.
 */
#include "screens/events/special/event_special_character_list.h"

#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "screens/events/special/event_special_character_list_manager.h"

namespace tunora {

DESCRIBE(EventSpecialCharacterList) {}

Task EventSpecialCharacterList::Prepare() {
  // Lives until the coroutine ends, so it spans both waits and is released on the early returns
  // too.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  if (!TakeEvent(events.EventSpecialData())) co_return;
  const auto entries = co_await events.RequestEventCharacterList(m_event->Code());
  if (!entries) co_return;  // the root has told the player and leads away
  co_await ShowList(PrefabName, false, *entries);
}

void EventSpecialCharacterList::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EventSpecialCharacterListManager::GOTO_CHARACTER_DETAIL, &Self::OnGotoCharacterDetail);
}

void EventSpecialCharacterList::OnGotoCharacterDetail(const Shared<EventCharacterListDTO>& entry) {
  // Stored before the move, because GoToDetail is given only the scene's name.
  GetProxy<EventProxy>().SelectCharacter = entry;
  GoToDetail(SceneName::EventSpecialCharacterDetail);
}

}  // namespace tunora
