#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// What ReachHome calls a new player.
inline constexpr char PLAYER_NAME[] = "Ace";

/// From the first scene or any later point of the way, for a new or a returning player. It agrees to the terms,
/// downloads, gives a name and taps through the bonuses.
void ReachHome(Player& player);
/// The same way, as far as a scene that lies on it.
void ReachScene(Player& player, const std::string& scene);
/// The same, as far as the start of that scene, before it has prepared and come in.
void ReachSceneStart(Player& player, const std::string& scene);
/// ReachHome, and on through the home screen's tips and pop-ups until its buttons can be used.
void SettleAtHome(Player& player);
/// From the home screen, and past the tips that the present box shows on the first visit.
void OpenPresentBox(Player& player);

}  // namespace tunora::journey
