/*
 * Feeds the encounter event's panel on the order page: the current encounter, the selected song
 * and the summed bonus of the player's cards. The panel's timer is started here, and when the
 * event's term ends the proxy gets two callbacks, one that only redraws the panel and one that
 * also starts the timer again.
 */
#include "proxies/card/card_proxy.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_dto.h"
#include "scenes/view/music_select_event.h"
#include "screens/cards/deck/order_encounter_info.h"
#include "screens/events/encounter/encounter_bonus_views.h"
#include "screens/song_select/order/order_page.h"

namespace tunora {

std::vector<Shared<CardDTO>> OrderPage::BonusCards(int64_t serverTime) {
  std::vector<Shared<CardDTO>> cards = GetProxy<UserProxy>().LoginInfo()->Cards();
  // Erases from a local copy of the list, so the player's own list keeps its cards.
  std::erase_if(cards,
                [&](const auto& card) { return card->EventBonusType(serverTime) == CardDTO::EEventBonusType::None; });
  return cards;
}

void OrderPage::SetupEncounter() {
  // The handlers come before the early return below, so a request for the panel is answered even
  // when no encounter is running.
  AddViewEventHandler(MusicSelectEvent::GetOrderEncounterInfo,
                      [this](const Action<Ref<OrderEncounterInfo>>& answer) { answer(m_orderEncounterInfo); });
  AddViewEventHandler(MusicSelectEvent::OnEncounterSpInfoButton, [this] { StartTask(OpenEncounterSpDialog()); });
  AddViewEventHandler(MusicSelectEvent::OrderPageEventEncounterTermOver, &Self::OnEncounterTermOver);

  const EncounterProxy& encounter = GetProxy<EncounterProxy>();
  const auto event = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  const Shared<MusicDTO> music = GetSelectedMusic();
  if (!music || !event || !encounter.IsEncounterPeriod(event, 0)) return;

  const int64_t now = GetProxy<CardProxy>().GetServerTime();
  float totalBonus = 0;
  // Bonuses add up over all the bonus cards the player owns, not just those in a deck: cards of 10
  // and 5 give 15.
  for (const Shared<CardDTO>& card : BonusCards(now)) totalBonus += card->GetEncounterEventBonus(now).CurrentValue;
  m_orderEncounterInfo->SetParams(encounter.EncounterInfo(), music->MusicMaster(), totalBonus);
  m_orderEncounterInfo->StartTimer();
}

Task OrderPage::OpenEncounterSpDialog() {
  PlaySe(SE::COM_OK);
  const int64_t now = GetProxy<CardProxy>().GetServerTime();
  std::vector<Shared<CardDTO>> cards = BonusCards(now);
  // PreloadCards takes its list by value, so the cards are still here to be moved into the dialog
  // after the wait.
  if (!m_loadedCard) co_await PreloadCards(cards);
  Clone(m_encounterSpDialogPrefab, GetObject())->Open(std::move(cards), now, IconBuilder());
}

void OrderPage::OnEncounterTermOver() {
  // Reads the encounter info when it runs, not when it is bound, so it shows what the proxy holds
  // by then.
  const auto refresh = Bind(this, [this] {
    m_orderEncounterInfo->UpdateEncounterInfo(GetProxy<EncounterProxy>().EncounterInfo());
    m_orderEncounterInfo->UpdateContactStatus();
  });
  const auto restart = Bind(this, [this, refresh] {
    refresh();
    m_orderEncounterInfo->StartTimer();
  });
  // The page may be on its way out as the event ends, and the show must go with it.
  StartTask(GetProxy<EncounterProxy>().EventEncounterTermOver(restart, refresh, HoldLoadingView().AsCallback()));
}

}  // namespace tunora
