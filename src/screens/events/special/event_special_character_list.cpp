#include "screens/events/special/event_special_character_list.h"

#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "screens/events/special/event_special_character_list_manager.h"

namespace tunora {

DESCRIBE(EventSpecialCharacterList) {}

Task EventSpecialCharacterList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  const Shared<EventMasterDTO> event = events.EventMasterData();
  const Shared<EventSpecialDTO> record = events.EventSpecialData();
  if (!event || !record) {
    // Only the event's top page comes here, with both loaded.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  SetBgmCode(event->BgmName());
  const auto entries = co_await events.RequestEventCharacterList(event->Code());
  if (!entries) co_return;  // the root has told the player and leads away

  co_await RequestPreload(CharacterListPacks(*event, *record, *entries));
  m_Page = co_await RequestChangePage<EventSpecialCharacterListManager>(PrefabName, false);
  if (m_Page) m_Page->SetData(*entries, record);
}

void EventSpecialCharacterList::OnStart() {
  Super::OnStart();
  if (!m_Page) return;  // on the way home
  ShowBg();
  Header()->SetLayoutPatternC(LocalizationManager::GetText("common/character_selection"), true,
                              Bind(this, &EventSpecialCharacterList::OnBack), [] {});
  UpdateHeader();
  m_Page->InPage();
  AddViewEventHandler(EventSpecialCharacterListManager::GOTO_CHARACTER_DETAIL, &Self::OnGotoCharacterDetail);
}

void EventSpecialCharacterList::OnBack() {
  FadeOut(Bind(this, [this] { ReturnScene(false); }));
}

void EventSpecialCharacterList::OnGotoCharacterDetail(const Shared<EventCharacterListDTO>& entry) {
  PlaySe(SE::COM_OK);
  GetProxy<EventProxy>().SelectCharacter = entry;
  Header()->OnOutAnimation(Bind(this, [this] { CallScene(SceneName::EventSpecialCharacterDetail, false); }));
  m_Page->OutPage();
}

}  // namespace tunora
