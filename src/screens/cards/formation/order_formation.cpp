/*
 * Runs the deck editor from loading to saving. Prepare sets up the editable decks, preloads the
 * packs, builds the icons and shows the first page; the shared editing base then switches between
 * that page and the card picker. Both work on the deck proxy, whose selected deck and slot tell
 * PutCard where a card goes. Leaving goes through SaveDecks, and the scene changes in its
 * callback.
 */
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

}  // namespace

DESCRIBE(OrderFormation) {}

Task OrderFormation::Prepare() {
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_LONG);
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();

  m_orderVoice = Owner().AddComponent<OrderVoice>();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  // Must precede ChangeOrderPage: the page reads the editable decks and their copies from the
  // proxy as soon as it is set up.
  GetProxy<DeckProxy>().InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);

  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  PackPaths packs = CollectCardPacks();
  // Joins the same preload as the card packs, because the event's sprite is loaded from the binder
  // right after it.
  if (specialEvent) packs.push_back(specialEvent->AssetBundleName());
  co_await RequestPreload(std::move(packs));

  m_orderIconManager = MakeShared<OrderIconManager>();
  m_orderIconManager->CreateCardIcons(IconBuilder(), GetObject(), login->Cards());
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  // The handlers stand before the first page does, or its ready event would find no one to bring
  // in the header.
  AddHandlers();
  co_await ChangeOrderPage();
}

void OrderFormation::AddHandlers() { AddEditingHandlers(OrderFormationPageEvent::EVENTS); }

void OrderFormation::SceneIn() {
  Super::SceneIn();
  ShowBg();
  // Back from a card's detail, the proxy still holds the card that was opened. The early return
  // skips SetOnBack, since ReturnFromCardDetail lays out the header with OnBack itself.
  if (PrevSceneName() == SceneName::CardDetail && GetProxy<CardProxy>().SelectCard()) {
    UpdateHeader();
    StartTask(ReturnFromCardDetail(GetProxy<CardProxy>().SelectCard()));
    return;
  }
  // The header was hidden when the scene before went: its layout comes back with the page.
  Header()->SetOnBack(Bind(this, &Self::OnBack));
}

// The slots

void OrderFormation::PutCard(DeckProxy& decks, Shared<CardDTO> card) {
  decks.ChangeCard(decks.SelectEditableDeckIndex(), decks.SelectCardIndex(), std::move(card));
}

// Ways out

void OrderFormation::OnBack() {
  if (m_isLeaving) return;
  if (m_pickerPage) {
    // Clearing the picker at once makes a second back during the animation find neither page and
    // do nothing.
    std::exchange(m_pickerPage, nullptr)->SlideOutAnimation();
    Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeOrderPage()); }));
    return;
  }
  if (!m_orderPage) return;  // between the two pages
  m_isLeaving = true;
  m_orderPage->SlideOutAnimation();
  Header()->OnOutAnimation(Bind(this, [this] {
    RequestDeck(Bind(this, [this] {
      HideBg();
      ReturnScene(false);
    }));
  }));
}

// The callback runs only when the request yields true; otherwise the task ends and the player is
// not taken on. The loading view is released first, so that it doesn't cover what the callback
// starts.
Task OrderFormation::SaveDecks(Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  if (!co_await GetProxy<DeckProxy>().RequestDeck(login)) co_return;
  loading.Release();
  callback();
}

}  // namespace tunora
