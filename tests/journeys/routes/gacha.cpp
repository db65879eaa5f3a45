#include "tests/journeys/routes/gacha.h"

#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void OpenGacha(Player& player) {
  player.Tap("Bottom/Gacha");
  player.WaitForScene("Gacha");
  player.Wait(1);
  while (Player::Sees("Tip/Next")) {
    if (Player::CanTap("Tip/Next")) player.Tap("Tip/Next");
    player.Wait(1);
  }
  player.WaitUntil("the course buttons", [] { return Player::CanTap("Courses/Course1"); });
}

}  // namespace tunora::journey
