// From the home screen to the song list: the frames that do the change, without the fades around it.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "engine/input/raw_input.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "tests/journeys/routes/home.h"

namespace tunora::bench {
namespace {

constexpr int FINGER = 0;
constexpr double PATIENCE_SECONDS = 60;

/// A frame in which nothing but a fade runs.
bool IsOnlyFading() {
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  return scenes->Fade()->IsFading() && !scenes->IsLoading();
}

}  // namespace

Json MeasureSceneChange(const std::filesystem::path& folder, int rounds) {
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.keepsCalls = false;
  const ServerProcess server(options, &SkipTutorial);
  GameRun game({.folder = folder, .port = server.Port()});
  journey::Player& player = game.Player();

  std::vector<double> changes;
  for (int round = 0; round < rounds; ++round) {
    journey::SettleAtHome(player);
    const Vec2 button = player.PointOf("MainButtons/Game");
    RawInput::FingerDown(FINGER, button);
    player.Step();
    RawInput::FingerUp(FINGER);
    double work = 0;
    for (const double end = WallSeconds() + PATIENCE_SECONDS;;) {
      const double start = WallSeconds();
      player.Step();
      if (!IsOnlyFading()) work += WallSeconds() - start;
      if (journey::CurrentScene() == "MusicSelect" && !IsOnlyFading() && !Root::Get().SceneController()->IsLoading() &&
          journey::Player::CanTap("InfoGroup/Frame/Detail")) {
        break;
      }
      if (start > end) throw std::runtime_error("The song list did not come");
    }
    changes.push_back(work * 1000);
    player.PressBack();
    player.WaitForScene("Home");
  }
  return JsonObject{{"rounds", rounds},
                    {"first_ms", changes.front()},
                    {"median_ms", Percentile(changes, 50)},
                    {"slowest_ms", Percentile(changes, 100)}};
}

}  // namespace tunora::bench
