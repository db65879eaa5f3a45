#pragma once

#include <string>

namespace tunora {

/// Hands a page outside the game to the device's browser. Where none opens it, a box gives the player its address.
void OpenOutsidePage(const std::string& url);

}  // namespace tunora
