#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, to the training board of the player's card of that master, which the card
/// detail opens by its training button: the card is selected and the scene called, and the side panel is in.
void OpenTraining(Player& player, const std::string& cardMasterCode);
/// The board's node of that index ("Start" for 0).
std::string TrainingNodePath(int index);

}  // namespace tunora::journey
