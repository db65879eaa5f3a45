#include "local_server/local_server.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

JOURNEY(order, the_costumes_asked_for_by_a_page_that_leaves_take_their_loading_view_with_them) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.Tap("CostumeTab");
    player.Settle();
    // The costume icons' packs come first, and the back lands before the costumes are asked for.
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/cards/deck_costume"); });
    player.Tap("CostumeSlot1");
    player.PressBack();
    player.WaitUntil("the costumes to be asked for", [&player] {
      return player.OnServer([](local::LocalServer& server) { return server.StalledCount() > 0; });
    });
    player.WaitFor("ButtonDecide");
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    // A while for the answer that was let go to come back and be handled.
    player.Wait(1);
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    EXPECT_FALSE(player.Sees("CostumeDialog"));
    player.Tap("ButtonDecide");
    player.WaitFor("Challenge");
  });
}

}  // namespace
}  // namespace tunora::journey
