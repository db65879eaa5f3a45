/*
 * Connects the card grid with the card and deck proxies. Setup registers the handlers, builds the
 * filter data and shows the cards; a changed sort, filter or order goes through the card proxy and
 * then ShowCards again. Choosing a card slides the page out and passes the card on as a view
 * event. The icons belong to a shared manager and go back to it on exit.
 */
#include "screens/cards/picker/order_select_card_page.h"

#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "scenes/paging/slide.h"
#include "screens/cards/deck/event_badges.h"
#include "screens/cards/deck/order_content_base.h"

namespace tunora {

DESCRIBE(OrderSelectCardPage) { REQUIRED_FIELDS(m_Slide, m_orderSelectCardList); }

void OrderSelectCardPage::Setup(Shared<OrderIconManager> iconManager, bool useLongPress,
                                Shared<Sprite> specialEventSpSprite) {
  m_orderIconManager = std::move(iconManager);
  m_specialEventSpSprite = std::move(specialEventSpSprite);
  AddViewEventHandler(OrderSelectCardList::EVENT_ORDERSELECTCARDLIST_CARDCLICK, &Self::OnCardClick);
  if (useLongPress) AddViewEventHandler(OrderContentEvent::EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS, &Self::OnLongPress);
  m_orderSelectCardList->SetSortApply(
      [self = Ref<OrderSelectCardPage>(this)](CardSortDialogEvent::CardSortDialogParam choice) {
        return self->ApplySortFilter(std::move(choice));
      });
  AddViewEventHandler(CardListHeaderEvent::EVENT_CARDLISTHEADER_SORTORDER, &Self::OnUpdateSortOrder);

  GetProxy<CardProxy>().CreateFilterCards(GetProxy<UserProxy>().LoginInfo()->Cards());
  // The hold on the loading view becomes the grid's callback, so it lasts until the first filling
  // ends.
  ShowCards(HoldLoadingView().AsCallback());
  SlideInAnimation();
  PageReady();
  DispatchViewEvent(EVENT_ORDERSELECTCARDPAGE_PAGEREADY);
}

void OrderSelectCardPage::ShowCards(Action<> onShown) {
  CardProxy& proxy = GetProxy<CardProxy>();
  const DeckProxy& decks = GetProxy<DeckProxy>();
  CardProxy::Cards cards = proxy.GetFilteredCard(proxy.SortParam()->Filters());
  proxy.SortCardList(cards);
  // The list is stored after sorting, so the proxy's current cards have the order of the grid, and
  // before it is moved into the data below.
  proxy.SetCurrentCards(cards);
  // Subclasses get their turn after the current cards are set and before the deck's cards are
  // read.
  SetLeaderCards();
  OrderSelectCardList::Data data{
      .iconManager = m_orderIconManager,
      .cards = std::move(cards),
      .deckCards = decks.SelectEditableDeck()->Cards(),
      .dialogParent = GetObject(),
      .sortParam = proxy.SortParam(),
      .selectCard = decks.SelectCard(),
      .deckIndex = decks.SelectEditableDeckIndex(),
      .filterDic = proxy.FilterDic(),
      .totalCards = proxy.TotalCards(),
      .specialEventSpSprite = m_specialEventSpSprite,
      .serverTime = proxy.GetServerTime(),
      .spIconMode = EventBadgeMode(*this, SceneCardIconSp::Mode::TOP),
  };
  m_orderSelectCardList->SetData(std::move(data), std::move(onShown));
}

void OrderSelectCardPage::SlideInAnimation(Action<> callback) {
  m_isLeaving = false;
  m_Slide->onRightIn(std::move(callback));
}

void OrderSelectCardPage::SlideOutAnimation(Action<> callback) {
  // From here until the next slide in, OnCardClick ignores taps, so a second tap during the
  // animation cannot choose another card.
  m_isLeaving = true;
  m_Slide->onRightOut(std::move(callback));
}

void OrderSelectCardPage::OnExit() { m_orderIconManager->DetachAll(); }

void OrderSelectCardPage::OnCardClick(Shared<CardDTO> card) {
  if (m_isLeaving) return;
  PlaySe(SE::COM_OK);
  OnCardClickCore(std::move(card));
}

// The event goes out as the slide starts, without waiting for its end. A subclass can replace this
// step and keep the guard and the sound of OnCardClick.
void OrderSelectCardPage::OnCardClickCore(Shared<CardDTO> card) {
  SlideOutAnimation();
  DispatchViewEvent(EVENT_ORDERSELECTCARDPAGE_CARDCLICK, std::move(card));
}

void OrderSelectCardPage::OnLongPress(Ref<SceneCardIcon> icon) {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_ORDERSELECTCARDPAGE_CARDLONGPRESS, icon->CardDTO());
  // Once the page is out, the icon is put back to its normal scale and its press is ended, because
  // the same icon is used again at the next filling.
  SlideOutAnimation(Bind(icon, [icon] {
    icon->GetTransform().SetLocalScale(1);
    icon->OnPointerUp();
  }));
}

Task OrderSelectCardPage::ApplySortFilter(CardSortDialogEvent::CardSortDialogParam choice) {
  CardProxy& proxy = GetProxy<CardProxy>();
  const SortParamDTO& present = *proxy.SortParam();
  // An unchanged choice ends the task at once, so the dialog closes with no request and no refill.
  if (CardProxy::IsSameSortAndFilters(choice.sort, choice.filters, present.Sort(), present.Filters())) co_return;
  // A refused choice has been told by the root: the dialog stays open.
  if (!co_await proxy.SetSort(choice.sort, choice.filters)) co_await UntilLedAway{};
  ShowCards({});
  // The dialog closes when this task ends, so it stays over the grid while the icons are being
  // placed.
  co_await m_orderSelectCardList->Filling();
}

void OrderSelectCardPage::OnUpdateSortOrder(SortParamDTO::ESortOrder order) { StartTask(ApplySortOrder(order)); }

Task OrderSelectCardPage::ApplySortOrder(SortParamDTO::ESortOrder order) {
  // No dialog waits for this task, so a refused order simply leaves the grid as it is.
  if (co_await GetProxy<CardProxy>().SetSortOrder(order)) ShowCards({});
}

}  // namespace tunora
