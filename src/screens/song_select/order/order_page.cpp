/*
 * Runs the last step before a song is played: choosing a deck, a boost and auto play, checking
 * that the play can be paid for, and sending the choice to the scene. StartSub builds the page
 * through Setup, and the deck list reports back through an event before the page slides in. The
 * parts for boost, costume, encounter and auto play do their own work and talk to the page through
 * callbacks. The selected deck is kept in DeckProxy and the song in MusicSelectProxy, so the
 * handlers read them afresh. A tap on the play button goes through CheckCost and the ticket check
 * to GotoRhythm.
 */
#include "screens/song_select/order/order_page.h"

#include "engine/animation/animator.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/cards/deck/event_badges.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_header.h"
#include "screens/cards/deck/order_list.h"
#include "screens/cards/status/order_status_dialog.h"
#include "screens/events/common/event_play_dialogs.h"
#include "screens/song_select/order/order_auto_play.h"
#include "screens/song_select/order/order_boost.h"
#include "screens/song_select/order/order_encounter.h"
#include "screens/song_select/order/order_music_info.h"

namespace tunora {
namespace {

using CardIndex = DeckDTO::CardIndex;

/// Where the challenge button's clip is at rest.
constexpr float PLAY_BUTTON_REST = 0.9f;  // a fraction of the clip

// The event is found through the code in the song's profile, so this is meant for event songs.
Shared<EventMasterDTO> EventOf(const MusicDTO& music, const MusicSelectProxy& proxy) {
  return proxy.MasterFinder().FindMaster<EventMasterDTO>(music.MusicProfileMaster()->EventMasterCode());
}

// Gives one entry per deck, each with a costume or null per place. Both deck lists are walked by
// the same index, so they must be in the same order, and there must be an editable deck for each
// put deck.
std::vector<OrderList::DeckCostumes> EditedCostumes(const DeckProxy& proxy) {
  std::vector<OrderList::DeckCostumes> decks;
  for (size_t index = 0; index < proxy.PutDecks().size(); ++index) {
    const PutDeckDTO& deck = proxy.PutDecks()[index];
    const DeckDTO& shown = *proxy.EditableDecks().at(index);
    OrderList::DeckCostumes& costumes = decks.emplace_back();
    for (size_t slot = 0; slot < costumes.size(); ++slot) {
      // The costume code comes from the put deck, but whether the place counts as filled is asked
      // of the editable deck.
      const PutDeckDTO::PutCardDTO& card = deck.putCardDTOs[slot];
      // A place whose card is left out shows empty, without its costume.
      if (card.card_id > 0 && !card.costume_master_code.empty() && shown.GetCard(DeckDTO::CardIndexes[slot]))
        costumes[slot] = proxy.MasterFinder().FindMaster<CostumeMasterDTO>(card.costume_master_code);
    }
  }
  return decks;
}

}  // namespace

DESCRIBE(OrderPage) {
  REQUIRED_FIELDS(m_Slide, m_musicInfo, m_list, m_header, m_disableMask, m_descriptionLine, m_playButtonAnimation,
                  m_orderStatusDialogPrefab, m_lackMedal, m_usePulseGem, m_lackPulseGem, m_boost, m_costume,
                  m_encounter, m_autoPlay, m_challengeButton);
  ACTIONS(OnTapNext, OnSetting);
}

// Inside the class this method's name hides the type of the same name, which is why the type is
// written with its namespace.
MusicSelectProxy& OrderPage::MusicSelectProxy() { return GetProxy<tunora::MusicSelectProxy>(); }

Shared<MusicDTO> OrderPage::GetSelectedMusic() { return MusicSelectProxy().PullSelectedMusic(); }

void OrderPage::SlideInAnimation(Action<> callback) { m_Slide->onRightIn(std::move(callback)); }

void OrderPage::SlideOutAnimation(Action<> callback) {
  // Set before the page moves, so that OnListCreated does not slide it in again if the deck list
  // is finished only now.
  m_isLeaving = true;
  m_boost->OnPageLeave();
  m_Slide->onRightOut(std::move(callback));
}

void OrderPage::HideContents() { m_list->CheckHideContents(m_list->CurrentDeckIndex()); }

bool OrderPage::IsCostumeDialog() const { return m_costume->IsCostumeDialog(); }

void OrderPage::SetHaveAutoTicket(int count) { m_autoPlay->SetHaveAutoTicket(count); }

void OrderPage::SetCostumeIconLoad(OrderCostume::IconLoad load) { m_costume->SetIconLoad(std::move(load)); }

void OrderPage::StartSub() {
  // Has to come first: the boost part answers IsBoostEnabled from the params that Setup gives it.
  Setup();
  // The boost guide and the ticket notice are not started together. When the guide is shown, the
  // notice follows from its closing callback, which Setup passes on.
  if (m_boost->IsBoostEnabled() && MusicSelectProxy().ShouldShowBoostGuide()) {
    m_boost->CallBoostGuide();
  } else {
    m_autoPlay->CheckNoticeUseTicket();
  }
  // The event's own request goes straight to GotoRhythm, without the cost and ticket checks of
  // OnTapNext.
  AddViewEventHandler(MusicSelectEvent::GoToRhythmFromEvent, &Self::GotoRhythm);
  m_costume->Setup(Bind(this, [this](const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                                     Action<Ref<ChibiCharaBase>> show) {
    using Param = MusicSelectEvent::CreateChibiCharaParam;
    // Without a builder no figure is asked for, and the show callback is not called.
    if (!m_buildFigure) return;
    StartTask(ShowCostumeFigure(
        {
            .costume = costume ? costume->CostumeDetailMaster() : nullptr,
            .character = card->CharacterMaster(),
            .motionNames = MusicSelectEvent::CostumeDialogChibiCharaMotionNames,
            .animatorBaseName = MusicSelectEvent::AnimatorNameCostume,
            .isViewModel = true,
            .pageKind = Param::PageKind::ECostumeDialog,
        },
        std::move(show)));
  }));
}

void OrderPage::SetFigureBuild(MusicSelectEvent::ChibiFigureBuild build) {
  // Page and list each keep the builder, so it is copied here first and moved on the next line.
  m_buildFigure = build;
  m_list->SetFigureBuild(std::move(build));
}

// Request and callback come by value, as both are needed across the wait for the figure.
Task OrderPage::ShowCostumeFigure(MusicSelectEvent::CreateChibiCharaParam request, Action<Ref<ChibiCharaBase>> show) {
  const auto built = co_await m_buildFigure(std::move(request));
  if (!built || !built->figure) co_return;
  // The callback is expected to put the figure under a parent. One left without a parent has no
  // taker and is destroyed below; the figure is tested again because the callback may have
  // disposed of it.
  show(built->figure);
  // The picker closed meanwhile.
  if (built->figure && !built->figure->Owner().Parent()) built->figure->Owner().Destroy();
}

void OrderPage::Setup() {
  // Needed before PullMusicData, which shows this user's action points.
  m_UserDto = GetProxy<UserProxy>().LoginInfo()->User();
  // Draws the song at the plain price and also stores its feel type, which CreateDeckPanels needs.
  // If boosts are offered, their first decision draws the price again with the real magnification.
  PullMusicData(1, "");
  // Comes before the deck panels, which are handed this part's info.
  m_encounter->Setup(GetSelectedMusic());
  // The loaded flag is read at the moment of the tap, so a list opened after the cards were loaded
  // skips its own loading.
  AddViewEventHandler(MusicSelectEvent::OnEncounterSpInfoButton,
                      [this] { m_encounter->OpenEncounterSpDialog(m_loadedCard); });
  CreateDeckPanels();
  m_boost->Setup({
      .proxy = &MusicSelectProxy(),
      .user = m_UserDto,
      .music = GetSelectedMusic(),
      .onDecide = Bind(
          this, [this](int magnification, const std::string& itemCode) { PullMusicData(magnification, itemCode); }),
      .onGuideClosed = Bind(this, [this] { m_autoPlay->CheckNoticeUseTicket(); }),
  });
  m_autoPlay->Setup(MusicSelectProxy(), m_UserDto->IsDuringTutorial());
}

void OrderPage::PullMusicData(int magnification, const std::string& itemCode) {
  const Shared<MusicDTO> music = GetSelectedMusic();
  // With no song selected, the display and the stored feel type stay as they are.
  if (!music) return;
  // Event songs are paid with the event's items and others with action points or a boost item, so
  // the item code matters only on the second path.
  if (music->TermType() == MusicTermTypes::Event) {
    m_musicInfo->SetData(*music, MusicSelectProxy(), EventOf(*music, MusicSelectProxy()), magnification);
  } else {
    m_musicInfo->SetData(*music, *m_UserDto, magnification, itemCode);
  }
  m_feelType = music->FeelType();
}

void OrderPage::CreateDeckPanels() {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  // Sets the header, the play button and its mask for the deck selected last, without waiting for
  // the list to be built.
  OnSlide(decks.SelectEditableDeckIndex());
  // The decks get the song's feel type before the list is built from them.
  for (const Shared<DeckDTO>& deck : decks.EditableDecks()) deck->SetFeelType(m_feelType);

  OrderList::Params params{
      .decks = decks.EditableDecks(),
      .putDecks = decks.PutDecks(),
      .iconBuilder = IconBuilder(),
      .editableDeckIndex = decks.SelectEditableDeckIndex(),
      .updateSlideCallback = Bind(this, &Self::OnSlide),
      .cardClickCallback = Bind(this, [this](int slot) { ClickCard(static_cast<CardIndex>(slot), nullptr); }),
      .specialEventSpSprite = m_specialEventSpSprite,
      .serverTime = GetProxy<CardProxy>().GetServerTime(),
      .spIconMode = EventBadgeMode(*this, SceneCardIconSp::Mode::BOTTOM),
  };
  // Registered before the list is asked for, so the event is caught even if it comes during the
  // call.
  AddViewEventHandler(OrderListEvent::EVENT_ORDERLIST_CREATED, &Self::OnListCreated);
  m_list->CreateOrderList(m_feelType, std::move(params), m_encounter->EncounterInfo());
}

void OrderPage::OnListCreated() {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  // Second half of building the list: the costumes are set now that the panels exist. The handlers
  // for taps on them are registered only after this.
  m_list->CreatedOrderList(EditedCostumes(decks), IconBuilder(), decks.SelectEditableDeckIndex());

  using namespace OrderContentEvent;
  AddViewEventHandler(EVENT_ORDERCONTENT_CARDCLICK, &Self::OnCardIconClick);
  AddViewEventHandler(EVENT_COSTUMEICON_CLICK,
                      [this](const ChangeCostumeParam& param) { m_costume->OnCostumeIconClick(param.cardIndex); });
  AddViewEventHandler(OrderHeader::EVENT_ORDERHEADER_PAGECLICK, [this](int index) { m_list->PageSlide(index); });
  AddViewEventHandler(EVENT_ORDERCONTENT_DETAIL, &Self::OnDetail);

  // A back pressed while the decks were laid out has sent the page away already.
  if (!m_isLeaving) {
    SlideInAnimation(Bind(this, [this] {
      if (!IsFromCardList) m_descriptionLine->Play("DescriptionLineFadeInOut");
    }));
  }
  // Sent in either case, also when the page is already leaving and did not slide in.
  DispatchViewEvent(MusicSelectEvent::OrderPageReady);
}

void OrderPage::OnSlide(int index) {
  DeckProxy& decks = GetProxy<DeckProxy>();
  // The index is stored first, since the leader card read next is that of the deck it selects.
  decks.SetSelectEditableDeckIndex(index);
  CheckLeaderCard(decks.SelectEditableDeck()->LeaderCard());
  m_header->ChangePage(index);
}

void OrderPage::CheckLeaderCard(const Shared<CardDTO>& leader) {
  // A speed of 0 stands for the state without a leader, so the clip is touched only when that
  // state changes. Going from a deck with a leader to one without compares true with false: the
  // clip jumps to its rest point at 0.9 and stops. A second deck without a leader compares true
  // with true, and nothing restarts.
  if (!leader != (m_playButtonAnimation->Speed() == 0)) {
    m_playButtonAnimation->PlayFrom("ani_music_select_challengeicon", PLAY_BUTTON_REST);
    m_playButtonAnimation->SetSpeed(leader ? 1 : 0);
  }
  // Set on each call, as the mask must be right even when the clip is left alone.
  m_disableMask->SetActive(!leader);
}

void OrderPage::OnDetail(const Shared<DeckDTO>& deck) {
  PlaySe(SE::COM_OK);
  // Each tap opens a new clone under this page, with the feel type of the song shown.
  Clone(m_orderStatusDialogPrefab, GetObject())
      ->Open(deck, IconBuilder(), OrderStatusParam::EnumMode::OrderSelect, m_feelType);
}

void OrderPage::OnCardIconClick(const Shared<CardDTO>& card) {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  const auto& slots = decks.PutDecks().at(decks.SelectEditableDeckIndex()).putCardDTOs;
  // Turns the tapped card into its place in the selected deck by its ID: a match at the third
  // entry gives slot 2. A card that is not in the deck gives None.
  const auto slot = std::ranges::find(slots, card->ID(), &PutDeckDTO::PutCardDTO::card_id);
  ClickCard(slot == slots.end() ? CardIndex::None : static_cast<CardIndex>(slot - slots.begin()), card);
}

void OrderPage::ClickCard(CardIndex slot, Shared<CardDTO> card) {
  // While an earlier tap is still being worked on, for instance loading cards, further taps are
  // dropped and not queued.
  if (!m_cardClick.IsRunning()) m_cardClick = StartTask(ClickCardTask(slot, std::move(card)));
}

Task OrderPage::ClickCardTask(CardIndex slot, Shared<CardDTO> card) {
  PlaySe(SE::COM_OK);
  // Checked before the loading, so the list's figures are removed at once if the selected deck has
  // no leader.
  if (!GetProxy<DeckProxy>().SelectEditableDeck()->LeaderCard()) m_list->DeleteChibiCharacterAll();
  // The first tap loads the packs of all the player's cards, not just the tapped one. The flag set
  // afterwards spares later taps the wait, and the encounter list reads it too.
  if (!m_loadedCard) co_await PreloadCards(GetProxy<UserProxy>().LoginInfo()->Cards());
  m_loadedCard = true;
  // A card without a place in the deck ends here: its tap has loaded the packs, but no place is
  // selected and no event is sent.
  if (slot == CardIndex::None) co_return;
  // The place is stored before the event goes out, so a handler that reads the proxy finds the
  // tapped one.
  GetProxy<DeckProxy>().SetSelectCardIndex(static_cast<int>(slot));
  DispatchViewEvent(MusicSelectEvent::OrderPageCardClick, MusicSelectEvent::CardClickParam{slot, std::move(card)});
}

Task OrderPage::PreloadCards(std::vector<Shared<CardDTO>> cards) {
  PackPaths packs;
  for (const Shared<CardDTO>& card : cards) packs.push_back(card->AssetBundleName());
  // Held until the coroutine ends, so the loading view covers the whole wait.
  const LoadingViewHold loading = HoldLoadingView();
  co_await RequestPreload(std::move(packs));
}

void OrderPage::OnSetting() {
  PlaySe(SE::COM_OK);
  const auto& open = FeatureHooks::Get().openGameSetting;
  // The settings are reached through a hook that may be unset; the player is then told that they
  // are not available.
  if (!open) return FeatureHooks::ShowUnavailable();
  // The settings open over the scene and may outlast this page, which a back pressed just before is taking away.
  open({AssetsBinder(), GetRootPage()->GetObject(), HoldLoadingView().AsCallback()}, {});
}

void OrderPage::OnTapNext() {
  // After a start has been sent, further taps do nothing. The flag is set in GotoRhythm, so a tap
  // that only opened one of the dialogs below leaves the button usable.
  if (m_IsOnTapNext || !GetSelectedMusic()) return;
  // The price is checked before the tickets, so a player short of both sees the dialog for the
  // price first. Each shortage ends the tap, and the player has to tap again after settling it.
  switch (CheckCost()) {
    case GoToRhythmStatus::STATUS_NEED_MORE_EVENT_MEDAL: return ShowLackMedal();
    case GoToRhythmStatus::STATUS_NEED_MORE_AP: return ShowLackAP();
    case GoToRhythmStatus::STATUS_NEED_CHANGE_BOOST: return m_boost->OpenChangeBoostDialog();
    case GoToRhythmStatus::STATUS_NO_PROBLEM: break;
  }
  // Auto play that is set to use tickets but has none leads to the ticket shop and does not start
  // a play.
  if (m_autoPlay->LacksTicket()) return m_autoPlay->OpenTicketShop();
  GotoRhythm();
}

OrderPage::GoToRhythmStatus OrderPage::CheckCost() {
  using enum GoToRhythmStatus;
  const Shared<MusicDTO> music = GetSelectedMusic();
  // The magnification is 0 while no boosts are offered, and such a play still costs the single
  // price. OrderMusicInfo raises it in the same way, so the check and the price shown agree.
  const int magnification = std::max(1, m_boost->CurrentMagnification());
  if (music->TermType() == MusicTermTypes::Event) {
    // Holding exactly the price is enough. At magnification 3 and 10 items a play, 25 held is
    // short of 30, while 30 passes.
    const bool isShort = MusicSelectProxy().GetItemQuantity(*music) < magnification * music->RequiredItemQuantity();
    return isShort ? STATUS_NEED_MORE_EVENT_MEDAL : STATUS_NO_PROBLEM;
  }
  // An item boost takes the place of action points, so they are not checked here. An item that
  // cannot be used any more asks for another boost.
  if (const std::string& item = m_boost->ItemMasterCode(); !item.empty())
    return MusicSelectProxy().CheckItemBoostCanPlay(item) ? STATUS_NO_PROBLEM : STATUS_NEED_CHANGE_BOOST;
  // Compared with the user record held by the page, which ShowLackAP renews after a recovery.
  const bool isShort = m_UserDto->CurrentActionPoint() < magnification * music->RequiredActionPoint();
  return isShort ? STATUS_NEED_MORE_AP : STATUS_NO_PROBLEM;
}

void OrderPage::ShowLackAP() {
  const auto& open = FeatureHooks::Get().openApRecovery;
  // Without a recovery feature the player only gets a notice that points are short.
  if (!open) {
    DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("order_page/lack_ap"));
    return;
  }
  // After a recovery the user record is taken again before the display, so the amounts before and
  // after paying are worked out from the new points at the current boost.
  const auto onRecovered = Bind(this, [this] {
    m_UserDto = GetProxy<UserProxy>().LoginInfo()->User();
    PullMusicData(m_boost->CurrentMagnification(), m_boost->ItemMasterCode());
    UpdateHeader();
  });
  // The dialog opens under this page: should the page go first, the show goes with it.
  open({AssetsBinder(), GetObject(), HoldLoadingView().AsCallback()}, GetProxy<ItemProxy>().IsRecoveryItem(),
       onRecovered);
}

