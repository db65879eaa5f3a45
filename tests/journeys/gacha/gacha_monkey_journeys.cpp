#include "local_server/rules/user.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the gacha, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// Random taps that begin in the gacha, with gems enough to draw, on a failing server.
JOURNEY(monkey, finds_home_from_the_gacha) {
  Play(SettleAtHome);
  SetGems(Server(), 10000);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
    const auto isInGacha = [] { return CurrentScene() == "Gacha" && Player::CanTap("Courses/Course1"); };
    for (int attempt = 0; attempt < 10 && !isInGacha(); ++attempt) {
      monkey.ReturnHome();
      for (int step = 0; step < 600 && !isInGacha(); ++step) {
        if (CurrentScene() != "Home" && CurrentScene() != "Gacha") break;
        TapThroughHome(player, "Bottom/Gacha");
        player.Step(5);
      }
    }
    ASSERT_TRUE(isInGacha());
    for (int action = 0; action < 80 && CurrentScene() == "Gacha"; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

}  // namespace
}  // namespace tunora::journey
