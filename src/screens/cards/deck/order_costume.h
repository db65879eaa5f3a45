#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CardDTO;
class ChibiCharaBase;
class CostumeDialog;
class CostumeMasterDTO;
class DeckCostumeDTO;
class OrderListBase;

/// The costumes of a deck page (the order page and the formation page): a costume icon of a deck opens the picker,
/// with a figure to try them on, and the costume chosen goes into the deck and its panel.
class OrderCostume : public UIBasePage {
  COMPONENT(OrderCostume, UIBasePage);

 public:
  /// Asks the scene for the figure of a card's character in a costume (none for the card's own), and hands it to
  /// `show`. Bind it.
  using FigureRequest =
      Action<Shared<CardDTO> /*card*/, Shared<CostumeMasterDTO> /*costume*/, Action<Ref<ChibiCharaBase>> /*show*/>;

  /// Opens the packs of a character's costume icons (by its code) before its picker opens.
  using IconLoad = std::function<Task(std::string characterCode)>;

  /// Makes the picker, hidden, over the page.
  void Setup(FigureRequest requestFigure);
  /// The scene's load of the icons; without one, the scene opened them all with itself.
  void SetIconLoad(IconLoad loadIcons) { m_loadIcons = std::move(loadIcons); }
  bool IsCostumeDialog() const { return static_cast<bool>(m_costumeDialog); }
  /// The costume icon of that place of the deck in view was tapped.
  void OnCostumeIconClick(int slot);

 private:
  Task LoadIconsThenOpen(std::string characterCode);
  void OnCostume();
  Task RequestCostumes(Shared<CardDTO> card, std::string chosenCode);
  void OpenCostumeDialog(const Shared<CardDTO>& card, const std::string& chosenCode, const DeckCostumeDTO& answer);
  void PreviewCostume(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume);
  void ChangeCostume(const Shared<CostumeMasterDTO>& costume);

  Ref<CostumeDialog> m_costumeDialogPrefab;
  Ref<OrderListBase> m_list;
  /// The page, over which the picker opens.
  Ref<GameObject> m_dialogParent;

  Ref<CostumeDialog> m_costumeDialog;
  FigureRequest m_requestFigure;
  IconLoad m_loadIcons;
  /// While a card's costumes are being asked for.
  bool m_isOnCostume = false;
};

}  // namespace tunora
