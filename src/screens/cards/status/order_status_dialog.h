#pragma once

#include "scenes/dialog/base_dialog.h"
#include "screens/cards/status/order_status_panels.h"

namespace engine {
class ScrollView;
}

namespace tunora {

/// Shows where a deck's parameters come from, in all and card by card. It destroys itself when it is closed.
class OrderStatusDialog : public BaseDialog {
  COMPONENT(OrderStatusDialog, BaseDialog);

 public:
  void Open(Shared<DeckDTO> deck, Ref<UIIconBuilder> iconBuilder, OrderStatusParam::EnumMode mode,
            MusicFeelTypes feelType);

 private:
  Task ResetScrollPosition(Shared<DeckDTO> deck, Ref<UIIconBuilder> iconBuilder, OrderStatusParam::EnumMode mode,
                           MusicFeelTypes feelType);

  Ref<OrderStatusTotal> m_totalPrefab;
  Ref<OrderStatusPlayer> m_playerPrefab;
  Ref<GameObject> m_content;
  Ref<ScrollView> m_scrollRect;
};

}  // namespace tunora
