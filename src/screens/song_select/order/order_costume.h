#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CardDTO;
class CostumeDialog;
class CostumeMasterDTO;
class DeckCostumeDTO;
class OrderList;

/// The order page's costumes: a costume icon of a deck opens the picker, with a figure to try them on, and the
/// costume chosen goes into the deck and its panel.
class OrderCostume : public UIBasePage {
  COMPONENT(OrderCostume, UIBasePage);

 public:
  /// Makes the picker, hidden, over the page.
  void Setup();
  bool IsCostumeDialog() const { return static_cast<bool>(m_costumeDialog); }
  /// The costume icon of that place of the deck in view was tapped.
  void OnCostumeIconClick(int slot);

 private:
  void OnCostume();
  Task RequestCostumes(Shared<CardDTO> card, std::string chosenCode);
  void OpenCostumeDialog(const Shared<CardDTO>& card, const std::string& chosenCode, const DeckCostumeDTO& answer);
  void PreviewCostume(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume);
  void ChangeCostume(const Shared<CostumeMasterDTO>& costume);

  Ref<CostumeDialog> m_costumeDialogPrefab;
  Ref<OrderList> m_list;
  /// The page, over which the picker opens.
  Ref<GameObject> m_dialogParent;

  Ref<CostumeDialog> m_costumeDialog;
  /// While a card's costumes are being asked for.
  bool m_isOnCostume = false;
};

}  // namespace tunora
