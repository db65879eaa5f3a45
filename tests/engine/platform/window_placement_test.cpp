/*
 * Checks the arithmetic that decides where the game's window opens, on made-up screens and with no
 * window at all. FitToScreen gives the fallback rectangle, ChoosePlacement weighs a kept placement
 * against the screens and the desktop's frame, and RefitToFrame repeats that choice once the frame
 * is known. The last test sends a placement through its written form and back. Most tests are
 * tables of cases, and each failure prints which case it was.
 */
#include "engine/platform/window_placement.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;

// Passes no borders, so these cases run on ChoosePlacement's default for them; the framed cases
// further down call it directly.
WindowPlacement Choose(const std::optional<WindowPlacement>& kept, const std::vector<DesktopRect>& screens) {
  return ChoosePlacement(kept, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT);
}

TEST(WindowPlacementTest, FitsTheLargestRectangleOfTheGamesShapeInsideTheUsableArea) {
  // The shape is 16:9 and fractions are dropped. Under the panel, 1053 high allows 1053 * 16 / 9 =
  // 1872 of width, and the 48 left over are halved into x = 24. For 1366x768 the width is 1365.33,
  // cut to 1365, and the one spare point halves to 0.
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
    // These bounds hold for any usable area, so they also catch a wrong expectation in the table
    // above.
    EXPECT_GE(rect.x, usable.x);
    EXPECT_GE(rect.y, usable.y);
    EXPECT_LE(rect.x + rect.width, usable.x + usable.width);
    EXPECT_LE(rect.y + rect.height, usable.y + usable.height);
  }
}

