/*
 * Fills the picker's grid with icons borrowed from the icon manager, a few in each frame, and
 * reports taps and long presses as view events. SetData replaces the data and restarts the filling
 * task, which first gives back the borrowed icons. After the filling, onIconLoadUpdate loads and
 * drops pictures by scroll position.
 */
#include "screens/cards/picker/order_select_card_list.h"

#include "engine/widgets/layout_group.h"
#include "foundation/utils/utils.h"
#include "screens/cards/deck/order_content_base.h"

namespace tunora {
namespace {

constexpr size_t ICONS_PER_FRAME = 10;

bool IsSame(const Shared<CardDTO>& one, const CardDTO& other) { return one && one->ID() == other.ID(); }

}  // namespace

DESCRIBE(OrderSelectCardList) {
  REQUIRED_FIELDS(m_ScrollViewRect, m_ContentRect, m_CardListHeader, m_emptyText);
  ACTIONS(onIconLoadUpdate);
}

void OrderSelectCardList::SetData(Data data, Action<> createdCallback) {
  m_data = std::move(data);
  // An empty callback leaves an earlier one pending, so a refill that interrupts the first filling
  // still calls it at its end.
  if (createdCallback) m_createdCallback = std::move(createdCallback);
  m_CardListHeader->Setup(m_data.dialogParent, m_data.sortParam, m_data.filterDic);
  m_CardListHeader->SetNumber(m_data.totalCards);
  // The count is of every card owned, so an empty grid says that the filter left nothing.
  m_emptyText->SetActive(m_data.cards.empty());
  // The old filling must stop first, as both would write to the same icon list and read the
  // replaced data.
  m_createCoroutine.Stop();
  m_createCoroutine = StartTask(Create());
}

Task OrderSelectCardList::Create() {
  m_data.iconManager->DetachAll();
  m_IconList.clear();
  m_ContentRect->SetAnchoredPosition({m_ContentRect->AnchoredPosition().x, 0});
  co_await NextFrame{};
  for (size_t i = 0; i < m_data.cards.size(); ++i) {
    AddCard(m_data.cards[i]);
    // The pause comes after indices 0, 10, 20 and so on: 25 cards take three pauses, the first
    // after a single card.
    if (i % ICONS_PER_FRAME == 0) co_await NextFrame{};
  }
  co_await NextFrame{};
  onIconLoadUpdate();
  Utils::Call(std::exchange(m_createdCallback, {}));
}

bool OrderSelectCardList::CanPick(const CardDTO& card) const {
  // A filled slot refuses just its own card, so a card from another slot can be picked. For an
  // empty slot in the first deck the front card is refused, and there the deck's card list must
  // not be empty.
  if (m_data.selectCard) return !IsSame(m_data.selectCard, card);
  // The first deck must keep a leader.
  return m_data.deckIndex != 0 || !IsSame(m_data.deckCards.front(), card);
}

void OrderSelectCardList::AddCard(const Shared<CardDTO>& card) {
  const Ref<SceneCardIcon> icon = card ? m_data.iconManager->Find(*card) : nullptr;
  if (!icon) return;
  m_IconList.push_back(icon);
  icon->Owner().SetParent(m_ContentRect->GetObject());
  icon->GetTransform().SetLocalScale(1);
  icon->SetActive(true);
  icon->SetOnClick(Bind(this, [this, card] { DispatchViewEvent(EVENT_ORDERSELECTCARDLIST_CARDCLICK, card); }));
  icon->SetOnLongPressed(Bind(
      this, [this, icon] { DispatchViewEvent(OrderContentEvent::EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS, icon); }));
  icon->ShowSp(m_data.spIconMode, m_data.specialEventSpSprite, m_data.serverTime);
  icon->ShowOrder(std::ranges::any_of(m_data.deckCards, [&](const auto& member) { return IsSame(member, *card); }));
  icon->SetEnable(CanPick(*card));
}

void OrderSelectCardList::onIconLoadUpdate() {
  const float cellHeight = m_ContentRect->GetComponent<GridLayout>()->CellSize().y;
  for (const Ref<SceneCardIcon>& icon : m_IconList) {
    // With cells 100 high and a view of 500, an icon at y -300 is 300 below the top. Scrolled by
    // 450 it is at -150, past the margin of one cell, and loses its picture.
    const float belowTop = -(icon->GetTransform().AnchoredPosition().y + m_ContentRect->AnchoredPosition().y);
    if (belowTop < -cellHeight || belowTop > m_ScrollViewRect->Size().y + cellHeight) {
      icon->DeleteCardTexture();
      continue;
    }
    icon->LoadCardTexture(AssetsBinder());
    icon->SetText(icon->CardDTO()->SortedCardParam(m_data.sortParam->Sort()));
  }
}

}  // namespace tunora
