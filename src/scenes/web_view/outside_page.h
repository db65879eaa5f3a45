#pragma once

#include <string>

#include "engine/core/object.h"

namespace tunora {

class SystemDialog;

/// Hands a page outside the game to the device's browser. Where none opens it, a box gives the player its address.
void OpenOutsidePage(const std::string& url);
/// The box that gives the address of a page that no browser opened; `onClosed` runs when the player closes it.
Ref<SystemDialog> ShowOutsideAddress(const std::string& url, Action<> onClosed = {});

}  // namespace tunora
