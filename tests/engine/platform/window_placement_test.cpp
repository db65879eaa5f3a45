#include "engine/platform/window_placement.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;

WindowPlacement Choose(const std::optional<WindowPlacement>& kept, const std::vector<DesktopRect>& screens) {
  return ChoosePlacement(kept, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT);
}

TEST(WindowPlacementTest, FitsTheLargestRectangleOfTheGamesShapeInsideTheUsableArea) {
  const struct {
    DesktopRect usable;
    DesktopRect fitted;
  } cases[] = {
      {{0, 0, 960, 720}, {0, 90, 960, 540}},            // 4:3: as wide as the screen, and in its middle
      {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},         // the game's own shape: all of it
      {{0, 0, 2560, 1080}, {320, 0, 1920, 1080}},       // wider: as tall as the screen
      {{0, 27, 1920, 1053}, {24, 27, 1872, 1053}},      // under a panel
      {{1920, 0, 1280, 1024}, {1920, 152, 1280, 720}},  // a second screen, right of the first
      {{0, 0, 1366, 768}, {0, 0, 1365, 768}},           // never larger than the area, though a point short
  };
  for (const auto& [usable, fitted] : cases) {
    const DesktopRect rect = FitToScreen(usable);
    EXPECT_EQ(rect, fitted) << usable.width << "x" << usable.height;
    EXPECT_GE(rect.x, usable.x);
    EXPECT_GE(rect.y, usable.y);
    EXPECT_LE(rect.x + rect.width, usable.x + usable.width);
    EXPECT_LE(rect.y + rect.height, usable.y + usable.height);
  }
}

TEST(WindowPlacementTest, OpensWhereItWasLeftWhileThatIsOnAScreenAndOtherwiseFitted) {
  const std::vector<DesktopRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const WindowPlacement fitted{0, 0, 1920, 1080, false};
  const struct {
    const char* what;
    std::optional<WindowPlacement> kept;
    WindowPlacement opened;
  } cases[] = {
      {"nothing kept", std::nullopt, fitted},
      {"on the main screen", WindowPlacement{100, 50, 800, 450, false}, {100, 50, 800, 450, false}},
      {"full screen", WindowPlacement{100, 50, 800, 450, true}, {100, 50, 800, 450, true}},
      {"on the second screen", WindowPlacement{2000, 100, 960, 540, false}, {2000, 100, 960, 540, false}},
      {"half over the edge", WindowPlacement{1500, 100, 800, 450, false}, {1120, 100, 800, 450, false}},
      {"larger than its screen", WindowPlacement{1900, -10, 1600, 1200, false}, {1920, 0, 1280, 1024, false}},
      {"off every screen", WindowPlacement{-3000, 200, 800, 450, false}, fitted},
      {"off every screen, full screen", WindowPlacement{5000, 5000, 800, 450, true}, {0, 0, 1920, 1080, true}},
      {"below the smallest size", WindowPlacement{100, 50, 100, 60, false}, fitted},
      {"far out of range", WindowPlacement{INT_MAX, INT_MAX, INT_MAX, INT_MAX, false}, fitted},
  };
  for (const auto& [what, kept, opened] : cases) EXPECT_EQ(Choose(kept, screens), opened) << what;
}

TEST(WindowPlacementTest, KeepsWhatItWritesAndReadsNothingFromADamagedFile) {
  const WindowPlacement placement{-40, 1100, 1280, 720, true};
  EXPECT_EQ(ReadPlacement(WritePlacement(placement)), placement);
  for (const char* damaged : {"", "{\"x\": 1, \"y\"", "\x93\x01garbage", "[1, 2, 3]", "{\"width\": \"wide\"}"}) {
    const std::optional<WindowPlacement> read = ReadPlacement(damaged);
    // Either nothing, or nothing that could be opened: both open the window fitted.
    if (read) EXPECT_EQ(Choose(read, {{0, 0, 960, 720}}), (WindowPlacement{0, 90, 960, 540, false})) << damaged;
  }
}

}  // namespace
}  // namespace engine
