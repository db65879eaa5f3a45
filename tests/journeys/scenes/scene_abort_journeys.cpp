#include "engine/core/scene.h"
#include "scenes/header/header_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

/// A scene that is let go, as a return to the title lets go of every scene, goes no further: the shared menu parts go
/// with it at once, so what it would still do after that would find them gone.
namespace tunora::journey {
namespace {

using local::LocalServer;

int StalledCalls(Player& player) {
  return player.OnServer([](LocalServer& server) { return server.StalledCount(); });
}

/// Home prepares under the loading view while the server holds back the upload of the events logged, its last wait
/// before it lays out the header. A request that fails meanwhile, with no retry to offer, leads to the title; the
/// answer comes just after the scene has been let go, in the frame before it is unloaded.
JOURNEY(scenes, home_led_to_the_title_while_it_prepares_goes_no_further) {
  Play(ReachHome);
  Play([](Player& player) {
    player.OnServer([](LocalServer& server) { server.StallNext("/api/client_event_tracks"); });
    ReachSceneStart(player, "Home");
    player.WaitUntil("home to wait on its upload", [&player] { return StalledCalls(player) > 0; });
    const Ref<HeaderManager> header = Scene::FindComponent<HeaderManager>(Search::IncludeInactive);
    ASSERT_TRUE(header) << "home has made the shared parts before it waits";

    player.OnServer([](LocalServer& server) { server.FailNext("/api/check_version"); });
    (void)Root::Get().Proxy().CheckVersion();
    player.WaitForText("You will return to the title screen.");
    player.Tap("SystemDialog/Ok");
    player.WaitUntil("the shared parts to go with home", [&header] { return !header; });
    ASSERT_EQ(CurrentScene(), "Home") << "home is still to be unloaded";
    ASSERT_EQ(StalledCalls(player), 1);
    player.OnServer([](LocalServer& server) { server.ReleaseStalled(); });
    player.WaitForScene("Title");
  });
}

}  // namespace
}  // namespace tunora::journey
