/*
 * Leads from the home screen to the card menu and on to the decks, the card list or one card's
 * detail. Longer routes call shorter ones, and each scene change is followed by a wait for the
 * scene and then for something on it, so that the next tap has a target.
 */
#include "tests/journeys/routes/cards.h"

#include "records/card/card_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

// Null while no icon in the grid carries the code, which is what TapListedCard polls for before it
// uses the result.
Ref<SceneCardIcon> ListedIcon(Player& player, const std::string& cardMasterCode) {
  for (const auto& icon : player.WaitFor("CardList/Grid/Content")->GetComponentsInChildren<SceneCardIcon>()) {
    if (icon->CardDTO()->CardMaster()->Code() == cardMasterCode) return icon;
  }
  return nullptr;
}

}  // namespace

void ReachCardMenu(Player& player) {
  SettleAtHome(player);
  player.Tap("Bottom/Card");
  player.WaitForScene("CardMenu");
  player.WaitFor("Buttons/CardList");
}

void OpenDecksFromCardMenu(Player& player) {
  player.Tap("Buttons/OrderFormation");
  player.WaitForScene("OrderFormation");
  player.WaitFor("FormationPage/Strip/CardSlot1");
  CloseFirstVisitTips(player, SceneName::OrderFormation);
  player.Settle();
}

void OpenDecks(Player& player) {
  ReachCardMenu(player);
  OpenDecksFromCardMenu(player);
}

void ReachCardList(Player& player) {
  ReachCardMenu(player);
  player.Tap("Buttons/CardList");
  player.WaitForScene("CardList");
  // The grid's content can exist before it holds icons, so finding it is not enough.
  player.WaitUntil("the player's cards", [&] {
    return !player.WaitFor("CardList/Grid/Content")->GetComponentsInChildren<SceneCardIcon>().empty();
  });
  player.Settle();
}

void TapListedCard(Player& player, const std::string& cardMasterCode) {
  player.WaitUntil("the card's icon", [&] { return ListedIcon(player, cardMasterCode) != nullptr; });
  // A card further down the list is scrolled up into view first.
  for (int drag = 0; drag < 20 && !Sight::IsTouchable(ListedIcon(player, cardMasterCode)->Owner()); ++drag) {
    player.DragAt(player.PointOf("CardList/Grid"), {0, 240});
    player.Settle();
  }
  player.TapAt(Sight::CenterOf(ListedIcon(player, cardMasterCode)->Owner()));
}

void OpenCardDetail(Player& player, const std::string& cardMasterCode) {
  TapListedCard(player, cardMasterCode);
  player.WaitForScene("CardDetail");
  player.WaitFor("Actions/LevelUp");
  player.Settle();
}

}  // namespace tunora::journey
