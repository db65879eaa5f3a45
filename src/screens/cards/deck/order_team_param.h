#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

/// The six numbers of a deck as a whole.
class OrderTeamParam : public BaseView {
  COMPONENT(OrderTeamParam, BaseView);

 public:
  void UpdateParam(int pw, int sp, int tc, int tension, int luck);
  /// For a deck without cards.
  void Reset();

 private:
  Ref<Text> pwParam, spParam, tcParam, totalParam, tensionParam, luckParam;
};

}  // namespace tunora
