#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora {
class CampManager;
}

namespace tunora::journey {

/// The room scene shown now, own or visited, or none.
Ref<CampManager> Room();
/// Until the room scene is set up and past its first-time tip. `scene` is "Camp" or "OtherCamp".
void WaitForRoom(Player& player, const std::string& scene = "Camp");
/// SettleAtHome, then the room button.
void EnterRoomFromHome(Player& player);
/// The calls of that path with that method (any method when empty) since the server's calls were last cleared.
int Calls(Player& player, const std::string& path, const std::string& method = "");
/// Whether the first object of the path is active in its hierarchy.
bool Shown(const std::string& path);

}  // namespace tunora::journey
