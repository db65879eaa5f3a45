#pragma once

#include "screens/cards/formation/order_editing_scene.h"

namespace tunora {

class CardDTO;
class OrderFormationPage;

namespace OrderFormationPageEvent {
struct CardClickParam;
}  // namespace OrderFormationPageEvent

using OrderFormationEditing = OrderEditingScene<UISceneBase, OrderFormationPage, OrderSelectCardPage>;

/// The deck editor: the formation page with the player's ten decks, and the card picker for a slot. The decks are
/// edited in the deck proxy's copy and saved whenever the player leaves the editing: back, the menu, a card's detail.
class OrderFormation : public OrderFormationEditing {
  COMPONENT(OrderFormation, OrderFormationEditing);

 public:
  static constexpr char PageFolder[] = "out_game/order_formation/";
  static constexpr char FormationPagePath[] = "out_game/order_formation/order_formation_page.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnChangeSceneByMenu(Action<> onFinish) override { RequestDeck(std::move(onFinish)); }

  void AddHandlers();
  Task ChangeOrderPage() override { return ShowOrderPage(FormationPagePath); }
  Task ChangePickerPage() override { return ShowPickerPage(OrderSelectCardPage::PrefabName); }
  void PutCard(DeckProxy& decks, Shared<CardDTO> card) override;
  void OnBack() override;
  Task SaveDecks(Action<> callback) override;
};

}  // namespace tunora
