#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/picker/order_select_card_list.h"

namespace tunora {

class Slide;

/// Lists the player's cards, to choose one for the deck proxy's selected slot. The cards' packs must be open.
class OrderSelectCardPage : public UIBasePage {
  COMPONENT(OrderSelectCardPage, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/order_formation/order_select_card_page.prefab";
  // The first two carry the card.
  static constexpr ViewEvent<Shared<CardDTO>> EVENT_ORDERSELECTCARDPAGE_CARDCLICK{
      "EVENT_ORDERSELECTCARDPAGE_CARDCLICK"};
  static constexpr ViewEvent<Shared<CardDTO>> EVENT_ORDERSELECTCARDPAGE_CARDLONGPRESS{
      "EVENT_ORDERSELECTCARDPAGE_CARDLONGPRESS"};
  static constexpr ViewEvent<> EVENT_ORDERSELECTCARDPAGE_PAGEREADY{"EVENT_ORDERSELECTCARDPAGE_PAGEREADY"};

  virtual void Setup(Shared<OrderIconManager> iconManager, bool useLongPress, Shared<Sprite> specialEventSpSprite);
  void SlideInAnimation(Action<> callback = {});
  void SlideOutAnimation(Action<> callback = {});
  void OnExit() override;

 protected:
  virtual void OnCardClick(Shared<CardDTO> card);
  virtual void OnCardClickCore(Shared<CardDTO> card);
  virtual void PageReady() {}
  /// Before each filling of the grid.
  virtual void SetLeaderCards() {}

  Ref<OrderSelectCardList> m_orderSelectCardList;

 private:
  void ShowCards(Action<> onShown);
  void OnLongPress(Ref<SceneCardIcon> icon);
  Task ApplySortFilter(CardSortDialogEvent::CardSortDialogParam choice);
  void OnUpdateSortOrder(SortParamDTO::ESortOrder order);
  Task ApplySortOrder(SortParamDTO::ESortOrder order);

  Ref<Slide> m_Slide;
  Shared<OrderIconManager> m_orderIconManager;
  Shared<Sprite> m_specialEventSpSprite;
  /// A card has been chosen, and the page is on its way out.
  bool m_isLeaving = false;
};

}  // namespace tunora
