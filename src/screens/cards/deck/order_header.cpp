/*
 * Moves the cursor to a deck's tab, whether the page asks or the player taps.
 */
#include "screens/cards/deck/order_header.h"

#include "engine/text/text.h"

namespace tunora {

DESCRIBE(OrderHeader) {
  REQUIRED_FIELDS(m_cursor, m_cursorText, m_page);
  ACTIONS(OnPage);
}

void OrderHeader::ChangePage(int index) {
  // The index counts from 0, and at() throws beyond the last tab.
  const Ref<GameObject>& tab = m_page.at(index);
  m_cursor->SetLocalPosition(Vec2(tab->GetTransform().LocalPosition()));
  m_cursorText->SetText(tab->GetComponentInChildren<Text>(Search::IncludeInactive)->GetText());
}

void OrderHeader::OnPage(int index) {
  PlaySe(SE::COM_OK_S);
  ChangePage(index);
  DispatchViewEvent(EVENT_ORDERHEADER_PAGECLICK, index);
}

}  // namespace tunora
