/*
 * Leads the player between the order page, its card picker and the song list. A card click stores
 * the chosen slot in DeckProxy, the picker's answer writes the card into the deck, and the order
 * page is then opened anew. Each step that leaves a page plays the header's out animation and goes
 * on from its callback. m_orderPage and m_orderSelectCard tell OnBack which page is being left.
 */
#include "screens/song_select/scene/music_select_scene_base.h"

#include "foundation/localization/localization_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_voice.h"
#include "screens/cards/picker/order_select_card_page.h"
#include "screens/song_select/order/order_page.h"
#include "server/load/assets_binder.h"

namespace tunora {

using LocalizationManager::GetText;

// Has to run before the order page is used: the header's voice button and CardSelectToOrderList
// dereference m_orderVoice, and the picker is handed m_orderIconManager.
void MusicSelectSceneBase::PrepareDeckPages() {
  m_orderVoice = Owner().AddComponent<OrderVoice>();
  m_orderIconManager = MakeShared<OrderIconManager>();
  m_orderIconManager->CreateCardIcons(IconBuilder(), GetObject(), GetProxy<UserProxy>().LoginInfo()->Cards());
}

void MusicSelectSceneBase::AddDeckPageHandlers() {
  // A page left before it was ready tells so all the same, over the page that followed it.
  AddViewEventHandler(MusicSelectEvent::OrderPageReady, [this] {
    if (!m_orderPage) return;
    // One that is being left would slide its header in again, which drops the end of the slide that leaves it.
    if (m_orderPage->IsLeaving()) return;
    Header()->SetLayoutPatternC(GetText("music_select_scene/order_selection"), true,
                                Bind(this, &MusicSelectSceneBase::OnBack),
                                Bind(this, [this] { m_orderVoice->PlayVoice(); }));
    UpdateHeader();
  });
  AddViewEventHandler(MusicSelectEvent::OrderPageCardClick, &MusicSelectSceneBase::OnCardClick);
  AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_CARDCLICK,
                      [this](Shared<CardDTO> card) { StartTask(OnCardPicked(std::move(card))); });
  AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_PAGEREADY, [this] {
    if (!m_orderSelectCard) return;
    Header()->SetLayoutPatternC(GetText("common/order_card_selection"), true, Bind(this, &MusicSelectSceneBase::OnBack),
                                [] {});
  });
}

// Static and given a Ref, so a call made after the scene is gone yields a task that ends without
// loading. The code is taken by value because the coroutine can outlive the caller's string.
Task MusicSelectSceneBase::PreloadCostumeIcons(Ref<MusicSelectSceneBase> scene, std::string characterCode) {
  if (scene) co_await scene->RequestPreload(scene->CostumeIconPacks(characterCode));
}

Task MusicSelectSceneBase::ChangeOrderPage(bool isFromCardList) {
  // The change destroys the page shown, so a figure build that may still serve it has to end
  // first.
  co_await WaitForFigure();
  ChangePage<OrderPage>(OrderPagePath(), true, [this, isFromCardList](const Ref<OrderPage>& page) {
    m_orderPage = page;
    m_orderSelectCard = nullptr;
    // The page lays the header out once its decks are there; a back before that leaves it already.
    Header()->SetOnBack(Bind(this, &MusicSelectSceneBase::OnBack));
    page->SetIsFromCardList(isFromCardList);
    page->SetHaveAutoTicket(m_HaveAutoTicket);
    page->SetSpecialEventBadge(m_specialEventSpSprite);
    page->SetFigureBuild(FigureBuild());
    page->SetCostumeIconLoad([self = Ref<MusicSelectSceneBase>(this)](std::string characterCode) {
      return PreloadCostumeIcons(self, std::move(characterCode));
    });
    page->SetActive(true);
    UpdateHeader();
  });
}

void MusicSelectSceneBase::OnCardClick(MusicSelectEvent::CardClickParam param) {
  // A card whose pack came in late, while the order page leaves for the song list.
  if (!m_orderPage) return;
  DeckProxy& decks = GetProxy<DeckProxy>();
  // Remembers the clicked slot: OnCardPicked replaces the card at this index, and
  // CardSelectToOrderList loads the voice for it.
  decks.SetSelectCardIndex(static_cast<int>(param.cardIndex));
  decks.SetSelectCard(param.cardDTO);
  m_orderPage->SlideOutAnimation();
  Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeCardSelectPage()); }));
}

Task MusicSelectSceneBase::ChangeCardSelectPage() {
  co_await WaitForFigure();
  ChangePage<OrderSelectCardPage>(OrderSelectCardPage::PrefabName, true, [this](const Ref<OrderSelectCardPage>& page) {
    m_orderSelectCard = page;
    page->SetActive(true);
    page->Setup(m_orderIconManager, false, m_specialEventSpSprite);
    UpdateHeader();
  });
}

Task MusicSelectSceneBase::OnCardPicked(Shared<CardDTO> card) {
  co_await PreloadChibiCharaCostume(card);
  DeckProxy& decks = GetProxy<DeckProxy>();
  // Picking the card that was clicked in the first place leaves the deck unedited.
  if (card != decks.SelectCard()) decks.ChangeCard(decks.SelectEditableDeckIndex(), decks.SelectCardIndex(), card);
  Header()->OnOutAnimation(Bind(this, [this, card] { StartTask(CardSelectToOrderList(card)); }));
}

Task MusicSelectSceneBase::CardSelectToOrderList(Shared<CardDTO> card) {
  const auto slot = static_cast<DeckDTO::CardIndex>(GetProxy<DeckProxy>().SelectCardIndex());
  // The load runs as its own task. Where WaitsForVoice is false, the order page is opened while
  // the voice may still be loading.
  TaskHandle loading = StartTask(m_orderVoice->Load(*this, std::move(card), slot));
  if (WaitsForVoice()) co_await loading;
  co_await ChangeOrderPage(true);
}

void MusicSelectSceneBase::OnBack() {
  // The picker is tested first. ChangeOrderPage clears m_orderSelectCard, so a back on the order
  // page gets past this block to the part below.
  if (m_orderSelectCard) {
    m_orderSelectCard->SlideOutAnimation();
    Header()->OnOutAnimation(Bind(this, [this] { StartTask(ChangeOrderPage(true)); }));
    return;
  }
  if (!m_orderPage) return;  // on its way to the song list already
  m_orderPage->HideContents();
  m_orderPage->SlideOutAnimation();
  Header()->OnOutAnimation(Bind(this, [this] {
    // Cleared before the change, so further back presses do nothing and IsCreateChibiCharaPage
    // accepts the song page's figure requests.
    m_orderPage = nullptr;
    ChangePage(SongPagePath(), true);
  }));
}

void MusicSelectSceneBase::OnPlayDeclined() {
  if (m_orderPage) m_orderPage->CancelStart();
}

// A dialog figure counts only while the order page has that dialog open; if it is closed during
// the build, BuildChibiChara destroys the figure.
bool MusicSelectSceneBase::IsCostumeDialog(const ChibiRequest& request) const {
  return m_orderPage && m_orderPage->IsCostumeDialog() && request.pageKind == ChibiRequest::PageKind::ECostumeDialog;
}

}  // namespace tunora
