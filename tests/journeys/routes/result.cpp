#include "tests/journeys/routes/result.h"

namespace tunora::journey {

void TapResultPage(Player& player) { player.TapAt({400, 30}); }

void LeaveResults(Player& player) {
  constexpr int MAX_TAPS = 200;
  player.WaitForScene("Result");
  for (int tap = 0; tap < MAX_TAPS && CurrentScene() == "Result"; ++tap) {
    if (Player::CanTap("Dialogs/Ok")) {
      player.TapAt(player.PointOf("Dialogs/Ok"));
    } else {
      TapResultPage(player);
    }
    // At a player's pace: a tap also hurries a count, so its moment decides what it does.
    player.Wait(0.4);
  }
  player.WaitUntil("the results are left", [] { return CurrentScene() != "Result"; });
}

}  // namespace tunora::journey
