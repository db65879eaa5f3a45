/*
 * Runs the scene of the player's cards: it loads their packs, hands the page a filtered and sorted
 * list, and sends each new sort, filter or direction through the card proxy before the grid is
 * filled again. Prepare must come first, since it sets the proxy and the page that building a list
 * uses unchecked. The list shown is also stored in the proxy as the current cards, which a change
 * of direction starts from. A flag cleared on entry lets only one way out of the scene be taken at
 * a time.
 */
#include "screens/cards/list/card_list.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/utils.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/cards/list/card_list_manager.h"

namespace tunora {
DESCRIBE(CardList) {}

Task CardList::Prepare() {
  // Lives as long as this coroutine, so the hold spans all the waits below.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_proxy = &GetProxy<CardProxy>();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  m_proxy->CreateFilterCards(login->Cards());

  PackPaths packs;
  // Packs of all the owned cards are asked for, not just of those that pass the filter: a later
  // choice can show others, and ApplySortFilter loads no packs.
  for (const Shared<CardDTO>& card : login->Cards()) packs.push_back(card->AssetBundleName());
  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  if (specialEvent) packs.push_back(specialEvent->AssetBundleName());
  co_await RequestPreload(packs);
  // Read only after the preload, which included the event's pack. Without a special event the
  // sprite stays null.
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  m_cardListManager = co_await RequestChangePage<CardListManager>(PrefabName, false);
  AddViewEventHandler(CardListManager::GotoCardDetailEvent, &CardList::OnCardDetail);
  // Hands back the task itself, so that the caller can wait until the choice has been applied.
  m_cardListManager->SetSortApply([self = Ref<CardList>(this)](CardSortDialogEvent::CardSortDialogParam choice) {
    return self->ApplySortFilter(std::move(choice));
  });
  AddViewEventHandler(CardListHeaderEvent::EVENT_CARDLISTHEADER_SORTORDER, &CardList::OnUpdateSortOrder);
}

void CardList::SceneIn() {
  Super::SceneIn();
  // The scene is entered again on the way back from a card's detail. Were the flag still set from
  // leaving, taps on cards and the back button would be ignored.
  m_isLeaving = false;
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_LONG);
  ShowBg();
  Header()->SetLayoutPatternA(LocalizationManager::GetText("card_list/header"), true, Bind(this, &CardList::OnBack),
                              [] {});
  UpdateHeader();
  // The page's tasks start once it is shown, so the first list is built here.
  if (!std::exchange(m_isListCreated, true)) {
    // The page calls this once its icons are placed, so the hold on the loading view is passed on
    // until then.
    CreateList(HoldLoadingView().AsCallback());
  } else if (PrevSceneName() == SceneName::CardDetail) {
    StartTask(ComeBackFromDetail());
  }
}

void CardList::SceneOut() {
  Super::SceneOut();
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_NORMAL);
}

// The card may have changed in its detail, so its icon is refreshed and the list is filtered and
// sorted again. Header and page slide in from the callback, when the icons are in place.
Task CardList::ComeBackFromDetail() {
  const Shared<CardDTO> card = m_proxy->SelectCard();
  if (card) co_await RequestPreload({card->AssetBundleName()});
  m_cardListManager->UpdateCard(card);
  CreateList(Bind(this, [this] {
    Header()->OnInAnimation(LocalizationManager::GetText("card_list/header"), {});
    UpdateHeader();
    m_cardListManager->SlideIn();
  }));
}

void CardList::CreateList(Action<> onCreated) {
  ShowCurrentCards(std::move(onCreated));
  // Kept for ApplySortFilter, which compares the next choice with these two.
  m_prevFilters = m_proxy->SortParam()->Filters();
  m_prevSort = m_proxy->SortParam()->Sort();
}

void CardList::ShowCurrentCards(Action<> onCreated) {
  CardProxy::Cards cards = m_proxy->GetFilteredCard(m_proxy->SortParam()->Filters());
  m_proxy->SortCardList(cards);
  // Must come before the list is moved into SetData below.
  m_proxy->SetCurrentCards(cards);
  // An empty callback is not passed on, as it would replace one that still waits to be called.
  if (onCreated) m_cardListManager->SetCreatedCallback(std::move(onCreated));
  m_cardListManager->SetData(std::move(cards), GetObject(), m_proxy->SortParam(), m_proxy->FilterDic(),
                             m_proxy->TotalCards(), m_specialEventSpSprite);
}

Task CardList::ApplySortFilter(CardSortDialogEvent::CardSortDialogParam choice) {
  if (CardProxy::IsSameSortAndFilters(choice.sort, choice.filters, m_prevSort, m_prevFilters)) co_return;
  // A refused choice has been told by the root: the dialog stays open.
  if (!co_await m_proxy->SetSort(choice.sort, choice.filters)) co_await UntilLedAway{};
  ShowCurrentCards({});
  m_prevFilters = choice.filters;
  m_prevSort = choice.sort;
  // SetData has just started this rebuild. Waiting for it keeps the dialog's choice unfinished
  // until the icons are placed.
  co_await m_cardListManager->Rebuild();
}

void CardList::OnUpdateSortOrder(SortParamDTO::ESortOrder order) { StartTask(ApplySortOrder(order)); }

Task CardList::ApplySortOrder(SortParamDTO::ESortOrder order) {
  if (!co_await m_proxy->SetSortOrder(order)) co_return;
  // A change of direction hides or adds no card, so the stored list is sorted again without a new
  // filtering.
  CardProxy::Cards cards = m_proxy->CurrentCards();
  m_proxy->SortCardList(cards);
  m_proxy->SetCurrentCards(cards);
  m_cardListManager->SetData(std::move(cards), GetObject(), m_proxy->SortParam(), m_proxy->FilterDic(),
                             m_proxy->TotalCards(), m_specialEventSpSprite);
}

void CardList::OnCardDetail(Ref<SceneCardIcon> icon) {
  // Drops a second tap made while the page is still sliding out.
  if (m_isLeaving || !icon) return;
  m_isLeaving = true;
  PlaySe(SE::COM_OK);
  const Shared<CardDTO> card = icon->CardDTO();
  card->SetNew(false);
  // ComeBackFromDetail reads this selection to know which icon to refresh.
  m_proxy->SetSelectCard(card);
  m_proxy->CreatePreviousCard(card, GetProxy<UserProxy>().LoginInfo());
  m_cardListManager->SlideOut();
  Header()->OnOutAnimation(Bind(this, [this, icon] {
    CallScene(SceneName::CardDetail, true);
    if (icon) icon->OnPointerUp();
  }));
}

void CardList::OnBack() {
  if (m_isLeaving) return;
  m_isLeaving = true;
  m_cardListManager->SlideOut();
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
}

// Waits frame by frame until the page exists, has slid in and has placed its icons, because the
// indicator points at an icon that only the page's fill creates.
Task CardList::PlayTutorialSequence() {
  if (TutorialStatus() != TutorialStatuses::TrainingPointObtaining) co_return;
  const auto guide = TutorialGuide();
  guide->Show();
  while (!m_cardListManager || !m_cardListManager->IsSlideInAnimation()) co_await NextFrame{};
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await guide->RequestShowIndicator(m_cardListManager->TutorialObj(), {.cursor = TutorialGuide::Cursor::BottomLeft});
}

}  // namespace tunora
