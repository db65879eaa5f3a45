#pragma once

#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/player.h"

/// The ways that many journeys walk before their own begins.
namespace tunora::journey {

/// The running game's proxy of that type.
template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

/// What ReachHome calls a new player.
inline constexpr char PLAYER_NAME[] = "Ace";

/// The name of the active scene.
std::string CurrentScene();

/// From the first scene, through the logos, to a title that is ready for its start tap.
void ReachTitle(Player& player);
/// From the first scene or any later point of the way, for a new or a returning player. It agrees to the terms,
/// downloads, gives a name and taps through the bonuses.
void ReachHome(Player& player);
/// The same way, as far as a scene that lies on it.
void ReachScene(Player& player, const std::string& scene);
/// ReachHome, and on through the home screen's tips and pop-ups until its buttons can be used.
void SettleAtHome(Player& player);
/// From wherever SettleAtHome starts, to a song list that is at rest.
void ReachSongList(Player& player);
/// From the song list, and past the guide to boosts, which opens on the first visit.
void OpenOrderPage(Player& player);
/// From the home screen, and past the tips that the present box shows on the first visit.
void OpenPresentBox(Player& player);
/// Taps a field that opens the screen keyboard, unless it has opened it by itself, and puts the text in place of what
/// is there.
void Enter(Player& player, const std::string& field, const std::string& text);

}  // namespace tunora::journey
