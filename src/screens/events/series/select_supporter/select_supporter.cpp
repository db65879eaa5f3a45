/*
 * Lets the player look through the decks of a series, edit one of them, and go on to the song list
 * or back. Prepare fills the deck proxy with editable decks and builds the card icons; OnStart
 * then opens the list, or one deck's order page when a deck was asked for. A page's pointer is
 * cleared before it slides out, and the next page is requested from the header's callback, so taps
 * in between find no page. Leaving sets m_isLeaving and hands the scene change to RequestDeck as a
 * callback. SaveDecks sends the decks, updates the series record and only then runs its action.
 */
#include "screens/events/series/select_supporter/select_supporter.h"

#include "engine/assets/prefab.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/card/card_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/series/event_series_dto.h"
#include "records/series/series_deck_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_voice.h"
#include "screens/cards/picker/order_icon_manager.h"
#include "screens/events/common/event_bg.h"
#include "screens/events/series/select_supporter/select_supporter_page.h"
#include "screens/events/series/select_supporter/supporter_order_page.h"
#include "screens/events/series/select_supporter/supporter_recommend.h"
#include "screens/events/series/select_supporter/supporter_select_card_page.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

}  // namespace

DESCRIBE(SelectSupporter) {}

// Everything that the pages read is set up here, in order: records, editable decks, boosts, packs,
// icons and background. Ending early leaves m_orderIconManager null, by which OnStart knows that
// no page is to be opened.
Task SelectSupporter::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_orderVoice = Owner().AddComponent<OrderVoice>();
  m_eventMaster = GetProxy<EventProxy>().EventMasterData();
  const Shared<SeriesDTO>& series = GetProxy<SeriesProxy>().SeriesDTO();
  if (!m_eventMaster || !series) {
    // Only the series top and song list come here, with both loaded.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  SetBgmCode(m_eventMaster->BgmName());

  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const DeckProxy::Decks decks(series->Decks().begin(), series->Decks().end());
  // The series' decks are handed over as the editable ones before the event's boosts are set on
  // the same proxy.
  GetProxy<DeckProxy>().InitializeEditableDecksForSeries(decks, login->RoomObjectRates(),
                                                         SeriesDeckDTO::SERIES_DECK_LIMIT);
  SetSeriesBoosts(GetProxy<DeckProxy>(), *m_eventMaster);
  PackPaths packs = CollectCardPacks();
  packs.push_back(m_eventMaster->AssetBundleName());
  // Awaited before the icons and the background are made, with the event's own pack among the card
  // packs.
  co_await RequestPreload(std::move(packs));

  m_orderIconManager = MakeShared<OrderIconManager>();
  m_orderIconManager->CreateCardIcons(IconBuilder(), GetObject(), login->Cards());
  co_await LoadBg();
  m_specialEventSpSprite = nullptr;
  // The requested deck is taken once and reset, so the next visit starts with the list unless a
  // deck is asked for again.
  m_DirectEditDeckIndex = std::exchange(DeckIndex, 0);

  AddHandlers();
}

void SelectSupporter::OnStart() {
  Super::OnStart();
  if (!m_orderIconManager) return;  // on the way home
  // Deck numbers count from 1, and 0 means that none was asked for. A number from 1 up is turned
  // into an array index and selected before the order page opens.
  if (m_DirectEditDeckIndex < 1) {
    StartTask(ChangeTopPage(true));
  } else {
    DeckProxy& decks = GetProxy<DeckProxy>();
    decks.SetSelectEditableDeckIndex(decks.GetDeckArrayIndex(m_DirectEditDeckIndex));
    StartTask(ChangeOrderPage());
  }
  BgFadeIn();
}

// A missing prefab or component leaves m_EventBg null, which both fades allow for. A missing
// picture leaves the background there without its Setup.
Task SelectSupporter::LoadBg() {
  const Shared<Prefab> prefab = AssetsBinder()->LoadAsset<Prefab>(BgPrefabName);
  if (!prefab) co_return;
  m_EventBg = Instantiate(prefab, GetObject())->GetComponentInChildren<EventBg>();
  if (!m_EventBg) co_return;
  const auto sprite = AssetAnswer<Sprite>(*this, m_eventMaster->OtherTextureName());
  if (const auto loaded = co_await sprite; loaded && *loaded) m_EventBg->Setup(*loaded);
}

void SelectSupporter::AddHandlers() {
  AddViewEventHandler(SelectSupporterListItemEvent::EVENT_SUPPORTERLISTITEM_CLICK, &Self::OnListItemClick);
  // The list's decide event takes the same way as the header's back button; only the next event
  // leads on to the songs.
  AddViewEventHandler(SelectSupporterPage::EVENT_SELECTSUPPORTERPAGE_DECIDE, [this] { OnBack(); });
  AddViewEventHandler(SelectSupporterPage::EVENT_SELECTSUPPORTERPAGE_NEXT, [this] { OnNext(); });
  AddEditingHandlers(SupporterOrderPageEvent::EVENTS);
}

void SelectSupporter::SceneIn() {
  Super::SceneIn();
  ShowBg();
  UpdateHeader();
  // Coming back from the card details, the scene picks up again with the card that the card proxy
  // still has selected.
  if (PrevSceneName() == SceneName::CardDetail && GetProxy<CardProxy>().SelectCard())
    StartTask(ReturnFromCardDetail(GetProxy<CardProxy>().SelectCard()));
}

void SelectSupporter::OnChangeSceneByMenu(Action<> onFinish) {
  // The save waits for a running load to finish, and the menu's own change is passed along as its
  // callback.
  WaitLoad(Bind(this, [this, onFinish = std::move(onFinish)] { RequestDeck(onFinish); }));
}

