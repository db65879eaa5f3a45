#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

/// One numbered tab for each deck, with a cursor on the deck in view.
class OrderHeader : public BaseView {
  COMPONENT(OrderHeader, BaseView);

 public:
  /// Carries the tab's index.
  static constexpr ViewEvent<int> EVENT_ORDERHEADER_PAGECLICK{"EVENT_ORDERHEADER_PAGECLICK"};

  void ChangePage(int index);
  void OnPage(int index);

 private:
  Ref<Transform> m_cursor;
  Ref<Text> m_cursorText;
  std::vector<Ref<GameObject>> m_page;
};

}  // namespace tunora
