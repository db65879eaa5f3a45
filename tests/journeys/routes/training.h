#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, by the card menu, the card list and the detail of the player's card of that
/// master, whose training button opens its board; the side panel is in. The board's back leads to the card list.
void OpenTraining(Player& player, const std::string& cardMasterCode);
/// The board's node of that index ("Start" for 0).
std::string TrainingNodePath(int index);

}  // namespace tunora::journey
