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
/// What opens over the home screen by itself: what it is, what leads on from it, and where it says what it is about.
struct HomePopUp {
  const char* kind;
  const char* wayOn;
  const char* title;
};
inline constexpr std::array HOME_POP_UPS{
    HomePopUp{"Tip", "Tip/Next", "Tip/TipTitle"},
    HomePopUp{"WebViewManager", "WebViewManager/Close", "WebViewManager/Header/Title"},
    HomePopUp{"HomeInfo", "HomeInfo/Next", "HomeInfo/Title"},
    HomePopUp{"HomeInfo", "HomeInfo/Done", "HomeInfo/Title"},
    HomePopUp{"HomeRewardDialog", "HomeRewardDialog/Ok", "HomeRewardDialog/Header/Title"},
};
/// The first of them whose way on takes a tap now, or null.
const HomePopUp* HomePopUpToClose();
/// On the home screen while its pop-ups come: closes each in turn until the home screen's cover has gone, and returns
/// them in the order shown, each as "kind: title". `onShown` hears of each once, as it opens and before it is closed.
/// A cover that stays with none of them to close fails the journey.
std::vector<std::string> CloseHomePopUps(Player& player,
                                         const std::function<void(const std::string& shown)>& onShown = {});
/// ReachHome, and on through the home screen's tips and pop-ups until its buttons can be used.
void SettleAtHome(Player& player);
/// From the home screen, and past the tips that the present box shows on the first visit.
void OpenPresentBox(Player& player);
/// From the home screen, by the menu: the code that takes this account to another device, with that password.
std::string GetTransferCode(Player& player, const std::string& password);

}  // namespace tunora::journey