TEST(WindowPlacementTest, OpensWhereItWasLeftWhileThatIsOnAScreenAndOtherwiseFitted) {
  // The two screens touch at x = 1920 but differ in height, so a kept window can lie across both
  // and has to be given to one of them.
  const std::vector<DesktopRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const WindowPlacement fitted{0, 0, 1920, 1080, false};
  const struct {
    const char* what;
    std::optional<WindowPlacement> kept;
    // The window goes to the screen that holds more of it. From x = 1500, 800 wide, 420 points lie
    // on the first screen and 380 on the second, so it moves left to 1920 - 800 = 1120. From x =
    // 1900, 1600 wide, only 20 lie on the first, so it goes to the second and is cut to 1280x1024.
    // Where the fitted rectangle replaces the kept one, the full-screen flag survives.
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
  // The INT_MAX case needs care in ChoosePlacement: x + width would overflow an int there if it
  // were added up directly.
  for (const auto& [what, kept, opened] : cases) EXPECT_EQ(Choose(kept, screens), opened) << what;
}

// Once the desktop has framed the window, the whole frame fits: the title bar above and the edges around what the game
// draws.
TEST(WindowPlacementTest, KeepsTheDesktopsFrameInsideTheScreenOnceItIsKnown) {
  // Together these take 25 points off the height and 2 off the width that the game can draw in.
  const WindowBorders titled{20, 1, 5, 1};
  const struct {
    const char* what;
    DesktopRect screen;
    std::optional<WindowPlacement> kept;
    WindowBorders borders;
    // The position is that of the frame's outer corner, the size that of the drawn area inside it.
    // On 1920x1080 the room is 1918x1055, so the width is 1055 * 16 / 9 = 1875 and x is (1918 -
    // 1875) / 2 = 21. A kept 640x400 on 960x720 moves to x = 960 - 642 = 318 and y = 720 - 425 =
    // 295. Borders with a negative side, or that leave less than the smallest size, count as no
    // frame.
    WindowPlacement opened;
  } cases[] = {
      {"16:9, nothing kept", {0, 0, 1920, 1080}, std::nullopt, titled, {21, 0, 1875, 1055, false}},
      {"4:3, nothing kept", {0, 0, 960, 720}, std::nullopt, titled, {0, 78, 958, 538, false}},
      {"wide, nothing kept", {0, 0, 2560, 1080}, std::nullopt, titled, {341, 0, 1875, 1055, false}},
      {"under a panel", {0, 27, 1920, 1053}, std::nullopt, titled, {45, 27, 1827, 1028, false}},
      {"kept, and fits framed", {0, 0, 1920, 1080}, WindowPlacement{100, 50, 800, 450}, titled, {100, 50, 800, 450}},
      {"kept at full size, which fits only unframed",
       {0, 0, 1920, 1080},
       WindowPlacement{0, 0, 1920, 1080},
       titled,
       {0, 0, 1918, 1055}},
      {"kept at the corner", {0, 0, 960, 720}, WindowPlacement{330, 300, 640, 400}, titled, {318, 295, 640, 400}},
      {"full screen", {0, 0, 1920, 1080}, WindowPlacement{0, 0, 1920, 1080, true}, titled, {0, 0, 1918, 1055, true}},
      {"no frame", {0, 0, 1920, 1080}, std::nullopt, {}, {0, 0, 1920, 1080}},
      {"a frame missing a side", {0, 0, 1920, 1080}, std::nullopt, {20, -1, 5, 1}, {0, 0, 1920, 1080}},
      {"a frame that fills the screen", {0, 0, 960, 720}, std::nullopt, {600, 1, 5, 1}, {0, 90, 960, 540}},
  };
  for (const auto& [what, screen, kept, borders, opened] : cases) {
    const std::vector<DesktopRect> screens = {screen};
    const WindowPlacement placement = ChoosePlacement(kept, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT, borders);
    EXPECT_EQ(placement, opened) << what;
    // The checks below add the titled borders. The cases with other borders expect an unframed fit
    // that reaches the screen's edges, so they would not hold there.
    if (borders != titled) continue;
    EXPECT_GE(placement.x, screen.x) << what;
    EXPECT_GE(placement.y, screen.y) << what;
    EXPECT_LE(placement.x + titled.left + placement.width + titled.right, screen.x + screen.width) << what;
    EXPECT_LE(placement.y + titled.top + placement.height + titled.bottom, screen.y + screen.height) << what;
  }
}

// The frame becomes known only once the window is open: it is then fitted as it would have opened, unless the player
// has changed its size in the meantime.
TEST(WindowPlacementTest, RefitsToTheFrameWithoutUndoingThePlayersSize) {
  const std::vector<DesktopRect> screens = {{0, 0, 1920, 1080}};
  const WindowPlacement fitted{0, 0, 1920, 1080, false};
  const struct {
    const char* what;
    std::optional<WindowPlacement> kept;
    WindowPlacement opened;
    // The size alone tells whether the player stepped in: a window that has merely been shifted,
    // as from 100 to 98, still counts as untouched and is placed anew. A changed size is kept and
    // only the position gives way: 800x450 with its frame takes 802x475, so over the corner it
    // moves to 1920 - 802 = 1118 and 1080 - 475 = 605.
    WindowPlacement now;
    WindowPlacement refitted;
  } cases[] = {
      {"nothing kept", std::nullopt, fitted, {1, 0, 1920, 1080}, {21, 0, 1875, 1055}},
      {"kept, and fits",
       WindowPlacement{100, 50, 800, 450},
       {100, 50, 800, 450},
       {98, 50, 800, 450},
       {100, 50, 800, 450}},
      {"out of full screen, kept too large",
       WindowPlacement{0, 0, 1920, 1080, true},
       {0, 0, 1920, 1080, true},
       {0, 0, 1920, 1080, false},
       {0, 0, 1918, 1055, false}},
      {"resized by the player", std::nullopt, fitted, {100, 100, 800, 450}, {100, 100, 800, 450}},
      {"resized by the player, over the corner", std::nullopt, fitted, {1400, 800, 800, 450}, {1118, 605, 800, 450}},
  };
  for (const auto& [what, kept, opened, now, refitted] : cases) {
    EXPECT_EQ(RefitToFrame(kept, opened, now, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT, {20, 1, 5, 1}), refitted)
        << what;
  }
}

TEST(WindowPlacementTest, KeepsWhatItWritesAndReadsNothingFromADamagedFile) {
  // A negative x and a set full-screen flag make sure that neither the sign nor the flag is lost
  // on the way.
  const WindowPlacement placement{-40, 1100, 1280, 720, true};
  EXPECT_EQ(ReadPlacement(WritePlacement(placement)), placement);
  // The texts include JSON that breaks off, an array in place of an object and a width of the
  // wrong type. An exception from ReadPlacement would fail the test, so damage has to come back as
  // a value.
  for (const char* damaged : {"", "{\"x\": 1, \"y\"", "\x93\x01garbage", "[1, 2, 3]", "{\"width\": \"wide\"}"}) {
    const std::optional<WindowPlacement> read = ReadPlacement(damaged);
    // Either nothing, or nothing that could be opened: both open the window fitted.
    if (read) EXPECT_EQ(Choose(read, {{0, 0, 960, 720}}), (WindowPlacement{0, 90, 960, 540, false})) << damaged;
  }
}

}  // namespace
}  // namespace engine
