#pragma once

#include "presentation/chibi/chibi_figure_order.h"
#include "records/deck/deck_dto.h"
#include "screens/cards/deck/order_list_base.h"
#include "screens/cards/formation/editable_order_page.h"

namespace tunora {

class ChibiCharaBase;
class EffectValuesHeader;
class EventMasterDTO;
class OrderCostume;
class OrderStatusDialog;
class RecommendedOrderDialog;
class SceneCardIcon;
class Slide;

namespace SupporterOrderPageEvent {

inline constexpr OrderPageEvents EVENTS{.cardClick{"EVENT_SUPPORTERORDERPAGE_CARDCLICK"},
                                        .cardLongPress{"EVENT_SUPPORTERORDERPAGE_CARDLONGPRESS"},
                                        .pageReady{"EVENT_SUPPORTERORDERPAGE_PAGEREADY"}};

}  // namespace SupporterOrderPageEvent

/// A series deck's panel: arrows on the cards of its feel type, and one on the status that the event boosts.
class SupporterOrderContent : public OrderContentBase {
  COMPONENT(SupporterOrderContent, OrderContentBase);

 public:
  void SetDeck(int deckIndex, Shared<DeckDTO> deck, const std::string& orderName, int64_t serverTime,
               const Ref<UIIconBuilder>& iconBuilder, Shared<Sprite> specialEventSpSprite) override;
  /// None hides the boost's arrow.
  void UpdateArrows(const EventMasterDTO* eventMaster);

 protected:
  void AttachObjects(const std::vector<Shared<CardDTO>>& cards) override;
  void SetOnLongPressed(const Ref<SceneCardIcon>& icon) override;

 private:
  Ref<GameObject> m_cardArrowPrefab;
  Ref<GameObject> m_spiritArrow;
  Ref<GameObject> m_techniqueArrow;
  Ref<GameObject> m_bodyArrow;
  std::array<Ref<GameObject>, 5> m_cardArrows;
};

/// The four series decks, side by side.
class SupporterOrderList : public OrderListBase {
  COMPONENT(SupporterOrderList, OrderListBase);

 public:
  void UpdateArrows(const EventMasterDTO& eventMaster);

 protected:
  Ref<OrderContentBase> CreateItem(int index, const Ref<GameObject>& instance) override;

 private:
  /// The panels' titles, by position.
  std::vector<std::string> m_OrderNames;
};

/// A tab for each series deck; the one in view shows its "OnGroup".
class SupporterOrderHeader : public BaseView {
  COMPONENT(SupporterOrderHeader, BaseView);

 public:
  /// Carries the tab's index.
  static constexpr ViewEvent<int> EVENT_SUPPORTERORDERHEADER_PAGECLICK{"EVENT_SUPPORTERORDERHEADER_PAGECLICK"};

  void OnPage(int index);
  void ChangePage(int index);

 private:
  std::vector<Ref<Button>> m_Pages;
};

/// The editing page of the supporter scene: the four decks, their breakup, recommendation, costumes and details.
/// Edits go to the deck proxy's copy, which the scene saves when the player leaves.
class SupporterOrderPage : public EditableOrderPage<SupporterOrderList> {
  COMPONENT(SupporterOrderPage, EditableOrderPage<SupporterOrderList>);

 public:
  static inline const std::vector<std::string> CostumeDialogChibiCharaMotionNames{"M_H4001_00_00_L_LOOP"};
  static constexpr char AnimatorNameCostume[] = "Costume";

  /// The scene's build of the costume picker's figures. Set it before the page starts.
  void SetFigureBuild(ChibiFigureBuild build) { m_buildFigure = std::move(build); }
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});

  void OnBreakupButton();
  void OnRecommendButton();

 protected:
  void OnStart() override;

 private:
  void Setup();
  void OnCreatedOrderList();
  void OnPageUpdate(int index);
  const OrderPageEvents& Events() const override { return SupporterOrderPageEvent::EVENTS; }
  void SlideOutPage(Action<> callback) override { SlideOut(std::move(callback)); }
  void OnDetail(const Shared<DeckDTO>& deck) override;
  void OnDeckShown(int index) override;
  void RequestFigure(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume,
                     Action<Ref<ChibiCharaBase>> show);
  Task ShowFigure(ChibiFigureOrder order, Action<Ref<ChibiCharaBase>> show);

  Ref<SupporterOrderHeader> m_header;
  Ref<EffectValuesHeader> m_EffectValuesHeaderPrefab;
  Ref<GameObject> m_EffectValuesHeaderParent;
  std::string m_BreakupDialogMessage;
  ChibiFigureBuild m_buildFigure;
};

}  // namespace tunora
