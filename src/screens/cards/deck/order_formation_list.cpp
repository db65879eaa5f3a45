/*
 * Builds the formation page's deck panels and manages the leader's figure on each. The figure
 * lives as a child of m_figure, and that child is the only record that a leader is shown. Renames
 * and long presses leave as view events.
 */
#include "screens/cards/deck/order_formation_list.h"

#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {

DESCRIBE(OrderFormationContent) {
  REQUIRED_FIELDS(m_figure, m_figureShadow);
  ACTIONS(OnChangeName);
}

void OrderFormationContent::ShowLeaderFigure(const Ref<ChibiCharaBase>& figure) {
  // The old figure goes before the new one is attached, since DestroyChildren would otherwise take
  // both. A null figure therefore just clears the place.
  DropLeaderFigure();
  if (!figure) return;
  figure->Owner().SetParent(m_figure);
  figure->Owner().SetLayerRecursively(m_figure->Layer());
  figure->SetActive(true);
  figure->GetTransform().SetLocalScale(1);
  figure->GetTransform().SetLocalPosition(Vec3(0, 0, -100));
  m_figureShadow->SetActive(true);
}

void OrderFormationContent::DropLeaderFigure() {
  m_figure->DestroyChildren();
  m_figureShadow->SetActive(false);
}

bool OrderFormationContent::HasLeaderFigure() const { return m_figure->ChildCount() > 0; }

void OrderFormationContent::OnChangeName() {
  DispatchViewEvent(OrderFormationContentEvent::EVENT_ORDERFORMATIONCONTENT_CHANGENAME, this);
}

void OrderFormationContent::ShowName(const std::string& name) { m_orderName->SetText(name); }

void OrderFormationContent::SetOnLongPressed(const Ref<SceneCardIcon>& icon) {
  icon->SetOnLongPressed(Bind(
      this, [this, icon] { DispatchViewEvent(OrderContentEvent::EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS, icon); }));
}

DESCRIBE(OrderFormationList) {}

Ref<OrderContentBase> OrderFormationList::CreateItem(int index, const Ref<GameObject>& instance) {
  const Ref<OrderFormationContent> panel = instance->GetComponent<OrderFormationContent>();
  panel->SetSpIconMode(m_params.spIconMode);
  // The number shown counts from 1, so index 0 is deck 1. The name comes from putDecks at the same
  // index, so both lists must run in parallel.
  panel->SetDeck(index + 1, m_params.decks[index], m_params.putDecks[index].name, m_params.serverTime,
                 m_params.iconBuilder, m_params.specialEventSpSprite);
  return panel;
}

}  // namespace tunora
