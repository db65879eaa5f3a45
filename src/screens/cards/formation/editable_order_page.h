#pragma once

#include "presentation/audio/sound_names.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "records/deck/deck_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/deck/order_content_base.h"
#include "screens/cards/deck/order_costume.h"

namespace tunora {

class OrderStatusDialog;
class RecommendedOrderDialog;
class Slide;

/// What an order page tells its scene, each page under names of its own.
struct OrderPageEvents {
  /// Carries the slot tapped and its card, none for an empty slot: the scene opens the card picker for that slot.
  ViewEvent<int, Shared<CardDTO>> cardClick;
  /// Carries the card held long: the scene opens its detail.
  ViewEvent<Shared<CardDTO>> cardLongPress;
  /// The page stands: its header comes.
  ViewEvent<> pageReady;
};

/// What the pages that edit decks slot by slot have in common: the decks' list with its slots and costumes, a tap on a
/// slot and a long press on a card, which the page tells its scene of, and the card shown anew after its detail.
/// `List` is the page's list of decks; the page names its events and says how it slides out.
template <class List>
class EditableOrderPage : public UIBasePage {
 public:
  void PageContinue() { m_list->ContinueDrag(); }
  void PageDisontinue() { m_list->DiscontinueDrag(); }
  /// Shows a card anew after its detail has changed it.
  void UpdateCard(const Shared<CardDTO>& card) {
    m_isLeaving = false;
    m_list->UpdateCard(card, GetProxy<CardProxy>().GetServerTime());
  }
  void UpdateParam() { m_list->UpdateParam(GetProxy<DeckProxy>().SelectEditableDeckIndex()); }
  /// The mark of the special event's cards, which the scene loads, or none. Set it before the page starts.
  void SetSpecialEventBadge(Shared<Sprite> badge) { m_specialEventSpSprite = std::move(badge); }

 protected:
  /// The slots', the cards' and the costumes' events of the list, and its decks' status.
  void AddCardHandlers() {
    using namespace OrderContentEvent;
    AddViewEventHandler(EVENT_ORDERCONTENT_CARDCLICK, [this](const Shared<CardDTO>& card) {
      ClickCard(GetProxy<DeckProxy>().SelectCardIndexOf(card), card);
    });
    AddViewEventHandler(EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS,
                        [this](const Ref<SceneCardIcon>& icon) { OnLongPress(icon); });
    AddViewEventHandler(EVENT_COSTUMEICON_CLICK, [this](const ChangeCostumeParam& param) {
      if (!m_isLeaving) m_costume->OnCostumeIconClick(param.cardIndex);
    });
    AddViewEventHandler(EVENT_ORDERCONTENT_DETAIL, [this](const Shared<DeckDTO>& deck) { OnDetail(deck); });
  }

  /// A slot of the deck shown, with its card or none.
  void ClickCard(int slot, Shared<CardDTO> card) {
    // A card of a deck that is only sliding past, or a tap that ends a long press.
    if (slot < 0 || m_isLeaving) return;
    PlaySe(SE::COM_OK);
    GetProxy<DeckProxy>().SetSelectCardIndex(slot);
    DispatchViewEvent(Events().cardClick, slot, std::move(card));
  }

  void OnLongPress(const Ref<SceneCardIcon>& icon) {
    if (m_isLeaving || !icon->CardDTO()) return;
    m_isLeaving = true;
    PlaySe(SE::COM_OK);
    DispatchViewEvent(Events().cardLongPress, icon->CardDTO());
    SlideOutPage(Bind(icon, [icon] {
      icon->GetTransform().SetLocalScale({1, 1, 1});
      icon->OnPointerUp();
    }));
  }

  /// The deck at `index` anew, after a change to it, and what the page shows of it.
  void ShowDeck(int index) {
    const DeckProxy& decks = GetProxy<DeckProxy>();
    m_list->UpdateDeck(index, decks.EditableDecks(), decks.PutDecks(), GetProxy<CardProxy>().GetServerTime());
    OnDeckShown(index);
  }

  virtual const OrderPageEvents& Events() const = 0;
  virtual void SlideOutPage(Action<> callback) = 0;
  virtual void OnDetail(const Shared<DeckDTO>& deck) = 0;
  /// What the page shows beside the deck that ShowDeck has shown anew.
  virtual void OnDeckShown(int index) = 0;

  Ref<OrderStatusDialog> m_orderStatusDialogPrefab;
  Ref<List> m_list;
  Ref<Slide> m_slide;
  Ref<RecommendedOrderDialog> m_recommendedOrderDialog;
  Ref<GameObject> m_breakupDisabledMask;
  /// The costume picker and its requests.
  Ref<OrderCostume> m_costume;

  Shared<Sprite> m_specialEventSpSprite;
  /// A card was held long, and the page is on its way to the card's detail.
  bool m_isLeaving = false;
};

}  // namespace tunora
