#pragma once

#include "foundation/scene_name/scene_name.h"
#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/player.h"

namespace tunora::local {
class Player;
}

/// The ways that many journeys walk before their own begins, a file for each feature that they lead to. Every route
/// builds on these.
namespace tunora::journey {

/// The running game's proxy of that type.
template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

/// The name of the active scene.
std::string CurrentScene();

/// Taps a field that opens the screen keyboard, unless it has opened it by itself, and puts the text in place of what
/// is there.
void Enter(Player& player, const std::string& field, const std::string& text);
/// The field can be tapped, or it has opened the keyboard by itself.
bool CanEnter(const std::string& field);

/// Pages through the tips that a scene shows on the player's first visit, if it has them and they are still to be
/// seen, until they close.
void CloseFirstVisitTips(Player& player, SceneName scene);
/// Steps a frame at a time until the tips of a first visit can be tapped, and counts the frames in which a tap at the
/// field would have gone to the guide's clear cover, which shows nothing before the tips come.
int FramesTheTipsCoverTakesTapsAt(Player& player, const std::string& field);

/// The player's gold and gems on the server. The setters take the server between plays, or the server's player where a
/// journey is handed one; the readers take the server, or, during a play, the player of the game.
void SetGold(local::Player& account, int gold);
void SetGold(local::LocalServer& server, int gold);
void SetGems(local::Player& account, int freeGems, int paidGems = 0);
void SetGems(local::LocalServer& server, int freeGems, int paidGems = 0);
int ServerGold(local::LocalServer& server);
int ServerGold(Player& player);
/// The free and the paid gems together.
int GemsOf(local::LocalServer& server);
int GemsOf(Player& player);

/// How dark the fade draws the screen in this frame, from 0 (not at all) to 1 (wholly, in its colour).
float FadeDarkness();

/// The dialog of the frontmost dimmer that dims is all that the frame paints over that dimmer, but for the ripples of
/// the taps: the header, the screen's panels and the page's balloons lie under it with the rest.
void ExpectAllButTheDialogDimmed();

}  // namespace tunora::journey
