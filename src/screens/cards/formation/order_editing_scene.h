#pragma once

#include "foundation/localization/localization_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/deck/order_costume.h"
#include "screens/cards/deck/order_voice.h"
#include "screens/cards/formation/editable_order_page.h"
#include "screens/cards/picker/order_icon_manager.h"
#include "screens/cards/picker/order_select_card_page.h"
#include "server/load/assets_binder.h"

namespace tunora {

/// What the scenes that edit decks slot by slot have in common: the order page of a deck and the card picker for a
/// slot. A slot tapped opens the picker; the card picked goes into the slot, its voice is loaded, and the order page
/// comes back to play it. A long press on a card saves the decks and opens the card's detail, and the way back from it
/// shows the card as it now is. `OrderPage` and `PickerPage` are the scene's two pages; the scene says how a picked
/// card goes into the deck, how the decks are saved and where back leads.
template <class SceneBase, class OrderPage, class PickerPage>
class OrderEditingScene : public SceneBase {
 public:
  /// Saves the decks, and then runs the action.
  void RequestDeck(Action<> action) { this->StartTask(SaveDecks(std::move(action))); }
  void OnCardDetail(Shared<CardDTO> card);

 protected:
  /// The packs of the player's cards with the icons of their costumes.
  PackPaths CollectCardPacks();
  /// The picker's events and the order page's: a slot tapped, a card held long, and the page's readiness, by which its
  /// header comes and the voice plays.
  void AddEditingHandlers(const OrderPageEvents& orderPage);
  /// A slot of the order page was tapped: the picker comes for it.
  void OnSlotClick(int cardIndex, Shared<CardDTO> card);
  void OnCardPicked(Shared<CardDTO> card);
  /// After a card's detail: the card as it now is, on the page that is shown.
  Task ReturnFromCardDetail(Shared<CardDTO> card);
  /// The order page from `path`, or the picker, in place of the page shown.
  Task ShowOrderPage(const char* path);
  Task ShowPickerPage(const char* path);
  void ShowOrderHeader(Action<> onSlideIn);
  void ShowPickerHeader();
  template <class Page>
  static void SlideOutOf(const Ref<Page>& page, Action<> callback = {});

  virtual Task ChangeOrderPage() = 0;
  virtual Task ChangePickerPage() = 0;
  /// Puts the picked card into the slot chosen, in the deck chosen.
  virtual void PutCard(DeckProxy& decks, Shared<CardDTO> card) = 0;
  virtual Task SaveDecks(Action<> action) = 0;
  virtual void OnBack() = 0;

  /// The template of the page shown.
  std::string m_pageMode;
  Shared<OrderIconManager> m_orderIconManager;
  Ref<OrderPage> m_orderPage;
  Ref<PickerPage> m_pickerPage;
  Ref<OrderVoice> m_orderVoice;
  Shared<Sprite> m_specialEventSpSprite;
  /// The player is on the way out: a second back or long press does nothing.
  bool m_isLeaving = false;

