#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {

class Text;
struct StoreProduct;

/// The store's own question before it takes a payment, over everything that the game shows: the product, its price,
/// and Buy or Cancel. It is the store's, not the game's, and looks it.
class StoreSheet : public Component {
  COMPONENT(StoreSheet, Component);

 public:
  /// Calls back once with whether the buyer agreed. A sheet that goes without an answer, or one that another
  /// question replaces, counts as cancelled.
  static void Ask(const StoreProduct& product, std::function<void(bool agrees)> answer);

  void Buy() { Answer(true); }
  void Cancel() { Answer(false); }

 protected:
  void OnDestroy() override;

 private:
  void Answer(bool agrees);

  Ref<Text> m_product;
  Ref<Text> m_description;
  Ref<Text> m_price;
  std::function<void(bool)> m_answer;
};

}  // namespace engine
