/*
 * Steps the game at most 3000 times towards the title, tapping mid-screen during GameBoot, then
 * taps StartButton unless MenuButton already shows.
 */
#include "tests/journeys/routes/title.h"

#include "engine/platform/screen.h"

namespace tunora::journey {

void ReachTitle(Player& player) {
  constexpr int MAX_STEPS = 3000;
  for (int step = 0; step < MAX_STEPS && CurrentScene() != "Title"; ++step) {
    CurrentScene() == "GameBoot" ? player.TapAt(Screen::Size() / 2.0f) : player.Step();
  }
  player.WaitForScene("Title");
  if (!Player::Sees("MenuButton")) player.Tap("StartButton");
  player.WaitFor("MenuButton");
}

}  // namespace tunora::journey
