#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From the first scene, through the logos, to a title that is ready for its start tap.
void ReachTitle(Player& player);

}  // namespace tunora::journey
