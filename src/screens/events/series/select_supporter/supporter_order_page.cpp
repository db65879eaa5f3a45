/*
 * Lets the player edit the series decks side by side, with tabs, breakup, recommendation and a
 * costume picker. The page starts the list's creation and slides in only when the list reports
 * that its panels exist. Buttons change the deck proxy's editable copy and then have the deck
 * shown again, which also refreshes the arrows and the breakup mask. Deck positions from 0 select
 * a copy or a tab, whereas DeckIndex decides a deck's feel type. Figures for the costume picker
 * come from a build function that must be set from outside before the page starts.
 */
#include "screens/events/series/select_supporter/supporter_order_page.h"

#include "engine/widgets/button.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_deck_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/paging/slide.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/formation/order_edit_dialogs.h"
#include "screens/cards/status/order_status_dialog.h"
#include "screens/events/series/select_supporter/effect_values_header.h"
#include "screens/events/series/select_supporter/supporter_recommend.h"

namespace tunora {
namespace {

constexpr char FIGURE_KEY[] = "ChibiChara";

}  // namespace

// Panels

DESCRIBE(SupporterOrderContent) { REQUIRED_FIELDS(m_cardArrowPrefab, m_spiritArrow, m_techniqueArrow, m_bodyArrow); }

void SupporterOrderContent::SetDeck(int deckIndex, Shared<DeckDTO> deck, const std::string& orderName,
                                    int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder,
                                    Shared<Sprite> specialEventSpSprite) {
  OrderContentBase::SetDeck(deckIndex, std::move(deck), orderName, serverTime, iconBuilder,
                            std::move(specialEventSpSprite));
  // A newly set deck starts with no boost arrow, because the panel has no event data here. The
  // page has to call the list's UpdateArrows afterwards to bring it back.
  UpdateArrows(nullptr);
}

// All three arrows are switched off first, so at most one is on at the end. With Technique as the
// boosted status only m_techniqueArrow shows; a null event or another status leaves all of them
// hidden.
void SupporterOrderContent::UpdateArrows(const EventMasterDTO* eventMaster) {
  m_spiritArrow->SetActive(false);
  m_techniqueArrow->SetActive(false);
  m_bodyArrow->SetActive(false);
  if (!eventMaster) return;
  using enum EventMasterDTO::BoostStatusTypes;
  switch (eventMaster->SeriesEventBoostStatusType()) {
    case Spirits: return m_spiritArrow->SetActive(true);
    case Technique: return m_techniqueArrow->SetActive(true);
    case Physical: return m_bodyArrow->SetActive(true);
    default: return;
  }
}

// Arrows of the previous cards are destroyed first, since the same panel is filled again after an
// edit. Each new arrow is a child of its slot's icon, so the base's m_iconList must already hold
// the icons for these cards.
void SupporterOrderContent::AttachObjects(const std::vector<Shared<CardDTO>>& cards) {
  for (Ref<GameObject>& arrow : m_cardArrows) {
    if (arrow) arrow->Destroy();
    arrow = nullptr;
  }
  const MusicFeelTypes feelType = SeriesDeckDTO::GetDeckFeelType(m_deck->DeckIndex());
  for (int slot = 0; slot < std::ssize(cards) && slot < std::ssize(m_cardArrows); ++slot) {
    if (cards[slot] && cards[slot]->CardMaster()->IsFeelTypeMatched(feelType))
      m_cardArrows[slot] = m_cardArrowPrefab->Clone(m_iconList[slot]);
  }
}

// The event hands over the icon itself, so the listener can tell which card was held without
// knowing the slot.
void SupporterOrderContent::SetOnLongPressed(const Ref<SceneCardIcon>& icon) {
  icon->SetOnLongPressed(Bind(
      this, [this, icon] { DispatchViewEvent(OrderContentEvent::EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS, icon); }));
}

DESCRIBE(SupporterOrderList) { REQUIRED_FIELDS(m_OrderNames); }

// Panels of another type are skipped by the cast.
void SupporterOrderList::UpdateArrows(const EventMasterDTO& eventMaster) {
  for (const Ref<OrderContentBase>& panel : m_contentList) {
    if (const auto content = panel.As<SupporterOrderContent>()) content->UpdateArrows(&eventMaster);
  }
}

Ref<OrderContentBase> SupporterOrderList::CreateItem(int index, const Ref<GameObject>& instance) {
  const Ref<SupporterOrderContent> panel = instance->GetComponent<SupporterOrderContent>();
  const Shared<DeckDTO>& deck = m_params.decks[index];
  // Titles go by position in the list, not by DeckIndex. With three names, the panel at index 3
  // gets an empty title.
  const std::string name = index < std::ssize(m_OrderNames) ? m_OrderNames[index] : "";
  panel->SetDeck(deck->DeckIndex(), deck, name, m_params.serverTime, m_params.iconBuilder,
                 m_params.specialEventSpSprite);
  return panel;
}

DESCRIBE(SupporterOrderHeader) {
  REQUIRED_FIELDS(m_Pages);
  ACTIONS(OnPage);
}

// The tab is marked at once, and the event then makes the page slide the list to that deck.
void SupporterOrderHeader::OnPage(int index) {
  PlaySe(SE::COM_OK_S);
  ChangePage(index);
  DispatchViewEvent(EVENT_SUPPORTERORDERHEADER_PAGECLICK, index);
}

// Only marks the tabs and sends no event, so OnPageUpdate can call it after a swipe without
// starting another slide. The current tab is made untouchable: at index 2 the third tab is lit and
// locked, and the others can be tapped.
void SupporterOrderHeader::ChangePage(int index) {
  for (int tab = 0; tab < std::ssize(m_Pages); ++tab) {
    if (const Ref<GameObject> mark = m_Pages[tab]->Owner().Find("OnGroup", Search::IncludeInactive))
      mark->SetActive(tab == index);
    m_Pages[tab]->SetInteractable(tab != index);
  }
}

// The page

DESCRIBE(SupporterOrderPage) {
  REQUIRED_FIELDS(m_orderStatusDialogPrefab, m_list, m_slide, m_header, m_recommendedOrderDialog, m_breakupDisabledMask,
                  m_EffectValuesHeaderPrefab, m_EffectValuesHeaderParent, m_BreakupDialogMessage, m_costume);
  ACTIONS(OnBreakupButton, OnRecommendButton);
}

void SupporterOrderPage::OnStart() {
  Super::OnStart();
  Setup();
  m_costume->Setup(Bind(this, &Self::RequestFigure));
  AddViewEventHandler(SupporterOrderHeader::EVENT_SUPPORTERORDERHEADER_PAGECLICK,
                      [this](int index) { m_list->PageSlide(index); });
}

void SupporterOrderPage::Setup() {
  using namespace SupporterOrderPageEvent;
  // Registered before the list is created, so that the event isn't missed even if the list sends
  // it during creation.
  AddViewEventHandler(OrderListEvent::EVENT_ORDERLIST_CREATED, &Self::OnCreatedOrderList);

  m_list->CreateEditableOrderList(*this, Bind(this, &Self::OnPageUpdate),
                                  Bind(this, [this](int slot) { ClickCard(slot, nullptr); }), m_specialEventSpSprite,
                                  SceneCardIconSp::Mode::BOTTOM);
  // Sets the tab and the breakup mask for the deck selected on entry, without waiting for the
  // first page change.
  OnPageUpdate(GetProxy<DeckProxy>().SelectEditableDeckIndex());

  const Ref<EffectValuesHeader> header = Clone(m_EffectValuesHeaderPrefab, m_EffectValuesHeaderParent);
  if (const auto& series = GetProxy<SeriesProxy>().SeriesDTO())
    header->Setup(*GetProxy<EventProxy>().EventMasterData(), *series, GetProxy<CardProxy>().GetServerTime());
}

// Runs once the panels exist. The boost arrows have to be set here because each panel hid its own
// in SetDeck, and the page slides in only after arrows and costumes are in place.
void SupporterOrderPage::OnCreatedOrderList() {
  m_list->UpdateArrows(*GetProxy<EventProxy>().EventMasterData());
  m_list->ShowEditedCostumes(GetProxy<DeckProxy>());

  AddCardHandlers();

  SlideIn();
  DispatchViewEvent(Events().pageReady);
}

void SupporterOrderPage::OnPageUpdate(int index) {
  m_header->ChangePage(index);
  const std::vector<PutDeckDTO>& copies = GetProxy<DeckProxy>().PutDecks();
  // An index outside the copies gives null, which disables the breakup below just as an empty deck
  // does. A leader plus one more card enables it.
  const PutDeckDTO* copy = index >= 0 && index < std::ssize(copies) ? &copies[index] : nullptr;
  // Every series deck keeps its leader in a breakup.
  m_breakupDisabledMask->SetActive(!copy || copy->IsEmpty() || copy->IsOnlyLeader());
}

void SupporterOrderPage::SlideIn(Action<> callback) { m_slide->onRightIn(std::move(callback)); }

void SupporterOrderPage::SlideOut(Action<> callback) { m_slide->onRightOut(std::move(callback)); }

void SupporterOrderPage::OnBreakupButton() {
  // Once the page is leaving, a tap must not open a dialog over it or change the deck.
  if (m_isLeaving) return;
  PlaySe(SE::COM_OK);
  DialogBuilder::OpenNoTitleYesNoDialog(m_BreakupDialogMessage, Bind(this, [this] {
                                          DeckProxy& decks = GetProxy<DeckProxy>();
                                          // The deck is looked up when the player says yes, so the
                                          // breakup applies to the one selected at that moment.
                                          // The last argument is true here, while the
                                          // recommendations pass false.
                                          const int index = decks.SelectEditableDeckIndex();
                                          decks.BreakupDeck(index, GetProxy<UserProxy>().LoginInfo()->RoomObjectRates(),
                                                            EmptySeriesDeckOf(GetProxy<EventProxy>().EventMasterData()),
                                                            true);
                                          ShowDeck(index);
                                        }));
}

void SupporterOrderPage::OnRecommendButton() {
  if (m_isLeaving) return;
  PlaySe(SE::COM_OK);
  DeckProxy& decks = GetProxy<DeckProxy>();
  m_recommendedOrderDialog->SetActive(true);
  // The dialog starts from the feel type recommended for this deck, which follows from its
  // DeckIndex and not from its position.
  m_recommendedOrderDialog->SetFeelType(
      static_cast<int>(SeriesDeckDTO::GetRecommendedFeelType(decks.SelectEditableDeck()->DeckIndex())));
  // Nothing is changed until OK is pressed; opening the dialog leaves the deck alone. The order
  // matters: break up, collect the free cards, fill, and only then redraw.
  m_recommendedOrderDialog->SetOkCallback(Bind(this, [this] {
    DeckProxy& decks = GetProxy<DeckProxy>();
    const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
    const int index = decks.SelectEditableDeckIndex();
    decks.BreakupDeck(index, login->RoomObjectRates(), EmptySeriesDeckOf(GetProxy<EventProxy>().EventMasterData()),
                      false);
    // Only cards of no series deck: this deck's own are free again after the breakup.
    std::vector<Shared<CardDTO>> free;
    // The copies are checked, not the saved decks, so unsaved edits count. A card just put into
    // the second deck is not offered to the first.
    for (const Shared<CardDTO>& card : login->Cards()) {
      if (std::ranges::none_of(decks.PutDecks(), [&](const PutDeckDTO& deck) { return deck.IsExistCard(card->ID()); }))
        free.push_back(card);
    }
    m_recommendedOrderDialog->FillDeck(decks, index, free);
    ShowDeck(index);
    m_recommendedOrderDialog->CloseAndHide();
  }));
  m_recommendedOrderDialog->Open();
}

// Showing a deck again goes through the panel's SetDeck, which hides the boost arrow, so it is set
// anew. The mask is checked again too: a deck cut down to its leader can't be broken up further.
void SupporterOrderPage::OnDeckShown(int index) {
  m_list->UpdateArrows(*GetProxy<EventProxy>().EventMasterData());
  OnPageUpdate(index);
}

void SupporterOrderPage::OnDetail(const Shared<DeckDTO>& deck) {
  PlaySe(SE::COM_OK);
  // Each opening clones a fresh dialog under the page.
  Clone(m_orderStatusDialogPrefab, GetObject())
      ->Open(deck, IconBuilder(), OrderStatusParam::EnumMode::OrderSeriesBattle,
             SeriesDeckDTO::GetDeckFeelType(deck->DeckIndex()));
}

// Turns the picker's choice into a build order. Without a chosen costume the card's default is
// used, and if there is none either, the order goes out with a null costume. With no build
// function set, the request is dropped and show is not called.
void SupporterOrderPage::RequestFigure(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                                       Action<Ref<ChibiCharaBase>> show) {
  if (!m_buildFigure) return;
  const Shared<CostumeMasterDTO> worn = costume ? costume : card->DefaultChibiCostumeMaster();
  StartTask(ShowFigure({.costume = worn ? worn->CostumeDetailMaster() : nullptr,
                        .character = card->CharacterMaster(),
                        .motionNames = CostumeDialogChibiCharaMotionNames,
                        .animatorBaseName = AnimatorNameCostume,
                        .key = FIGURE_KEY},
                       std::move(show)));
}

// The order and the callback are taken by value, as both must outlast the wait for the build. If
// the build yields no figure, show is not called and the picker keeps what it has.
Task SupporterOrderPage::ShowFigure(ChibiFigureOrder order, Action<Ref<ChibiCharaBase>> show) {
  if (const auto figure = co_await m_buildFigure(std::move(order))) show(*figure);
}

}  // namespace tunora
