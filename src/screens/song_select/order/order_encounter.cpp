/*
 * Shows what the encounter event adds to the order page and lists the cards that earn its bonus.
 * Setup sums the bonuses of those cards, fills the info panel and starts its timer. When the
 * event's term-over message arrives, the server is asked whether the event still runs, and the
 * panel is refreshed from the answer. The bonus list uses the same card filter as the sum, so both
 * follow one rule at a given server time.
 */
#include "screens/song_select/order/order_encounter.h"

#include "proxies/card/card_proxy.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_dto.h"
#include "records/user/login_dto.h"
#include "scenes/view/music_select_event.h"
#include "screens/cards/deck/order_encounter_info.h"
#include "screens/events/encounter/encounter_bonus_views.h"

namespace tunora {

DESCRIBE(OrderEncounter) { REQUIRED_FIELDS(m_orderEncounterInfo, m_encounterSpDialogPrefab, m_dialogParent); }

std::vector<Shared<CardDTO>> OrderEncounter::BonusCards(int64_t serverTime) {
  // The vector belongs to this call, so erasing from it leaves the player's own card list whole.
  std::vector<Shared<CardDTO>> cards = GetProxy<UserProxy>().LoginInfo()->Cards();
  std::erase_if(cards,
                [&](const auto& card) { return card->EventBonusType(serverTime) == CardDTO::EEventBonusType::None; });
  return cards;
}

void OrderEncounter::Setup(const Shared<MusicDTO>& music) {
  // Registered ahead of the checks below, so the page listens even when the panel is not filled
  // now.
  AddViewEventHandler(MusicSelectEvent::OrderPageEventEncounterTermOver, &Self::OnEncounterTermOver);

  const EncounterProxy& encounter = GetProxy<EncounterProxy>();
  const auto event = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  // Without a song, an event or a running encounter period, the panel stays unfilled and its timer
  // is not started.
  if (!music || !event || !encounter.IsEncounterPeriod(event, 0)) return;

  const int64_t now = GetProxy<CardProxy>().GetServerTime();
  float totalBonus = 0;
  // The bonuses simply add up: cards worth 10 and 5.5 at this time give 15.5, and no card gives 0.
  for (const Shared<CardDTO>& card : BonusCards(now)) totalBonus += card->GetEncounterEventBonus(now).CurrentValue;
  m_orderEncounterInfo->SetParams(encounter.EncounterInfo(), music->MusicMaster(), totalBonus);
  m_orderEncounterInfo->StartTimer();
}

void OrderEncounter::OpenEncounterSpDialog(bool areCardsLoaded) {
  StartTask(OpenEncounterSpDialogTask(areCardsLoaded));
}

Task OrderEncounter::OpenEncounterSpDialogTask(bool areCardsLoaded) {
  PlaySe(SE::COM_OK);
  // One time serves both the filter and the dialog, so a bonus that ends during loading does not
  // make the two disagree.
  const int64_t now = GetProxy<CardProxy>().GetServerTime();
  std::vector<Shared<CardDTO>> cards = BonusCards(now);
  // Only the listed cards' packs are loaded here. The hold ends with this block, so the loading
  // view is let go before the list opens.
  if (!areCardsLoaded) {
    PackPaths packs;
    for (const Shared<CardDTO>& card : cards) packs.push_back(card->AssetBundleName());
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload(std::move(packs));
  }
  Clone(m_encounterSpDialogPrefab, m_dialogParent)->Open(std::move(cards), now, IconBuilder());
}

void OrderEncounter::OnEncounterTermOver() { StartTask(AwaitTermOver()); }

Task OrderEncounter::AwaitTermOver() {
  // The page may be on its way out as the event ends, and the show must go with it.
  const LoadingViewHold loading = HoldLoadingView();
  auto& encounter = GetProxy<EncounterProxy>();
  const auto running = co_await encounter.RequestTermOver();
  // A failed request leaves the panel as it stands.
  if (!running) co_return;
  m_orderEncounterInfo->UpdateEncounterInfo(encounter.EncounterInfo());
  m_orderEncounterInfo->UpdateContactStatus();
  // The info and contact status are refreshed in either case, but the countdown starts again only
  // while the event runs.
  if (*running) m_orderEncounterInfo->StartTimer();
}

}  // namespace tunora
