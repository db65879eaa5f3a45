/*
 * Runs the scene around one character's detail page. Prepare takes the record and the chosen
 * character from EventProxy and builds the page, OnStart adds the ways to the sub pages, and
 * SceneIn renews the record before header and page come in.
 */
#include "screens/events/special/event_special_character_detail.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"

namespace tunora {

DESCRIBE(EventSpecialCharacterDetail) {}

Task EventSpecialCharacterDetail::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  co_await PreparePage(PrefabName, events.EventSpecialData(), events.SelectCharacter, {});
  // Without a page the record or the entry may be null, so neither may be read below.
  if (!m_page) co_return;
  co_await m_page->SetupSync(m_record->EventMasterData(), m_record->EventDetailMaster(), m_entry);
}

void EventSpecialCharacterDetail::OnStart() {
  Super::OnStart();
  AddPageHandlers(EventProxy::EventSubPage::SpecialStory, EventProxy::EventSubPage::SpecialReward);
}

void EventSpecialCharacterDetail::SceneIn() {
  Super::SceneIn();
  if (!m_page) return;  // on the way home
  ShowBg();
  UpdateEventSpecial();
  ShowHeaderThenPage(LocalizationManager::GetText("common/character_detail"), [] {});
}

// Reads the record from the proxy again, as it may have been replaced since Prepare. It needs the
// page, which SceneIn checks first.
void EventSpecialCharacterDetail::UpdateEventSpecial() {
  m_record = GetProxy<EventProxy>().EventSpecialData();
  m_page->UpdateEventRecord(m_record);
}

void EventSpecialCharacterDetail::KeepDetail(Shared<EventCharacterDetailDTO> detail) {
  GetProxy<EventProxy>().SelectCharacterDetail = std::move(detail);
}

}  // namespace tunora
