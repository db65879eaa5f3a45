#pragma once

#include "records/deck/deck_dto.h"
#include "screens/cards/deck/order_formation_list.h"
#include "screens/cards/formation/editable_order_page.h"

namespace tunora {

class BreakupDialog;
class ChibiCharaBase;
class ChibiCharaManager;
class EditOrderNameDialog;
class OrderCostume;
class OrderHeader;
class OrderStatusDialog;
class RecommendedOrderDialog;
class SceneCardIcon;
class Slide;

namespace OrderFormationPageEvent {

inline constexpr OrderPageEvents EVENTS{.cardClick{"EVENT_ORDERFORMATIONPAGE_CARDCLICK"},
                                        .cardLongPress{"EVENT_ORDERFORMATIONPAGE_CARDLON_GPRESS"},
                                        .pageReady{"EVENT_ORDERFORMATIONPAGE_PAGEREADY"}};

}  // namespace OrderFormationPageEvent

/// The deck editor's main page: the ten decks, each with its slots and costumes, a new name, a breakup, a
/// recommended filling and the status dialog. Every edit goes to the deck proxy's copy; the scene saves it when the
/// player leaves.
class OrderFormationPage : public EditableOrderPage<OrderFormationList> {
  COMPONENT(OrderFormationPage, EditableOrderPage<OrderFormationList>);

 public:
  void SlideInAnimation(Action<> callback = {});
  void SlideOutAnimation(Action<> callback = {});

  // For the page's buttons.
  void OnBreakupButton();
  void OnRecommendButton();

 private:
  void OnStart() override { Setup(); }
  void Setup();
  void OnPageUpdate(int index);
  void OnCreatedOrderList();
  const OrderPageEvents& Events() const override { return OrderFormationPageEvent::EVENTS; }
  void SlideOutPage(Action<> callback) override { SlideOutAnimation(std::move(callback)); }
  void OnEditOrderNameButton(Ref<OrderFormationContent> panel);
  Task RequestChangeName(Ref<OrderFormationContent> panel, int deckIndex, std::string name);
  void OnDetail(const Shared<DeckDTO>& deck) override;
  void RequestFigure(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                     Action<Ref<ChibiCharaBase>> show);
  /// Builds a card's figure in a costume, from packs that the scene keeps until the next figure, and shows it.
  Task BuildFigure(Shared<CardDTO> card, Shared<CostumeMasterDTO> costume, Action<Ref<ChibiCharaBase>> show);
  void OnDeckShown(int index) override { OnPageUpdate(index); }
  /// The leader of the deck at `index` stands on its panel, and on no other.
  void ShowLeaderFigure(int index);

  Ref<OrderHeader> m_header;
  Ref<BreakupDialog> m_breakupDialog;
  Ref<EditOrderNameDialog> m_editOrderNameDialog;
  Ref<ChibiCharaManager> m_chibiCharaManager;

  TaskHandle m_renaming;
  /// Counts the leaders' figures asked for: only the last one asked for is shown.
  int m_leaderFigureRequests = 0;
};

}  // namespace tunora
