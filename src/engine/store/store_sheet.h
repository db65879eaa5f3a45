#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Text;
struct StoreProduct;

/// The store's own question before it takes a payment, over everything that the game shows: the product, its price,
/// and Buy or Cancel. It is the store's, not the game's, and looks it.
class StoreSheet : public Component {
  COMPONENT(StoreSheet, Component);

 public:
  /// Called back with whether the buyer agreed. A sheet that goes without an answer, or one that another question
  /// replaces, counts as cancelled. Where the answer gives what kept the store from taking the payment, the sheet
  /// stays and says it, and the buyer may try again or cancel.
  using Answering = std::function<std::optional<std::string>(bool agrees)>;
  static void Ask(const StoreProduct& product, Answering answer);

  void Buy() { Answer(true); }
  void Cancel() { Answer(false); }

 protected:
  void OnDestroy() override;

 private:
  void Answer(bool agrees);

  Ref<Text> m_product;
  Ref<Text> m_description;
  Ref<Text> m_price;
  Ref<Text> m_problem;
  Ref<Text> m_buyLabel;
  Answering m_answer;
};

}  // namespace engine