// Pages

Task SelectSupporter::ChangeTopPage(bool showDescription) {
  // The other pages are let go before the wait for the new one, so OnBack cannot act on a page
  // that is being replaced.
  m_orderPage = nullptr;
  m_pickerPage = nullptr;
  m_topPage = co_await RequestChangePage<SelectSupporterPage>(TopPrefabName, true);
  m_topPage->SetActive(true);
  const auto& status = GetProxy<EventProxy>().EventSeriesData();
  // Missing series data counts as no entry needed.
  m_topPage->Setup(status && status->NeedEntry(), showDescription, m_specialEventSpSprite);
  co_await m_topPage->SetupSync();
  m_pageMode = TopPrefabName;
  Header()->SetLayoutPatternA(GetText("order_formation/header"), true, Bind(this, &Self::OnBack), [] {});
  ShowBg();
  UpdateHeader();
}

Task SelectSupporter::ChangeOrderPage() {
  m_topPage = nullptr;
  co_await ShowOrderPage(SupporterOrderPrefabName);
}

Task SelectSupporter::ChangePickerPage() {
  m_topPage = nullptr;
  co_await ShowPickerPage(SupporterOrderSelectCardPrefabName);
}

// Starts two animations that end separately: the page's gives the header its touch back, and the
// header's runs afterHeader. Each page type has its own way to slide, so the type is tried in
// turn; for an unknown or null page the touch comes back at once.
void SelectSupporter::SlideOutPage(const Ref<BasePage>& page, Action<> afterHeader) {
  Header()->OnTouchOff();
  const Action<> touchOn = Bind(this, [this] { Header()->OnTouchOn(); });
  if (const auto list = page.As<SelectSupporterPage>()) {
    list->SlideOut(touchOn);
  } else if (const auto order = page.As<SupporterOrderPage>()) {
    order->SlideOut(touchOn);
  } else if (const auto picker = page.As<SupporterOrderSelectCardPage>()) {
    picker->SlideOutAnimation(touchOn);
  } else {
    touchOn();
  }
  Header()->OnOutAnimation(std::move(afterHeader));
}

// The list page

void SelectSupporter::OnListItemClick(SelectSupporterListItemEvent::ClickParam param) {
  if (!m_topPage || m_isLeaving) return;
  // Taking the pointer away makes a second tap return at the check above, so the page slides out
  // once.
  const Ref<SelectSupporterPage> page = std::exchange(m_topPage, nullptr);
  SlideOutPage(page, Bind(this, [this, deckIndex = param.deckIndex] {
                 DeckProxy& decks = GetProxy<DeckProxy>();
                 // The deck is selected before the order page is requested, as that page edits the
                 // selected deck.
                 decks.SetSelectEditableDeckIndex(decks.GetDeckArrayIndex(deckIndex));
                 StartTask(ChangeOrderPage());
               }));
}

void SelectSupporter::OnNext() {
  if (!m_topPage || m_isLeaving) return;
  m_isLeaving = true;
  BgFadeOut();
  SlideOutPage(std::exchange(m_topPage, nullptr), Bind(this, [this] {
                 // The song list is called from the callback, so it does not open ahead of the
                 // deck request.
                 RequestDeck(Bind(this, [this] {
                   HideBg();
                   CallScene(SceneName::SeriesMusicList, false);
                 }));
               }));
}

// The order page and the card picker

void SelectSupporter::PutCard(DeckProxy& decks, Shared<CardDTO> card) {
  decks.SwapChangeCard(decks.SelectEditableDeckIndex(), decks.SelectCardIndex(), std::move(card));
}

// Ways out

void SelectSupporter::OnBack() {
  if (m_isLeaving) return;
  if (m_pickerPage) {
    SlideOutPage(std::exchange(m_pickerPage, nullptr), Bind(this, [this] { StartTask(ChangeOrderPage()); }));
    return;
  }
  if (m_orderPage && m_DirectEditDeckIndex == 0) {
    SlideOutPage(std::exchange(m_orderPage, nullptr), Bind(this, [this] { StartTask(ChangeTopPage(false)); }));
    return;
  }
  const Ref<BasePage> page = m_orderPage ? Ref<BasePage>(m_orderPage) : Ref<BasePage>(m_topPage);
  if (!page) return;  // between two pages
  m_isLeaving = true;
  m_orderPage = nullptr;
  m_topPage = nullptr;
  BgFadeOut();
  SlideOutPage(page, Bind(this, [this] { RequestDeck(Bind(this, &Self::Leave)); }));
}

void SelectSupporter::Leave() {
  HideBg();
  ReturnScene(false);
}

// Runs the action only after the server has accepted the decks and the series record has them. A
// failed request ends here, so the scene change waiting in the action does not happen.
Task SelectSupporter::SaveDecks(Action<> action) {
  LoadingViewHold loading = HoldLoadingView();
  DeckProxy& decks = GetProxy<DeckProxy>();
  if (!co_await decks.RequestSeriesDeck(m_eventMaster->Code())) co_return;  // the root has told the player
  // Let go before the action, which may start a scene change of its own.
  loading.Release();
  // The song list and the play read the decks from the series record.
  GetProxy<SeriesProxy>().UpdateSeriesDecks(decks.EditableDecks(), GetProxy<UserProxy>().LoginInfo()->RoomObjectRates(),
                                            *m_eventMaster);
  if (action) action();
}

void SelectSupporter::BgFadeIn() {
  if (m_EventBg) m_EventBg->FadeIn();
}

void SelectSupporter::BgFadeOut() {
  if (m_EventBg) m_EventBg->FadeOut({});
}

}  // namespace tunora
