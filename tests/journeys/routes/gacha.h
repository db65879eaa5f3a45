#pragma once

#include "tests/journeys/rig/player.h"

namespace tunora::journey {

/// From the home screen by its Gacha button, past the tips of the first visit, until the course buttons can be used.
void OpenGacha(Player& player);

}  // namespace tunora::journey
