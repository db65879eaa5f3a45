#include <gtest/gtest-spi.h>

#include "engine/device/file_io.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

/// For the failure's checks, which may not name what is local.
Player* s_player = nullptr;

}  // namespace

// Within a run, a second picture under a shot's name would take the place of the first moment: the run fails. A later
// run that saves it again, as a journey that plays its steps once more does, keeps its own moment beside the first.
JOURNEY(rig, a_run_that_saves_one_shot_twice_fails_and_a_later_run_keeps_its_moment_beside_the_first) {
  const std::filesystem::path first = ShotsFolder() / "KitGallery/saved_in_each_run.png";
  const std::filesystem::path second = ShotsFolder() / "KitGallery/saved_in_each_run.2.png";
  std::filesystem::remove(second);
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    s_player = &player;
    player.WaitForText("Kit Gallery");
    player.ShotAsItIs("saved_in_each_run");
    EXPECT_NONFATAL_FAILURE(s_player->ShotAsItIs("saved_in_each_run"),
                            "saved the shot KitGallery/saved_in_each_run.png");
  });
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Tap("Tab2");
    player.Shot("saved_in_each_run");
  });
  ASSERT_TRUE(std::filesystem::exists(second)) << "the later run's moment is lost";
  EXPECT_NE(ReadFileBytes(first), ReadFileBytes(second)) << "the first run's moment is overwritten";
}

}  // namespace tunora::journey
