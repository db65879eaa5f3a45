/*
 * Shows the decks as sliding panels and lets the player rename, empty or auto-fill the one
 * selected. Setup asks for the list, and the list's created event leads to OnCreatedOrderList,
 * which adds the remaining handlers, slides the page in and reports it ready. Edits go to the deck
 * proxy first, and the panel is then shown anew from it. Figures for the leader and for the
 * costume picker share one asynchronous path, so a result can arrive after the deck has changed; a
 * request counter sorts those out.
 */
#include "screens/cards/formation/order_formation_page.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/paging/slide.h"
#include "screens/cards/deck/event_badges.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_formation_list.h"
#include "screens/cards/deck/order_header.h"
#include "screens/cards/formation/order_edit_dialogs.h"
#include "screens/cards/status/order_status_dialog.h"

namespace tunora {
namespace {

/// Under which the scene keeps the packs of the costume picker's figure.
constexpr char FIGURE_KEY[] = "ChibiChara";
/// The only motion of a figure in the costume picker.
constexpr char COSTUME_MOTION[] = "M_H4001_00_00_L_LOOP";
constexpr char COSTUME_ANIMATOR[] = "Costume";

}  // namespace

DESCRIBE(OrderFormationPage) {
  REQUIRED_FIELDS(m_orderStatusDialogPrefab, m_list, m_slide, m_header, m_breakupDialog, m_editOrderNameDialog,
                  m_recommendedOrderDialog, m_breakupDisabledMask, m_costume);
  ACTIONS(OnBreakupButton, OnRecommendButton);
}

void OrderFormationPage::SlideInAnimation(Action<> callback) { m_slide->onRightIn(std::move(callback)); }

void OrderFormationPage::SlideOutAnimation(Action<> callback) { m_slide->onRightOut(std::move(callback)); }

void OrderFormationPage::Setup() {
  using namespace OrderFormationPageEvent;
  // Registered before the list is requested, so that its created event cannot be missed.
  AddViewEventHandler(OrderListEvent::EVENT_ORDERLIST_CREATED, &Self::OnCreatedOrderList);

  // The slot callback passes no card and so serves empty slots; a tap on a card comes through the
  // event handled in AddCardHandlers.
  m_list->CreateEditableOrderList(*this, Bind(this, &Self::OnPageUpdate),
                                  Bind(this, [this](int slot) { ClickCard(slot, nullptr); }), m_specialEventSpSprite,
                                  EventBadgeMode(*this, SceneCardIconSp::Mode::BOTTOM));
  OnPageUpdate(GetProxy<DeckProxy>().SelectEditableDeckIndex());
  m_costume->Setup(Bind(this, &Self::RequestFigure));
}

void OrderFormationPage::OnPageUpdate(int index) {
  m_header->ChangePage(index);
  const std::vector<PutDeckDTO>& copies = GetProxy<DeckProxy>().PutDecks();
  const PutDeckDTO* copy = index >= 0 && index < std::ssize(copies) ? &copies[index] : nullptr;
  // Emptying is blocked where it would change nothing: without a copy, for an empty deck, and for
  // deck 0 holding only its leader. Deck 3 with a single card can still be emptied.
  m_breakupDisabledMask->SetActive(!copy || (index == 0 && copy->IsOnlyLeader()) || copy->IsEmpty());
  ShowLeaderFigure(index);
}

void OrderFormationPage::ShowLeaderFigure(int index) {
  // Numbers the request so that a late figure can be told from the current one. If request 4 is
  // still loading when the deck changes, the counter goes to 5 and figure 4 is not shown; having
  // no parent, it is destroyed in BuildFigure.
  const int request = ++m_leaderFigureRequests;
  // Clears every panel, not just the one shown, so that a figure doesn't stay behind on a deck
  // that has slid away.
  for (int each = 0; each < m_list->PanelCount(); ++each) {
    if (const auto panel = m_list->Panel(each).As<OrderFormationContent>()) panel->DropLeaderFigure();
  }
  const auto panel = m_list->Panel(index).As<OrderFormationContent>();
  const DeckProxy& decks = GetProxy<DeckProxy>();
  const std::vector<PutDeckDTO>& copies = decks.PutDecks();
  if (!panel || index >= std::ssize(copies) || copies[index].putCardDTOs.empty()) return;
  // The first entry of the copy is the leader. It holds only an id and a costume code, so the card
  // itself is looked up among the player's cards.
  const auto& leader = copies[index].putCardDTOs.front();
  const auto& cards = GetProxy<UserProxy>().LoginInfo()->Cards();
  const auto card = std::ranges::find_if(cards, [&](const auto& each) { return each->ID() == leader.card_id; });
  // An id of 0 or less counts as no leader. The end check has to stand before the dereference of
  // the iterator.
  if (leader.card_id <= 0 || card == cards.end() || !(*card)->CharacterMaster()) return;
  const auto costume = decks.MasterFinder().FindMaster<CostumeMasterDTO>(leader.costume_master_code);
  RequestFigure(*card, costume, Bind(panel, [panel, request, this](Ref<ChibiCharaBase> figure) {
    // A figure asked for before the deck changed again is left to go.
    if (request == m_leaderFigureRequests) panel->ShowLeaderFigure(figure);
  }));
}

void OrderFormationPage::OnCreatedOrderList() {
  m_list->ShowEditedCostumes(GetProxy<DeckProxy>());

  AddCardHandlers();
  AddViewEventHandler(OrderHeader::EVENT_ORDERHEADER_PAGECLICK, [this](int index) { m_list->PageSlide(index); });
  AddViewEventHandler(OrderFormationContentEvent::EVENT_ORDERFORMATIONCONTENT_CHANGENAME, &Self::OnEditOrderNameButton);

  // Asked for again now that the list stands; the counter lets this request replace the one begun
  // in Setup.
  ShowLeaderFigure(GetProxy<DeckProxy>().SelectEditableDeckIndex());
  SlideInAnimation();
  DispatchViewEvent(Events().pageReady);
}

void OrderFormationPage::OnEditOrderNameButton(Ref<OrderFormationContent> panel) {
  if (m_isLeaving || !panel) return;
  PlaySe(SE::COM_OK);
  const int deckIndex = panel->DeckIndex();
  const DeckProxy& decks = GetProxy<DeckProxy>();
  // Looks the copy up by its deck_index rather than by position, and opens no dialog if there is
  // none.
  const auto copy = std::ranges::find(decks.PutDecks(), deckIndex, &PutDeckDTO::deck_index);
  if (copy == decks.PutDecks().end()) return;
  m_editOrderNameDialog->SetActive(true);
  m_editOrderNameDialog->Setup(copy->name, Bind(this, [this, panel, deckIndex](std::string name) {
                                 // A second OK while a rename is still running starts no second
                                 // request.
                                 if (!m_renaming.IsRunning())
                                   m_renaming = StartTask(RequestChangeName(panel, deckIndex, name));
                               }));
  m_editOrderNameDialog->Open();
}

// Ends in one of three ways after the request: no value leaves the dialog open without a message,
// a non-empty text is shown as the error with the dialog still open, and an empty text means
// success. An unchanged name closes the dialog without asking the server.
Task OrderFormationPage::RequestChangeName(Ref<OrderFormationContent> panel, int deckIndex, std::string name) {
  DeckProxy& decks = GetProxy<DeckProxy>();
  const auto copy = std::ranges::find(decks.PutDecks(), deckIndex, &PutDeckDTO::deck_index);
  if (copy == decks.PutDecks().end() || copy->name == name) {
    m_editOrderNameDialog->CloseAndHide();
    co_return;
  }
  LoadingViewHold loading = HoldLoadingView();
  const auto error = co_await decks.RequestChangeName(deckIndex, name);
  if (!error) co_return;
  loading.Release();
  if (!error->empty()) {
    DialogBuilder::OpenNoTitleOkDialog(*error);
    co_return;
  }
  // The editable deck gets the new name as well as the panel, so that a later redraw from the deck
  // doesn't bring the old one back.
  for (const Shared<DeckDTO>& deck : decks.EditableDecks()) {
    if (deck->DeckIndex() == deckIndex) deck->UpdateName(name);
  }
  // The panel may have gone during the wait, hence the test.
  if (panel) panel->ShowName(name);
  m_editOrderNameDialog->CloseAndHide();
}

void OrderFormationPage::OnBreakupButton() {
  if (m_isLeaving) return;
  PlaySe(SE::COM_OK);
  const int index = GetProxy<DeckProxy>().SelectEditableDeckIndex();
  m_breakupDialog->SetActive(true);
  m_breakupDialog->Setup(index);
  // The index is fixed when the button is pressed, so the deck emptied is the one the dialog's
  // text was chosen for. The last argument is true only for deck 0, which keeps its leader.
  m_breakupDialog->SetOkCallback(Bind(this, [this, index] {
    const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
    GetProxy<DeckProxy>().BreakupDeck(index, login->RoomObjectRates(), DeckDTO::CreateEmptyDeck, index == 0);
    ShowDeck(index);
    m_breakupDialog->CloseAndHide();
  }));
  m_breakupDialog->Open();
}

void OrderFormationPage::OnRecommendButton() {
  if (m_isLeaving) return;
  PlaySe(SE::COM_OK);
  m_recommendedOrderDialog->SetActive(true);
  m_recommendedOrderDialog->SetOkCallback(Bind(this, [this] {
    DeckProxy& decks = GetProxy<DeckProxy>();
    const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
    const int index = decks.SelectEditableDeckIndex();
    // Emptied first because FillDeck writes only as many slots as it has ranked cards. Here even
    // deck 0 gives up its leader, as slot 0 is filled anew straight away.
    decks.BreakupDeck(index, login->RoomObjectRates(), DeckDTO::CreateEmptyDeck, false);
    m_recommendedOrderDialog->FillDeck(decks, index, login->Cards());
    ShowDeck(index);
    m_recommendedOrderDialog->CloseAndHide();
  }));
  m_recommendedOrderDialog->Open();
}

void OrderFormationPage::OnDetail(const Shared<DeckDTO>& deck) {
  PlaySe(SE::COM_OK);
  Clone(m_orderStatusDialogPrefab, GetObject())
      ->Open(deck, IconBuilder(), OrderStatusParam::EnumMode::OrderEdit, MusicFeelTypes::Invalid);
}

void OrderFormationPage::RequestFigure(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                                       Action<Ref<ChibiCharaBase>> show) {
  StartTask(BuildFigure(card, costume, std::move(show)));
}

// Hands over at most one figure: each early exit leaves `show` uncalled, so callers must not wait
// for it. `show` has to give the figure a parent before it returns, or the figure is destroyed
// right after.
Task OrderFormationPage::BuildFigure(Shared<CardDTO> card, Shared<CostumeMasterDTO> costume,
                                     Action<Ref<ChibiCharaBase>> show) {
  // Without a chosen costume the card's default one is worn; if that is missing too, the figure is
  // requested with no costume detail.
  const Shared<CostumeMasterDTO> worn = costume ? costume : card->DefaultChibiCostumeMaster();
  const auto container = ChibiCharaManager::CheckWithMotions(
      {{card->CharacterMaster()->ChibiCharaMaster(), worn ? worn->CostumeDetailMaster() : nullptr}}, {COSTUME_MOTION});
  if (container.ChibiCharaDatas().empty()) co_return;

  LoadingViewHold loading = HoldLoadingView();
  const auto binder = co_await RequestNewBinder(container.TargetAssetBundleNames());
  if (!binder || !co_await RequestAssetsBinderWait(FIGURE_KEY, *binder)) co_return;
  // Created with the first figure and reused for later ones.
  if (!m_chibiCharaManager) m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBase(
      *binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), COSTUME_ANIMATOR);
  loading.Release();
  if (!figures || figures->empty() || !figures->front()) co_return;
  const Ref<ChibiCharaBase> figure = figures->front();
  show(figure);
  if (figure && !figure->Owner().Parent()) figure->Owner().Destroy();  // the picker closed meanwhile
}

}  // namespace tunora