 private:
  Task PickedToOrderPage(Shared<CardDTO> card);
};

template <class SceneBase, class OrderPage, class PickerPage>
PackPaths OrderEditingScene<SceneBase, OrderPage, PickerPage>::CollectCardPacks() {
  const CostumeProxy& costumes = this->template GetProxy<CostumeProxy>();
  PackPaths packs;
  for (const Shared<CardDTO>& card : this->template GetProxy<UserProxy>().LoginInfo()->Cards()) {
    packs.push_back(card->AssetBundleName());
    if (const auto& costume = card->DefaultChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    if (const auto& costume = card->ChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    for (const auto& costume : costumes.GetChibicharaCostumes(card->CharacterMaster()->Code()))
      packs.push_back(costume->IconAssetBundlelName());
  }
  return packs;
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::AddEditingHandlers(const OrderPageEvents& orderPage) {
  this->AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_CARDCLICK,
                            [this](Shared<CardDTO> card) { OnCardPicked(std::move(card)); });
  this->AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_CARDLONGPRESS,
                            [this](Shared<CardDTO> card) { OnCardDetail(std::move(card)); });
  this->AddViewEventHandler(OrderSelectCardPage::EVENT_ORDERSELECTCARDPAGE_PAGEREADY, [this] {
    if (m_pickerPage) ShowPickerHeader();
  });
  this->AddViewEventHandler(orderPage.cardClick,
                            [this](int slot, Shared<CardDTO> card) { OnSlotClick(slot, std::move(card)); });
  this->AddViewEventHandler(orderPage.cardLongPress, [this](Shared<CardDTO> card) { OnCardDetail(std::move(card)); });
  this->AddViewEventHandler(orderPage.pageReady, [this] {
    if (!m_orderPage || m_isLeaving) return;
    ShowOrderHeader(Bind(this, [this] { m_orderVoice->PlayVoice(); }));
    this->UpdateHeader();
  });
}

template <class SceneBase, class OrderPage, class PickerPage>
template <class Page>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::SlideOutOf(const Ref<Page>& page, Action<> callback) {
  if constexpr (requires { page->SlideOutAnimation(callback); }) {
    page->SlideOutAnimation(std::move(callback));
  } else {
    page->SlideOut(std::move(callback));
  }
}

template <class SceneBase, class OrderPage, class PickerPage>
Task OrderEditingScene<SceneBase, OrderPage, PickerPage>::ShowOrderPage(const char* path) {
  m_pickerPage = nullptr;
  m_orderPage = co_await this->template RequestChangePage<OrderPage>(path, true);
  m_orderPage->SetSpecialEventBadge(m_specialEventSpSprite);
  // A scene that builds figures builds those of the page's costume picker; another page builds its own.
  if constexpr (requires { m_orderPage->SetFigureBuild(this->FigureBuild()); }) {
    m_orderPage->SetFigureBuild(this->FigureBuild());
  }
  m_orderPage->SetActive(true);
  m_pageMode = path;
  this->ShowBg();
  this->UpdateHeader();
}

template <class SceneBase, class OrderPage, class PickerPage>
Task OrderEditingScene<SceneBase, OrderPage, PickerPage>::ShowPickerPage(const char* path) {
  m_orderPage = nullptr;
  m_pickerPage = co_await this->template RequestChangePage<PickerPage>(path, true);
  m_pickerPage->SetActive(true);
  m_pickerPage->Setup(m_orderIconManager, true, m_specialEventSpSprite);
  m_pageMode = path;
  this->ShowBg();
  this->UpdateHeader();
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::ShowOrderHeader(Action<> onSlideIn) {
  this->Header()->SetLayoutPatternA(LocalizationManager::GetText("order_formation/header"), true,
                                    Bind(this, &OrderEditingScene::OnBack), std::move(onSlideIn));
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::ShowPickerHeader() {
  this->Header()->SetLayoutPatternA(LocalizationManager::GetText("common/order_card_selection"), true,
                                    Bind(this, &OrderEditingScene::OnBack), [] {});
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::OnSlotClick(int cardIndex, Shared<CardDTO> card) {
  if (!m_orderPage || m_isLeaving) return;
  DeckProxy& decks = this->template GetProxy<DeckProxy>();
  decks.SetSelectCardIndex(cardIndex);
  decks.SetSelectCard(std::move(card));
  SlideOutOf(std::exchange(m_orderPage, nullptr));
  this->Header()->OnOutAnimation(Bind(this, [this] { this->StartTask(ChangePickerPage()); }));
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::OnCardPicked(Shared<CardDTO> card) {
  if (!m_pickerPage || !card) return;
  m_pickerPage = nullptr;
  DeckProxy& decks = this->template GetProxy<DeckProxy>();
  const Shared<CardDTO>& before = decks.SelectCard();
  if (!before || before->ID() != card->ID()) PutCard(decks, card);
  this->Header()->OnOutAnimation(Bind(this, [this, card] { this->StartTask(PickedToOrderPage(card)); }));
}

template <class SceneBase, class OrderPage, class PickerPage>
Task OrderEditingScene<SceneBase, OrderPage, PickerPage>::PickedToOrderPage(Shared<CardDTO> card) {
  const auto slot = static_cast<DeckDTO::CardIndex>(this->template GetProxy<DeckProxy>().SelectCardIndex());
  co_await m_orderVoice->Load(*this, std::move(card), slot);
  co_await ChangeOrderPage();
}

template <class SceneBase, class OrderPage, class PickerPage>
void OrderEditingScene<SceneBase, OrderPage, PickerPage>::OnCardDetail(Shared<CardDTO> card) {
  if (m_isLeaving || !card) return;
  m_isLeaving = true;
  RequestDeck(Bind(this, [this, card] {
    if (m_orderPage) m_orderPage->PageDisontinue();
    this->Header()->OnOutAnimation(Bind(this, [this, card] {
      this->template GetProxy<CardProxy>().SetSelectCard(card);
      this->CallScene(SceneName::CardDetail, true);
    }));
  }));
}

template <class SceneBase, class OrderPage, class PickerPage>
Task OrderEditingScene<SceneBase, OrderPage, PickerPage>::ReturnFromCardDetail(Shared<CardDTO> card) {
  m_isLeaving = false;
  this->template GetProxy<CardProxy>().CreatePreviousCard(card, this->template GetProxy<UserProxy>().LoginInfo());
  co_await this->RequestPreload({card->AssetBundleName()});
  if (m_orderPage) {
    m_orderIconManager->UpdateCardIcon(*card, this->AssetsBinder());
    if constexpr (requires { m_orderPage->SlideInAnimation(); }) {
      m_orderPage->SlideInAnimation();
    } else {
      m_orderPage->SlideIn();
    }
    m_orderPage->UpdateCard(card);
    m_orderPage->UpdateParam();
    m_orderPage->PageContinue();
    ShowOrderHeader([] {});
  } else if (m_pickerPage) {
    m_orderIconManager->UpdateCardIcon(*card, this->AssetsBinder());
    ShowPickerHeader();
    m_pickerPage->Setup(m_orderIconManager, true, m_specialEventSpSprite);
  }
}

}  // namespace tunora
