#include <gtest/gtest-spi.h>

#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

/// For the failure's checks, which may not name what is local.
Player* s_player = nullptr;

}  // namespace

// Within a run, a second picture under a shot's name would take the place of the first moment: the run fails. Another
// run of the same journey may save it again.
JOURNEY(rig, a_run_that_saves_one_shot_twice_fails_and_the_next_run_may_save_it_again) {
  for (int run = 0; run < 2; ++run) {
    Play({.firstScene = "KitGallery"}, [](Player& player) {
      s_player = &player;
      player.WaitForText("Kit Gallery");
      player.Shot("saved_in_each_run");
      EXPECT_NONFATAL_FAILURE(s_player->Shot("saved_in_each_run"), "saved the shot KitGallery/saved_in_each_run.png");
    });
  }
}

}  // namespace tunora::journey
