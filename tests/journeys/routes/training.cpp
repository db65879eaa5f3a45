/*
 * Opens a card's training board through the card list and its detail, and builds the paths of the
 * board's nodes.
 */
#include "tests/journeys/routes/training.h"

#include "tests/journeys/routes/cards.h"

namespace tunora::journey {

void OpenTraining(Player& player, const std::string& cardMasterCode) {
  ReachCardList(player);
  OpenCardDetail(player, cardMasterCode);
  player.Tap("Actions/Training");
  player.WaitForScene("Training");
  player.WaitFor("TrainingPage/Side/Sliding/ItemList");
  player.Settle();
}

// Index 7 gives "Nodes/node_07".
std::string TrainingNodePath(int index) { return index == 0 ? "Nodes/Start" : fmt::format("Nodes/node_{:02d}", index); }

}  // namespace tunora::journey
