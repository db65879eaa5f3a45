#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora {
class CampManager;
}

namespace tunora::journey {

/// The room scene now running, or none.
Ref<CampManager> Room();
/// Past the room's first-time tip, with the room set up and its menu in reach.
void WaitForRoom(Player& player);
/// From anywhere on the way to Home, by the room button.
void EnterRoomFromHome(Player& player);
/// Calls of that path with that method (any method when empty).
int Calls(Player& player, const std::string& path, const std::string& method = "");
/// Whether the first object of the path is active in its hierarchy.
bool Shown(const std::string& path);

}  // namespace tunora::journey
