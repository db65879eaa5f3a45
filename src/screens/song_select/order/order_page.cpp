#include "screens/song_select/order/order_page.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/tips/guide.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/cards/costume/costume_dialog.h"
#include "screens/cards/deck/event_badges.h"
#include "screens/cards/deck/order_encounter_info.h"
#include "screens/cards/deck/order_header.h"
#include "screens/cards/deck/order_list.h"
#include "screens/cards/status/order_status_dialog.h"
#include "screens/events/common/event_play_dialogs.h"
#include "screens/events/encounter/encounter_bonus_views.h"
#include "screens/shop/auto_ticket/auto_setting_manager.h"
#include "screens/song_select/boost/boost_dialog_base.h"
#include "screens/song_select/boost/change_boost_dialog.h"
#include "screens/song_select/order/order_music_info.h"

namespace tunora {
namespace {

using CardIndex = DeckDTO::CardIndex;

/// Where the challenge button's clip is at rest.
constexpr float PLAY_BUTTON_REST = 0.9f;

Shared<EventMasterDTO> EventOf(const MusicDTO& music, const MusicSelectProxy& proxy) {
  return proxy.MasterFinder().FindMaster<EventMasterDTO>(music.MusicProfileMaster()->EventMasterCode());
}

std::vector<OrderList::DeckCostumes> EditedCostumes(const DeckProxy& proxy) {
  std::vector<OrderList::DeckCostumes> decks;
  for (size_t index = 0; index < proxy.PutDecks().size(); ++index) {
    const PutDeckDTO& deck = proxy.PutDecks()[index];
    const DeckDTO& shown = *proxy.EditableDecks().at(index);
    OrderList::DeckCostumes& costumes = decks.emplace_back();
    for (size_t slot = 0; slot < costumes.size(); ++slot) {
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
                  m_costumeDialogPrefab, m_orderStatusDialogPrefab, m_BoostSettingButton, m_BaseMultipleBoostDialog,
                  m_BaseBoostDialog, m_ChangeBoostDialog, m_orderEncounterInfo, m_encounterSpDialogPrefab, m_lackMedal,
                  m_usePulseGem, m_lackPulseGem, m_autoSetting, m_AutoBalloon, m_playButtonImage, m_autoPlaySprite,
                  m_playSprite);
  ACTIONS(OnTapNext, OnBoostSetting, OnSetting);
}

MusicSelectProxy& OrderPage::MusicSelectProxy() { return GetProxy<tunora::MusicSelectProxy>(); }

Shared<MusicDTO> OrderPage::GetSelectedMusic() { return MusicSelectProxy().PullSelectedMusic(); }

void OrderPage::SlideInAnimation(Action<> callback) { m_Slide->onRightIn(std::move(callback)); }

void OrderPage::SlideOutAnimation(Action<> callback) {
  m_isLeaving = true;
  // A back that came as the guide opened, before it covered the page, takes the guide away with the page.
  if (m_guide) m_guide->Owner().Destroy();
  m_Slide->onRightOut(std::move(callback));
}

void OrderPage::HideContents() { m_list->CheckHideContents(m_list->CurrentDeckIndex()); }

void OrderPage::StartSub() {
  Setup();
  if (IsBoostEnabled() && MusicSelectProxy().ShouldShowBoostGuide()) {
    CallBoostGuide();
  } else {
    m_autoSetting->CheckNoticeUseTicket();
  }
  AddViewEventHandler(MusicSelectEvent::GoToRhythmFromEvent, &Self::GotoRhythm);
  m_costumeDialog = Clone(m_costumeDialogPrefab, GetObject());
}

void OrderPage::Setup() {
  m_UserDto = GetProxy<UserProxy>().LoginInfo()->User();
  PullMusicData(1, "");
  SetupEncounter();
  CreateDeckPanels();
  m_BoostSettingButton->SetActive(IsBoostEnabled());
  if (IsBoostEnabled()) BoostInit();
  SetupAuto();
}

void OrderPage::SetupAuto() {
  m_AutoBalloon->SetActive(false);
  if (m_UserDto->IsDuringTutorial()) {
    m_autoSetting->SetActive(false);
    return MusicSelectProxy().SetLastAutoPlay(false);
  }
  const Shared<MusicAutoModeDTO>& mode = MusicSelectProxy().AutoMode();
  if (!mode || !mode->IsAutoModeEnable()) return m_autoSetting->SetActive(false);
  m_autoSetting->Init(
      MusicSelectProxy(), AssetsBinder(), Bind(this, &Self::UpdateAutoDisplay),
      Bind(this, [this](int count) { DispatchViewEvent(MusicSelectEvent::UpdateHaveAutoTicket, count); }));
  UpdateAutoDisplay();
}

void OrderPage::UpdateAutoDisplay() {
  m_AutoBalloon->SetActive(IsAutoMode());
  m_playButtonImage->SetSprite(IsAutoMode() ? m_autoPlaySprite : m_playSprite);
}

bool OrderPage::IsAutoMode() const { return m_autoSetting->IsInitialized() && m_autoSetting->IsEnableAuto(); }

bool OrderPage::UseAutoTicket() {
  if (!m_autoSetting->IsInitialized()) return false;
  int tickets = 0;
  DispatchViewEvent(MusicSelectEvent::GetAutoTicketQuantity, Action<int>([&tickets](int count) { tickets = count; }));
  const Shared<AutoTicketDTO>& held = MusicSelectProxy().AutoMode()->AutoTicket();
  return m_autoSetting->IsEnableAuto() && m_autoSetting->UseTicket() && held && held->ItemMaster() && tickets > 0;
}

void OrderPage::PullMusicData(int magnification, const std::string& itemCode) {
  const Shared<MusicDTO> music = GetSelectedMusic();
  if (!music) return;
  if (music->TermType() == MusicTermTypes::Event) {
    m_musicInfo->SetData(*music, MusicSelectProxy(), EventOf(*music, MusicSelectProxy()), magnification);
  } else {
    m_musicInfo->SetData(*music, *m_UserDto, magnification, itemCode);
  }
  m_feelType = music->FeelType();
}

void OrderPage::CreateDeckPanels() {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  OnSlide(decks.SelectEditableDeckIndex());
  for (const Shared<DeckDTO>& deck : decks.EditableDecks()) deck->SetFeelType(m_feelType);

  OrderList::Params params{
      .decks = decks.EditableDecks(),
      .putDecks = decks.PutDecks(),
      .iconBuilder = IconBuilder(),
      .editableDeckIndex = decks.SelectEditableDeckIndex(),
      .updateSlideCallback = Bind(this, &Self::OnSlide),
      .cardClickCallback = Bind(this, [this](int slot) { ClickCard(static_cast<CardIndex>(slot), nullptr); }),
      .serverTime = GetProxy<CardProxy>().GetServerTime(),
      .spIconMode = EventBadgeMode(*this, SceneCardIconSp::Mode::BOTTOM),
  };
  const auto keepMark = [&params](Shared<Sprite> mark) { params.specialEventSpSprite = std::move(mark); };
  DispatchViewEvent(MusicSelectEvent::OrderPagePrepare, MusicSelectEvent::PrepareParam{keepMark});
  AddViewEventHandler(OrderListEvent::EVENT_ORDERLIST_CREATED, &Self::OnListCreated);
  m_list->CreateOrderList(m_feelType, std::move(params));
}

void OrderPage::OnListCreated() {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  m_list->CreatedOrderList(EditedCostumes(decks), IconBuilder(), decks.SelectEditableDeckIndex());

  using namespace OrderContentEvent;
  AddViewEventHandler(EVENT_ORDERCONTENT_CARDCLICK, &Self::OnCardIconClick);
  AddViewEventHandler(EVENT_COSTUMEICON_CLICK,
                      [this](const ChangeCostumeParam& param) { OnCostumeIconClick(param.cardIndex); });
  AddViewEventHandler(OrderHeader::EVENT_ORDERHEADER_PAGECLICK, [this](int index) { m_list->PageSlide(index); });
  AddViewEventHandler(EVENT_ORDERCONTENT_DETAIL, &Self::OnDetail);

  // A back pressed while the decks were laid out has sent the page away already.
  if (!m_isLeaving) {
    SlideInAnimation(Bind(this, [this] {
      if (!IsFromCardList) m_descriptionLine->Play("DescriptionLineFadeInOut");
    }));
  }
  DispatchViewEvent(MusicSelectEvent::OrderPageReady);
}

void OrderPage::OnSlide(int index) {
  DeckProxy& decks = GetProxy<DeckProxy>();
  decks.SetSelectEditableDeckIndex(index);
  CheckLeaderCard(decks.SelectEditableDeck()->LeaderCard());
  m_header->ChangePage(index);
}

void OrderPage::CheckLeaderCard(const Shared<CardDTO>& leader) {
  if (!leader != (m_playButtonAnimation->Speed() == 0)) {
    m_playButtonAnimation->PlayFrom("ani_music_select_challengeicon", PLAY_BUTTON_REST);
    m_playButtonAnimation->SetSpeed(leader ? 1 : 0);
  }
  m_disableMask->SetActive(!leader);
}

void OrderPage::OnDetail(const Shared<DeckDTO>& deck) {
  PlaySe(SE::COM_OK);
  Clone(m_orderStatusDialogPrefab, GetObject())
      ->Open(deck, IconBuilder(), OrderStatusParam::EnumMode::OrderSelect, m_feelType);
}

void OrderPage::OnCardIconClick(const Shared<CardDTO>& card) {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  const auto& slots = decks.PutDecks().at(decks.SelectEditableDeckIndex()).putCardDTOs;
  const auto slot = std::ranges::find(slots, card->ID(), &PutDeckDTO::PutCardDTO::card_id);
  ClickCard(slot == slots.end() ? CardIndex::None : static_cast<CardIndex>(slot - slots.begin()), card);
}

void OrderPage::ClickCard(CardIndex slot, Shared<CardDTO> card) {
  if (!m_cardClick.IsRunning()) m_cardClick = StartTask(ClickCardTask(slot, std::move(card)));
}

Task OrderPage::ClickCardTask(CardIndex slot, Shared<CardDTO> card) {
  PlaySe(SE::COM_OK);
  if (!GetProxy<DeckProxy>().SelectEditableDeck()->LeaderCard()) m_list->DeleteChibiCharacterAll();
  if (!m_loadedCard) co_await PreloadCards(GetProxy<UserProxy>().LoginInfo()->Cards());
  m_loadedCard = true;
  if (slot == CardIndex::None) co_return;
  GetProxy<DeckProxy>().SetSelectCardIndex(static_cast<int>(slot));
  DispatchViewEvent(MusicSelectEvent::OrderPageCardClick, MusicSelectEvent::CardClickParam{slot, std::move(card)});
}

Task OrderPage::PreloadCards(std::vector<Shared<CardDTO>> cards) {
  PackPaths packs;
  for (const Shared<CardDTO>& card : cards) packs.push_back(card->AssetBundleName());
  const LoadingViewHold loading = HoldLoadingView();
  co_await RequestPreload(std::move(packs));
}

void OrderPage::OnSetting() {
  PlaySe(SE::COM_OK);
  const auto& open = FeatureHooks::Get().openGameSetting;
  if (!open) return FeatureHooks::ShowUnavailable();
  // The settings open over the scene and may outlast this page, which a back pressed just before is taking away.
  open({AssetsBinder(), GetRootPage()->GetObject(), HoldLoadingView().AsCallback()}, {});
}

void OrderPage::OnTapNext() {
  if (m_IsOnTapNext || !GetSelectedMusic()) return;
  switch (CheckCost()) {
    case GoToRhythmStatus::STATUS_NEED_MORE_EVENT_MEDAL: return ShowLackMedal();
    case GoToRhythmStatus::STATUS_NEED_MORE_AP: return ShowLackAP();
    case GoToRhythmStatus::STATUS_NEED_CHANGE_BOOST: return OpenChangeBoostDialog();
    case GoToRhythmStatus::STATUS_NO_PROBLEM: break;
  }
  if (IsAutoMode() && m_autoSetting->UseTicket() && !m_autoSetting->HaveTicket()) {
    return m_autoSetting->OnAutoTicketShop(false);
  }
  GotoRhythm();
}

OrderPage::GoToRhythmStatus OrderPage::CheckCost() {
  using enum GoToRhythmStatus;
  const Shared<MusicDTO> music = GetSelectedMusic();
  const int magnification = std::max(1, m_CurrentMagnification);
  if (music->TermType() == MusicTermTypes::Event) {
    const bool isShort = MusicSelectProxy().GetItemQuantity(*music) < magnification * music->RequiredItemQuantity();
    return isShort ? STATUS_NEED_MORE_EVENT_MEDAL : STATUS_NO_PROBLEM;
  }
  if (!m_ItemMasterCode.empty())
    return MusicSelectProxy().CheckItemBoostCanPlay(m_ItemMasterCode) ? STATUS_NO_PROBLEM : STATUS_NEED_CHANGE_BOOST;
  const bool isShort = m_UserDto->CurrentActionPoint() < magnification * music->RequiredActionPoint();
  return isShort ? STATUS_NEED_MORE_AP : STATUS_NO_PROBLEM;
}

void OrderPage::ShowLackAP() {
  const auto& open = FeatureHooks::Get().openApRecovery;
  if (!open) {
    DialogBuilder::OpenNoTitleOkDialog(LocalizationManager::GetText("order_page/lack_ap"));
    return;
  }
  const auto onRecovered = Bind(this, [this] {
    m_UserDto = GetProxy<UserProxy>().LoginInfo()->User();
    PullMusicData(m_CurrentMagnification, m_ItemMasterCode);
    UpdateHeader();
  });
  ShowLoadingView(true);
  open({AssetsBinder(), GetObject(), Bind(this, [this] { ShowLoadingView(false); })},
       GetProxy<ItemProxy>().IsRecoveryItem(), onRecovered);
}

void OrderPage::ShowLackMedal() {
  const Shared<MusicDTO> music = GetSelectedMusic();
  const int needed = std::max(1, m_CurrentMagnification) * music->RequiredItemQuantity();
  m_lackMedal->OpenDialog(EventOf(*music, MusicSelectProxy()), needed, MusicSelectProxy().GetItemQuantity(*music),
                          Bind(this, [this] {
                            MusicSelectProxy().PushSelectedMusic("");
                            MusicSelectProxy().PushSelectedTerm(MusicTermTypes::Default);
                            Header()->OnBack();
                          }));
}

void OrderPage::GotoRhythm() {
  m_IsOnTapNext = true;
  DispatchViewEvent(MusicSelectEvent::GoToRhythm, MusicSelectEvent::GoToRhythmParam{
                                                      .deckIndex = m_list->CurrentDeckIndex(),
                                                      .usePulseGem = m_usePulseGem->UsePulseGem(),
                                                      .isAutoMode = IsAutoMode(),
                                                      .useAutoTicket = UseAutoTicket(),
                                                      .currentMagnification = m_CurrentMagnification,
                                                      .itemMasterCode = m_ItemMasterCode,
                                                  });
}

}  // namespace tunora
