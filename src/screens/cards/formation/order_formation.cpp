#include "screens/cards/formation/order_formation.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_voice.h"
#include "screens/cards/formation/order_formation_page.h"
#include "screens/cards/picker/order_select_card_page.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

/// The only motion of a figure in the costume picker.
constexpr char COSTUME_MOTION[] = "M_H4001_00_00_L_LOOP";
constexpr char COSTUME_ANIMATOR[] = "Costume";

bool IsSameCard(const Shared<CardDTO>& a, const Shared<CardDTO>& b) { return a && b ? a->ID() == b->ID() : a == b; }

}  // namespace

DESCRIBE(OrderFormation) {}

Task OrderFormation::Prepare() {
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_LONG);
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();

  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  m_orderVoice = Owner().AddComponent<OrderVoice>();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  GetProxy<DeckProxy>().InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);

  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  PackPaths packs = CollectAssetBundleNames();
  if (specialEvent) packs.push_back(specialEvent->AssetBundleName());
  co_await RequestPreload(std::move(packs));

  m_orderIconManager = MakeShared<OrderIconManager>();
  m_orderIconManager->CreateCardIcons(IconBuilder(), GetObject(), login->Cards());
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  AddHandlers();
  co_await ChangeFormationPage();
}

PackPaths OrderFormation::CollectAssetBundleNames() {
  const CostumeProxy& costumes = GetProxy<CostumeProxy>();
  PackPaths packs;
  for (const Shared<CardDTO>& card : GetProxy<UserProxy>().LoginInfo()->Cards()) {
    packs.push_back(card->AssetBundleName());
    if (const auto& costume = card->DefaultChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    if (const auto& costume = card->ChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    for (const auto& costume : costumes.GetChibicharaCostumes(card->CharacterMaster()->Code()))
      packs.push_back(costume->IconAssetBundlelName());
  }
  return packs;
}

void OrderFormation::AddHandlers() {
  using namespace OrderFormationPageEvent;
  AddViewEventHandler(EVENT_ORDERFORMATIONPAGE_CARDCLICK, &Self::OnFormationCardClick);
  AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_CARDCLICK, &Self::OnCardPicked);
  AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_CARDLONGPRESS, &Self::OnCardDetail);
  AddViewEventHandler(EVENT_ORDERFORMATIONPAGE_CARDLONGPRESS, &Self::OnCardDetail);
  AddViewEventHandler(OrderFormationEvent::EVENT_CREATE_CHIBICHARA, &Self::CreateChibiChara);
  AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_PAGEREADY, [this] {
    if (m_orderSelectCard) ShowPickerHeader();
  });
  AddViewEventHandler(EVENT_ORDERFORMATIONPAGE_PAGEREADY, [this] {
    if (!m_orderFormation || m_isLeaving) return;
    ShowFormationHeader(Bind(this, [this] { m_orderVoice->PlayVoice(); }));
    UpdateHeader();
  });
  // The costume icons were opened with the scene.
  AddViewEventHandler(OrderCostume::LoadAssetBundleForOrder,
                      [](const std::string& /*characterCode*/, const Action<>& onFinish) { onFinish(); });
}

void OrderFormation::SceneIn() {
  Super::SceneIn();
  ShowBg();
  if (PrevSceneName() == SceneName::CardDetail && GetProxy<CardProxy>().SelectCard()) {
    UpdateHeader();
    StartTask(ReturnFromCardDetail(GetProxy<CardProxy>().SelectCard()));
    return;
  }
  // The header was hidden when the scene before went: its layout comes back with the page.
  Header()->SetOnBack(Bind(this, &Self::OnBack));
}

// Pages

Task OrderFormation::ChangeFormationPage() {
  m_orderSelectCard = nullptr;
  m_orderFormation = co_await RequestChangePage<OrderFormationPage>(FormationPagePath, true);
  m_orderFormation->SetSpecialEventBadge(m_specialEventSpSprite);
  m_orderFormation->SetActive(true);
  m_pageMode = FormationPagePath;
  ShowBg();
  UpdateHeader();
}

Task OrderFormation::ChangeCardSelectPage() {
  m_orderFormation = nullptr;
  m_orderSelectCard = co_await RequestChangePage<OrderSelectCardPage>(OrderSelectCardPage::PrefabName, true);
  m_orderSelectCard->SetActive(true);
  m_orderSelectCard->Setup(m_orderIconManager, true, m_specialEventSpSprite);
  m_pageMode = OrderSelectCardPage::PrefabName;
  ShowBg();
  UpdateHeader();
}

void OrderFormation::ShowFormationHeader(Action<> onSlideIn) {
  Header()->SetLayoutPatternA(GetText("order_formation/header"), true, Bind(this, &Self::OnBack), std::move(onSlideIn));
}

