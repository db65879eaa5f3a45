#include "engine/audio/audio.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

JOURNEY(home, a_new_player_arrives_hears_the_character_and_goes_to_play) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Wait(1.5);
    player.Shot("home");
    player.Tap("Touch1");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Subtitle"));
    player.Shot("speaking");
    player.Tap("HideAll");
    player.Wait(0.6);
    player.Shot("hidden");
    player.TapAt({1200, 300});
    player.Tap("MainButtons/Game");
    player.WaitForScene("MusicSelect");
  });
}

}  // namespace
}  // namespace tunora::journey
