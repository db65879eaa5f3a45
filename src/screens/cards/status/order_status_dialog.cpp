/*
 * Fills a scroll list with one panel for the whole deck and one for each occupied card position,
 * starting a frame after the dialog opens.
 */
#include "screens/cards/status/order_status_dialog.h"

#include "engine/widgets/scroll_view.h"

namespace tunora {

DESCRIBE(OrderStatusDialog) { REQUIRED_FIELDS(m_totalPrefab, m_playerPrefab, m_content, m_scrollRect); }

void OrderStatusDialog::Open(Shared<DeckDTO> deck, Ref<UIIconBuilder> iconBuilder, OrderStatusParam::EnumMode mode,
                             MusicFeelTypes feelType) {
  SetCancelCallback(Bind(this, [this] { Close(Bind(this, [this] { Owner().Destroy(); })); }));
  ShowAndOpen();
  StartTask(ResetScrollPosition(std::move(deck), std::move(iconBuilder), mode, feelType));
}

// Deck and builder are taken by value because the coroutine outlives the Open call that starts it.
Task OrderStatusDialog::ResetScrollPosition(Shared<DeckDTO> deck, Ref<UIIconBuilder> iconBuilder,
                                            OrderStatusParam::EnumMode mode, MusicFeelTypes feelType) {
  co_await NextFrame{};
  Clone(m_totalPrefab, m_content)->Setup(mode, *deck);
  for (const DeckDTO::CardIndex position : DeckDTO::CardIndexes) {
    // Setup of the card panel dereferences the card, so an empty position must be skipped.
    if (deck->GetCard(position)) Clone(m_playerPrefab, m_content)->Setup(mode, iconBuilder, *deck, position, feelType);
  }
  m_scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace tunora
