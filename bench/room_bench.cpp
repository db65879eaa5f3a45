// A full room: main-thread time of its frames without the GL driver, and draw calls, while the player looks round.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "engine/graphics/rendering.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::bench {
namespace {

constexpr int FRAMES_PER_SWEEP = 60;
/// A trim, above which objects hang on the walls.
constexpr char FURNISHED_WALLPAPER[] = "room_13_450030_00";

// Null until an object of that name carries the component, so whoever waits for the room must test
// for it before asking it anything.
Ref<CampManager> Room() {
  for (const Ref<GameObject>& object : journey::Sight::FindAll("Camp")) {
    if (const auto room = object->GetComponent<CampManager>()) return room;
  }
  return nullptr;
}

void EnterRoom(journey::Player& player) {
  journey::SettleAtHome(player);
  player.Tap("Bottom/Camp");
  player.WaitForScene("Camp");
  player.WaitUntil("the room", [] { return Room() && Room()->IsSetupEnd(); });
  // Taps the tips away until the shop button can be tapped. The count bounds this at 200 looks, 3
  // frames apart, so a menu that never comes free is left to the WaitFor below.
  for (int step = 0; step < 200 && !journey::Player::CanTap("MainMenu/Shop"); ++step) {
    if (journey::Player::CanTap("Tip/Next"))
      player.TapAt(journey::Sight::CenterOf(*journey::Sight::FindAll("Tip/Next").front()));
    player.Step(3);
  }
  player.WaitFor("MainMenu/Shop");
  player.Wait(1);
}

}  // namespace

Json MeasureRoom(const std::filesystem::path& folder, int sweeps) {
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.keepsCalls = false;
  const ServerProcess server(options, [](local::LocalServer& local) {
    SkipTutorial(local);
    local.SetCondition(&local::Conditions::furnishedRoomWallpaper, FURNISHED_WALLPAPER);
  });
  // Declared after the server and so destroyed before it: the game shuts down while its server
  // still runs. No window is asked for, so the draw hook returns before it presents anything.
  GameRun game({.folder = folder, .port = server.Port()});
  journey::Player& player = game.Player();
  EnterRoom(player);
  const int placed = static_cast<int>(Room()->ObjectManager()->GetAllCampObject(true).size());

  // Zoomed out, then in and panned from side to side: every object is drawn, and then the near ones large.
  std::vector<double> frames;
  int mostDrawCalls = 0;
  std::vector<Rendering::DrawCall> worstFrame;
  const auto measure = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      // A stepped frame waits for work under way elsewhere; the thread's own clock leaves such
      // waits out of the figure.
      const double start = ThreadSeconds();
      player.Step();
      frames.push_back(ThreadSeconds() - start);
      // The calls are counted after the time is taken, so counting does not add to the frame. The
      // list is made only for a new maximum, and the first of equal frames stays.
      if (const int drawCalls = Rendering::CountDrawCalls(); drawCalls > mostDrawCalls) {
        mostDrawCalls = drawCalls;
        worstFrame = Rendering::ListDrawCalls();
      }
    }
  };
  const Vec2 middle(640, 360);
  // These notches come before the first measured frame, so the zooming out itself is not in the
  // figures.
  for (int notch = 0; notch < 30; ++notch) player.Wheel(middle, -1);
  measure(FRAMES_PER_SWEEP);
  // Each sweep adds three stretches of 60 frames to the first one, so 3 sweeps give 60 + 3 * 180 =
  // 600. The drag changes direction from sweep to sweep, so the view does not drift to one side.
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    player.Wheel(middle, 2);
    measure(FRAMES_PER_SWEEP);
    player.DragAt(middle, {sweep % 2 == 0 ? -400.f : 400.f, 0});
    measure(FRAMES_PER_SWEEP);
    for (int notch = 0; notch < 4; ++notch) player.Wheel(middle, -1);
    measure(FRAMES_PER_SWEEP);
  }
  PrintDrawCalls(worstFrame);
  return JsonObject{{"objects", placed},
                    {"frames", std::ssize(frames)},
                    {"frame_p50_ms", Percentile(frames, 50) * 1000},
                    {"frame_p99_ms", Percentile(frames, 99) * 1000},
                    {"most_draw_calls", mostDrawCalls}};
}

}  // namespace tunora::bench
