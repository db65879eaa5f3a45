#pragma once

#include "scenes/view/view_event.h"
#include "screens/cards/deck/order_list_base.h"

namespace tunora {

class ChibiCharaBase;

class OrderFormationContent;

namespace OrderFormationContentEvent {

/// Carries the panel whose deck the player renames; the page shows the new name on it once the server has taken it.
inline constexpr ViewEvent<Ref<OrderFormationContent>> EVENT_ORDERFORMATIONCONTENT_CHANGENAME{
    "EVENT_ORDERFORMATIONCONTENT_CHANGENAME"};

}  // namespace OrderFormationContentEvent

/// A deck's panel on the formation page: it can be renamed, its cards answer a long press, and its leader stands on
/// its court.
class OrderFormationContent : public OrderContentBase {
  COMPONENT(OrderFormationContent, OrderContentBase);

 public:
  void SetSpIconMode(SceneCardIconSp::Mode mode) { m_spIconMode = mode; }
  void OnChangeName();
  int DeckIndex() const { return m_deckIndex; }
  void ShowName(const std::string& name);
  /// In the place of the one before.
  void ShowLeaderFigure(const Ref<ChibiCharaBase>& figure);
  void DropLeaderFigure();
  bool HasLeaderFigure() const;

 private:
  void SetOnLongPressed(const Ref<SceneCardIcon>& icon) override;

  Ref<GameObject> m_figure;
  Ref<GameObject> m_figureShadow;
};

/// The decks of the formation page.
class OrderFormationList : public OrderListBase {
  COMPONENT(OrderFormationList, OrderListBase);

 private:
  Ref<OrderContentBase> CreateItem(int index, const Ref<GameObject>& instance) override;
};

}  // namespace tunora