void OrderFormation::ShowPickerHeader() {
  Header()->SetLayoutPatternA(GetText("common/order_card_selection"), true, Bind(this, &Self::OnBack), [] {});
}

void OrderFormation::OnFormationCardClick(OrderFormationPageEvent::CardClickParam param) {
  if (!m_orderFormation || m_isLeaving) return;
  DeckProxy& decks = GetProxy<DeckProxy>();
  decks.SetSelectCardIndex(static_cast<int>(param.cardIndex));
  decks.SetSelectCard(param.cardDTO);
  m_orderFormation->SlideOutAnimation();
  m_orderFormation = nullptr;
  Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeCardSelectPage()); }));
}

void OrderFormation::OnCardPicked(Shared<CardDTO> card) {
  if (!m_orderSelectCard || !card) return;
  m_orderSelectCard = nullptr;
  DeckProxy& decks = GetProxy<DeckProxy>();
  if (!IsSameCard(card, decks.SelectCard()))
    decks.ChangeCard(decks.SelectEditableDeckIndex(), decks.SelectCardIndex(), card);
  Header()->OnOutAnimation(Bind(this, [this, card] { StartTask(CardSelectToFormation(card)); }));
}

Task OrderFormation::CardSelectToFormation(Shared<CardDTO> card) {
  const auto slot = static_cast<DeckDTO::CardIndex>(GetProxy<DeckProxy>().SelectCardIndex());
  co_await m_orderVoice->Load(*this, std::move(card), slot);
  co_await ChangeFormationPage();
}

// Ways out

void OrderFormation::OnBack() {
  if (m_isLeaving) return;
  if (m_orderSelectCard) {
    const Ref<OrderSelectCardPage> picker = std::exchange(m_orderSelectCard, nullptr);
    picker->SlideOutAnimation();
    Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeFormationPage()); }));
    return;
  }
  if (!m_orderFormation) return;  // between the two pages
  m_isLeaving = true;
  m_orderFormation->SlideOutAnimation();
  Header()->OnOutAnimation(Bind(this, [this] {
    RequestDeck(Bind(this, [this] {
      HideBg();
      ReturnScene(false);
    }));
  }));
}

void OrderFormation::RequestDeck(Action<> callback) { StartTask(SaveDecks(std::move(callback))); }

Task OrderFormation::SaveDecks(Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  if (!co_await GetProxy<DeckProxy>().RequestDeck(login)) co_return;
  loading.Release();
  callback();
}

void OrderFormation::OnCardDetail(Shared<CardDTO> card) {
  if (m_isLeaving || !card) return;
  m_isLeaving = true;
  RequestDeck(Bind(this, [this, card] {
    if (m_orderFormation) m_orderFormation->PageDisontinue();
    Header()->OnOutAnimation(Bind(this, [this, card] {
      GetProxy<CardProxy>().SetSelectCard(card);
      CallScene(SceneName::CardDetail, true);
    }));
  }));
}

Task OrderFormation::ReturnFromCardDetail(Shared<CardDTO> card) {
  m_isLeaving = false;
  GetProxy<CardProxy>().CreatePreviousCard(card, GetProxy<UserProxy>().LoginInfo());
  co_await RequestPreload({card->AssetBundleName()});
  m_orderIconManager->UpdateCardIcon(*card, AssetsBinder());
  if (m_orderFormation) {
    m_orderFormation->SlideInAnimation();
    m_orderFormation->UpdateCard(card);
    m_orderFormation->UpdateParam();
    m_orderFormation->PageContinue();
    ShowFormationHeader([] {});
  } else if (m_orderSelectCard) {
    ShowPickerHeader();
    m_orderSelectCard->Setup(m_orderIconManager, true, m_specialEventSpSprite);
  }
}

// Figures for the costume picker

void OrderFormation::CreateChibiChara(OrderFormationEvent::ChibiCharaParam param) {
  StartTask(BuildChibiChara(std::move(param)));
}

Task OrderFormation::BuildChibiChara(OrderFormationEvent::ChibiCharaParam param) {
  const auto container = ChibiCharaManager::CheckWithMotions({{param.chibi, param.costume}}, {COSTUME_MOTION});
  if (container.ChibiCharaDatas().empty()) co_return;

  LoadingViewHold loading = HoldLoadingView();
  const auto binder = co_await RequestNewBinder(container.TargetAssetBundleNames());
  if (!binder || !co_await RequestAssetsBinderWait(ChibiCharaKey, *binder)) co_return;
  const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBase(
      *binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), COSTUME_ANIMATOR);
  loading.Release();
  if (!figures || figures->empty() || !figures->front()) co_return;
  if (param.finish) param.finish(figures->front());
  const Ref<ChibiCharaBase>& figure = figures->front();
  if (figure && !figure->Owner().Parent()) figure->Owner().Destroy();  // the picker closed meanwhile
}

}  // namespace tunora
