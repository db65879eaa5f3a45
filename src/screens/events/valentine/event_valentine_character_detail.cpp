/*
 * Ties the valentine detail page to its scene. Prepare loads the page for the character selected
 * in EventValentineProxy, SceneIn refreshes the record and lets the calendar play before header
 * and page appear, and OnPresent leaves for the room. The selected character lives in the proxy,
 * which is how page, scene and room share it.
 */
#include "screens/events/valentine/event_valentine_character_detail.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/header/header_manager.h"
#include "screens/events/valentine/chocolate_making.h"

namespace tunora {

DESCRIBE(EventValentineCharacterDetail) {}

Task EventValentineCharacterDetail::Prepare() {
  // Held in a local, so the loading view covers all the waits below and is let go on either way
  // out.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  const Shared<EventCharacterListDTO> entry = valentine.SelectCharacter;
  PackPaths chibi;
  if (entry) chibi.push_back(EventValentineChibiCharaAsset::ChibiCharaAssetBundleName(entry->CharacterMasterCode()));
  co_await PreparePage(PrefabName, valentine.EventValentineData(), entry, std::move(chibi));
  // PreparePage may end without a page, and then there is nothing to set up; SceneIn makes the
  // same test.
  if (!m_page) co_return;
  co_await m_page->SetupSync(m_record->EventMasterData(), m_record->EventDetailMaster());
}

void EventValentineCharacterDetail::OnStart() {
  Super::OnStart();
  AddPageHandlers(EventProxy::EventSubPage::ValentineStory, EventProxy::EventSubPage::ValentineReward);
  AddViewEventHandler(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT,
                      &Self::OnPresent);
}

void EventValentineCharacterDetail::SceneIn() {
  Super::SceneIn();
  if (!m_page) return;  // on the way home
  ShowBg();
  UpdateEventValentine();
  // The header and the page wait for the calendar's callback, which comes at once when no calendar
  // is due.
  m_page->Calender(Bind(
      this, [this] { ShowHeaderThenPage(LocalizationManager::GetText("event_valentine/header_detail_title"), {}); }));
}

void EventValentineCharacterDetail::UpdateEventValentine() {
  m_record = GetProxy<EventValentineProxy>().EventValentineData();
  m_page->UpdateEventRecord(m_record);
}

void EventValentineCharacterDetail::KeepDetail(Shared<EventCharacterDetailDTO> detail) {
  GetProxy<EventValentineProxy>().SelectCharacterDetail = std::move(detail);
}

void EventValentineCharacterDetail::OnPresent() {
  // The page's own record: after a gift it is the one that the gift gave, with the exchange code kept.
  const auto character = GetProxy<EventValentineProxy>().SelectCharacter.As<EventCharacterListWithExchangeRewardDTO>();
  // The room's character is set before the scene change starts, so that the room finds it. The
  // cast works because TakeGiven stores a record of this type after a gift.
  GetProxy<EventRoomProxy>().SetRoomCharacter(character);
  StartTask(LeaveFor(SceneName::EventValentineRoom));
}

}  // namespace tunora
