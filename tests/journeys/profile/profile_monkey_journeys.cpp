/*
 * Sends a seeded monkey into the profile editor and into a rival's profile while the server's
 * answers are spoiled, and expects it to get home from both. The account and the rival are set up
 * while the server still answers properly.
 */
#include "engine/core/scene.h"
#include "foundation/scene_name/scene_name.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/user.h"
#include "proxies/profile/profile_choice.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the profile editor and a profile, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// Random taps in the profile editor and on another player's profile, on a failing server.
JOURNEY(monkey, finds_home_from_the_profile_editor_and_a_profile) {
  Play(SettleAtHome);
  std::string rival;
  Server().WithPlayer([&rival](local::Player& me) {
    local::AddRivals(me.world);
    for (local::Player* other : me.world.Players()) {
      // Keeps the first rival found, as the string is no longer empty after that.
      if (local::IsRival(*other) && rival.empty()) rival = local::DisplayCode(*other);
    }
  });
  SpoilAnswers(DEFAULT_SEED);
  Play([&rival](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    struct Start {
      const char* scene;
      std::string code;
      const char* ready;
    };
    // Both starts call the same Profile scene. The empty code leads on to the editor, the rival's
    // code to the profile.
    for (const Start& start :
         {Start{"EditProfile", "", "EditProfilePage/SelectCard"}, Start{"Profile", rival, "ProfilePage/Visit"}}) {
      // Being in the scene is not enough: a control of the page must also take a tap, so the
      // monkey starts on a finished page.
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      monkey.EnterFromHome(
          [&] {
            Profile::DisplayCode = start.code;
            Scene::FindComponent<SceneBase>()->FadeOutAndCallScene(SceneName::Profile, true);
          },
          isIn, [&] { return CurrentScene() == "Profile" || CurrentScene() == start.scene; },
          {"SystemDialog/Yes", "SystemDialog/Ok"});
      ASSERT_TRUE(isIn()) << start.scene;
      // Stops after 80 actions, or earlier if a tap leads out of the scene.
      for (int action = 0; action < 80 && CurrentScene() == start.scene; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
