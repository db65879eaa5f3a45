#include "tests/journeys/routes/song_select.h"

#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void ReachSongList(Player& player) {
  SettleAtHome(player);
  player.Tap("MainButtons/Game");
  player.WaitForScene("MusicSelect");
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
}

void OpenOrderPage(Player& player) {
  player.Tap("ButtonDecide");
  player.WaitFor("Challenge");
  player.Wait(1);
  while (player.Sees("Guide")) {
    if (Player::CanTap("Guide/Next")) player.Tap("Guide/Next");
    player.Wait(0.5);
  }
  player.Wait(1);
}

}  // namespace tunora::journey
