#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From the home screen at rest, through the global menu, to the game shop's top.
void ReachGameShopTop(Player& player);
/// From the game shop's top into the chibi costume shop, past its guide when it opens, to its list at rest.
void EnterChibiCostumeShop(Player& player);
/// Pages through a first-time guide until it has gone.
void CloseCostumeGuide(Player& player);
/// On a set's character page: taps the character of that number ("0101") and waits for the preview.
void TapCostumeCharacter(Player& player, const std::string& shop, const std::string& id);

}  // namespace tunora::journey
