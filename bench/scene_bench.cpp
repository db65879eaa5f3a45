// From the home screen to the song list, and to the room: the frames that do the change, without the fades around it.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "engine/input/raw_input.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "screens/room/scene/camp_manager.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::bench {
namespace {

constexpr int FINGER = 0;
constexpr double PATIENCE_SECONDS = 60;

/// A frame in which nothing but a fade runs.
bool IsOnlyFading() {
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  return scenes->Fade()->IsFading() && !scenes->IsLoading();
}

struct Change {
  /// Of the frames that do more than fade.
  double workMs = 0;
  /// Every frame from the tap, fades and waits included.
  int frames = 0;
};

/// Taps the button at home and steps until the scene stands as `arrived` says.
Change ChangeFromHome(journey::Player& player, const std::string& button, const std::string& scene,
                      const std::function<bool()>& arrived) {
  journey::SettleAtHome(player);
  RawInput::FingerDown(FINGER, player.PointOf(button));
  player.Step();
  RawInput::FingerUp(FINGER);
  Change change;
  for (const double end = WallSeconds() + PATIENCE_SECONDS;;) {
    const double start = WallSeconds();
    player.Step();
    ++change.frames;
    if (!IsOnlyFading()) change.workMs += (WallSeconds() - start) * 1000;
    if (journey::CurrentScene() == scene && !IsOnlyFading() && !Root::Get().SceneController()->IsLoading() &&
        arrived()) {
      return change;
    }
    if (start > end) throw std::runtime_error("The scene " + scene + " did not come");
  }
}

JsonObject Figures(const std::vector<Change>& changes) {
  std::vector<double> work;
  std::vector<double> frames;
  for (const Change& change : changes) {
    work.push_back(change.workMs);
    frames.push_back(change.frames);
  }
  return {{"first_ms", work.front()},
          {"median_ms", Percentile(work, 50)},
          {"slowest_ms", Percentile(work, 100)},
          {"median_frames", Percentile(frames, 50)}};
}

}  // namespace

Json MeasureSceneChange(const std::filesystem::path& folder, int rounds) {
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.keepsCalls = false;
  const ServerProcess server(options, &SkipTutorial);
  GameRun game({.folder = folder, .port = server.Port()});
  journey::Player& player = game.Player();

  std::vector<Change> songList;
  std::vector<Change> room;
  for (int round = 0; round < rounds; ++round) {
    songList.push_back(ChangeFromHome(player, "MainButtons/Game", "MusicSelect",
                                      [] { return journey::Player::CanTap("InfoGroup/Frame/Detail"); }));
    player.PressBack();
    player.WaitForScene("Home");

    // The room stands with its world and its header; the first visit's tips come after.
    room.push_back(ChangeFromHome(player, "Bottom/Camp", "Camp", [] {
      return journey::Room() && journey::Room()->IsSetupEnd() && journey::Player::Sees("MainMenu/Shop");
    }));
    journey::WaitForRoom(player);
    player.PressBack();
    player.WaitForScene("Home");
  }
  return JsonObject{{"rounds", rounds}, {"song_list", Figures(songList)}, {"room", Figures(room)}};
}

}  // namespace tunora::bench
