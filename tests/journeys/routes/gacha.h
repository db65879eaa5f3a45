#pragma once

#include "tests/journeys/rig/player.h"

namespace tunora::journey {

/// From the home screen by its Gacha button, past the tips of the first visit, until the course buttons can be used.
void OpenGacha(Player& player);

/// Through a draw's show as a hurried player: the tap that starts it, skip-all, and taps on every card that skip-all
/// still shows, until the result page is up.
void HurryThroughTheShow(Player& player);

/// Whether the result page is up, perhaps under its bonus dialog or its review prompt.
bool IsOnTheResult();

/// From the result page back to the top page, past a bonus dialog if one is open.
void BackFromTheResult(Player& player);

}  // namespace tunora::journey
