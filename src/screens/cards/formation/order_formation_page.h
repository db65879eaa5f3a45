#pragma once

#include "records/deck/deck_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/deck/order_formation_list.h"

namespace tunora {

class BreakupDialog;
class ChibiCharaBase;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class EditOrderNameDialog;
class OrderCostume;
class OrderHeader;
class OrderStatusDialog;
class RecommendedOrderDialog;
class SceneCardIcon;
class Slide;

namespace OrderFormationPageEvent {

/// Carries the card held long: the scene opens its detail.
inline constexpr ViewEvent<Shared<CardDTO>> EVENT_ORDERFORMATIONPAGE_CARDLONGPRESS{
    "EVENT_ORDERFORMATIONPAGE_CARDLON_GPRESS"};
inline constexpr ViewEvent<> EVENT_ORDERFORMATIONPAGE_PAGEREADY{"EVENT_ORDERFORMATIONPAGE_PAGEREADY"};

struct CardClickParam {
  DeckDTO::CardIndex cardIndex = DeckDTO::CardIndex::None;
  /// None for an empty slot.
  Shared<CardDTO> cardDTO;
};
/// Carries a CardClickParam: the scene opens the card picker for that slot.
inline constexpr ViewEvent<OrderFormationPageEvent::CardClickParam> EVENT_ORDERFORMATIONPAGE_CARDCLICK{
    "EVENT_ORDERFORMATIONPAGE_CARDCLICK"};

}  // namespace OrderFormationPageEvent

namespace OrderFormationEvent {

struct ChibiCharaParam {
  Shared<ChibiCharaMasterDTO> chibi;
  Shared<CostumeDetailMasterDTO> costume;
  /// Gets the figure. Bind it.
  Action<Ref<ChibiCharaBase>> finish;
};
/// Carries a ChibiCharaParam: the scene builds the figure for the costume picker.
inline constexpr ViewEvent<OrderFormationEvent::ChibiCharaParam> EVENT_CREATE_CHIBICHARA{"EVENT_CREATE_CHIBICHARA"};

}  // namespace OrderFormationEvent

/// The deck editor's main page: the ten decks, each with its slots and costumes, a new name, a breakup, a
/// recommended filling and the status dialog. Every edit goes to the deck proxy's copy; the scene saves it when the
/// player leaves.
class OrderFormationPage : public UIBasePage {
  COMPONENT(OrderFormationPage, UIBasePage);

 public:
  void SlideInAnimation(Action<> callback = {});
  void SlideOutAnimation(Action<> callback = {});
  void PageContinue() { m_list->ContinueDrag(); }
  void PageDisontinue() { m_list->DiscontinueDrag(); }
  /// Shows a card anew after its detail has changed it.
  void UpdateCard(const Shared<CardDTO>& card);
  void UpdateParam();
  /// The mark of the special event's cards, which the scene loads, or none. Set it before the page starts.
  void SetSpecialEventBadge(Shared<Sprite> badge) { m_specialEventSpSprite = std::move(badge); }

  // For the page's buttons.
  void OnBreakupButton();
  void OnRecommendButton();

 private:
  void OnStart() override { Setup(); }
  void Setup();
  void OnPageUpdate(int index);
  void OnCreatedOrderList();
  void ClickCard(int slot, Shared<CardDTO> card);
  void OnLongPress(const Ref<SceneCardIcon>& icon);
  void OnEditOrderNameButton(OrderFormationContentEvent::ChangeNameParam param);
  Task RequestChangeName(OrderFormationContentEvent::ChangeNameParam param, std::string name);
  void OnDetail(const Shared<DeckDTO>& deck);
  void RequestFigure(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                     Action<Ref<ChibiCharaBase>> show);
  void ShowDeck(int index);
  /// The leader of the deck at `index` stands on its panel, and on no other.
  void ShowLeaderFigure(int index);

  Ref<OrderStatusDialog> m_orderStatusDialogPrefab;
  Ref<OrderFormationList> m_list;
  Ref<Slide> m_slide;
  Ref<OrderHeader> m_header;
  Ref<BreakupDialog> m_breakupDialog;
  Ref<EditOrderNameDialog> m_editOrderNameDialog;
  Ref<RecommendedOrderDialog> m_recommendedOrderDialog;
  Ref<GameObject> m_breakupDisabledMask;
  /// The costume picker and its requests, which the order page shares.
  Ref<OrderCostume> m_costume;

  Shared<Sprite> m_specialEventSpSprite;
  TaskHandle m_renaming;
  /// A card was held long, and the page is on its way to the card's detail.
  bool m_isLeaving = false;
  /// Counts the leaders' figures asked for: only the last one asked for is shown.
  int m_leaderFigureRequests = 0;
};

}  // namespace tunora