void OrderPage::ShowLackMedal() {
  const Shared<MusicDTO> music = GetSelectedMusic();
  // Must stay the same product as in CheckCost, so that the dialog names the amount the player was
  // measured against.
  const int needed = std::max(1, m_boost->CurrentMagnification()) * music->RequiredItemQuantity();
  m_lackMedal->OpenDialog(EventOf(*music, MusicSelectProxy()), needed, MusicSelectProxy().GetItemQuantity(*music),
                          Bind(this, [this] {
                            // The song and its term are cleared before going back, so the
                            // selection no longer points to this event song when the page is left.
                            MusicSelectProxy().PushSelectedMusic("");
                            MusicSelectProxy().PushSelectedTerm(MusicTermTypes::Default);
                            Header()->OnBack();
                          }));
}

void OrderPage::GotoRhythm() {
  // Set before the event goes out, so a tap that comes while the scene is changing is ignored.
  m_IsOnTapNext = true;
  // Collects the choices of all parts at this moment. The magnification goes out as stored, so it
  // is 0 when no boosts are offered, unlike in the price checks, which raise it to 1.
  DispatchViewEvent(MusicSelectEvent::GoToRhythm, MusicSelectEvent::GoToRhythmParam{
                                                      .deckIndex = m_list->CurrentDeckIndex(),
                                                      .usePulseGem = m_usePulseGem->UsePulseGem(),
                                                      .isAutoMode = m_autoPlay->IsAutoMode(),
                                                      .useAutoTicket = m_autoPlay->UseAutoTicket(),
                                                      .currentMagnification = m_boost->CurrentMagnification(),
                                                      .itemMasterCode = m_boost->ItemMasterCode(),
                                                  });
}

}  // namespace tunora
