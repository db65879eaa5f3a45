#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From the home screen at rest, by its character button and the list, to the page of the character of that name
/// ("Haru Aoki"), just opened.
void OpenCharacterDetail(Player& player, const std::string& name);

}  // namespace tunora::journey
