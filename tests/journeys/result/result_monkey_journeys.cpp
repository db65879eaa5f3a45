#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in a play given up, through its result, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// A play given up on the way home ends at the result, which only a tap leads on from.
JOURNEY(monkey, finds_home_from_a_play_through_its_result) {
  Play([](Player& player) {
    ReachHome(player);
    EnterSong(player);
    SongPlayer(player).PlayTo(3);
    Monkey(player, DEFAULT_SEED).ReturnHome();
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
