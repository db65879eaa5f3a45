#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// Taps beside the panels, as on any empty spot of a result page.
void TapResultPage(Player& player);
/// Taps through every page and dialog until the result scene is left.
void LeaveResults(Player& player);

}  // namespace tunora::journey
