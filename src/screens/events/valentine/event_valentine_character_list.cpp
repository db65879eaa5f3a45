/*
 * Fetches the event's characters, shows them as icons in one of two orders, and passes a tapped
 * one on to the detail scene. The page keeps its order in m_order: SetData fills it, CreateIcons
 * and onSortChange read it, and OnClick records a choice in it. A tap takes two view events: the
 * first reaches the page, which sends a second that the scene answers by storing the entry in the
 * proxy and opening the detail.
 */
#include "screens/events/valentine/event_valentine_character_list.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/paging/slide.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/event_special_save.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(EventValentineCharacterListPage) {
  REQUIRED_FIELDS(m_CharacterListPrefab, m_CharacterListParent);
  ACTIONS(onSortChange);
}

DESCRIBE(EventValentineCharacterList) {}

// ---- The page

void EventValentineCharacterListPage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EventValentineCharacterListPageEvent::EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK,
                      &Self::OnClick);
}

void EventValentineCharacterListPage::SetData(std::vector<Shared<EventCharacterListDTO>> entries,
                                              const Shared<EventValentineDTO>& record) {
  m_record = record;
  m_ValentineCharacterList =
      Clone(m_CharacterListPrefab, m_CharacterListParent)->GetComponent<ValentineCharacterListBase>();
  m_ValentineCharacterList->GetObject()->SetActive(true);

  // CreateIcons reads m_record, m_order and m_ValentineCharacterList, so all three are set before
  // LoadBackdrop is given the callback.
  SetUpOrder(std::move(entries), *record);
  LoadBackdrop(*record, [this] { CreateIcons(); });
  ShowTotalPossession(*record);

  // The first caption names nothing: it is formatted with no arguments.
  if (!m_StringList.empty() && GetProxy<EventValentineProxy>().EventValentineData())
    m_StringList[0] = Format(m_StringList[0]);
  SetCaptions(m_StringList, m_TextList, m_TextColors);

  // The callback reads m_record, which the page keeps, because the reference parameter need not
  // outlive SetData.
  EventValentineHeader::Create(
      AssetsBinder(), m_Slide->GetObject(), Bind(this, [this](Ref<EventValentineHeader> header) {
        m_Header = header;
        StartTask(header->Init(m_record->EventStatus(), m_record->Medal(), m_record->Point(), m_record->Rank(),
                               m_record->EventMasterData()->HeaderTextureName()));
      }));
}

void EventValentineCharacterListPage::CreateIcons() {
  const std::string& code = m_record->EventMasterData()->Code();
  std::vector<ValentineCharacterListBase::ListItemParam> items;
  for (const auto& entry : m_order.CurrentOrder())
    items.push_back({entry, m_order.GetRankMaster(GetProxy<MasterProxy>(), code, entry->Rank())});
  m_ValentineCharacterList->UpdateList(items);
}

void EventValentineCharacterListPage::OnClick(const Shared<EventValentineCharacterListPageEvent::ClickParam>& param) {
  // The choice is recorded before the scene hears of it, since the scene's handler leaves for the
  // detail.
  m_order.Choose(GetProxy<MasterProxy>(), param->character_master_code);
  DispatchViewEvent(EventValentineCharacterList::EVENT_EVENTVALENTINECHARACTERLIST_CLICK, param->item);
}

void EventValentineCharacterListPage::onSortChange() {
  // Without entries or a list the tap flips nothing and plays no sound.
  if (!m_order.HasEntries() || !m_ValentineCharacterList) return;
  m_order.FlipSort();
  ShowSortSwitch();
  PlaySe(SE::COM_OK);
  // Taken before Sort, so that the callback releases this hold even if it runs at once.
  m_sorting = OrvexUtils::HoldInputOff();
  m_ValentineCharacterList->Sort(m_order.CurrentOrder(), Bind(this, [this] { m_sorting.Release(); }));
}

// ---- The scene

Task EventValentineCharacterList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  // m_event is read below only once TakeEvent has succeeded; without an event the list is not
  // requested.
  if (!TakeEvent(valentine.EventValentineData())) co_return;
  const auto answered = co_await valentine.RequestEventCharacterListWithExchangeReward(m_event->Code());
  // Refused: the root has told the player and leads to the title; the list does not come in empty.
  if (!answered) co_await UntilLedAway{};
  // The iterator pair builds a new vector, turning each shared pointer to a character with
  // exchange reward into the Shared<EventCharacterListDTO> that the page takes.
  co_await ShowList(PrefabName, true, {answered->begin(), answered->end()});
}

void EventValentineCharacterList::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EVENT_EVENTVALENTINECHARACTERLIST_CLICK, &Self::OnClick);
}

void EventValentineCharacterList::OnClick(const Shared<EventCharacterListDTO>& entry) {
  GetProxy<EventValentineProxy>().SelectCharacter = entry;
  GoToDetail(SceneName::EventValentineCharacterDetail);
}

}  // namespace tunora
