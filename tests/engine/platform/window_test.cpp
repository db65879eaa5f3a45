#include "engine/platform/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/frame_loop.h"
#include "engine/device/file_io.h"
#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

/// The runs of the game below are processes of their own, started afresh, and find the data folder here.
constexpr char FOLDER_VARIABLE[] = "TUNORA_WINDOW_TEST_FOLDER";
constexpr double STEP = 0.1;  // seconds of a frame

/// Ends the run that is under way, telling why.
[[noreturn]] void Fail(const std::string& why) {
  fmt::print(stderr, "{}\n", why);
  std::_Exit(1);
}

/// A display of this process's own, which goes with the process however it ends: Xvfb, as packages.txt installs it.
void OpenOwnDisplay() {
  std::array<int, 2> ready{};
  if (pipe(ready.data()) != 0) Fail("no pipe");
  const std::string readyFd = std::to_string(ready[1]);
  const pid_t server = fork();
  if (server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    close(ready[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
    std::_Exit(127);
  }
  close(ready[1]);
  // The display's number, once it takes clients.
  std::string number;
  for (char c = 0; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
  close(ready[0]);
  if (server < 0 || number.empty()) Fail("Xvfb did not start");
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

/// Steps frames in real time until the window has been told of its new size.
void AwaitSize(int width, int height) {
  for (int tries = 0; Screen::Width() != width || Screen::Height() != height; ++tries) {
    if (tries == 1000) Fail(fmt::format("the window never became {}x{}", width, height));
    SDL_Delay(10);
    FrameLoop::Step(0);
  }
}

std::optional<WindowPlacement> Kept(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error) ? ReadPlacement(ReadFileText(file)) : std::nullopt;
}

using WindowTest = EngineTest;

// The player sizes the window by dragging its edge, and the game is killed, not closed: it opens again at that size.
TEST_F(WindowTest, KeepsTheSizeThatThePlayerGaveItOnceItSettlesThoughTheGameIsKilled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::optional<TempFolder> made;
  if (!getenv(FOLDER_VARIABLE)) setenv(FOLDER_VARIABLE, made.emplace().Path().c_str(), 1);
  const std::filesystem::path file = std::filesystem::path(getenv(FOLDER_VARIABLE)) / "window.json";

  EXPECT_EXIT(
      {
        OpenOwnDisplay();
        const Window window({.placementFile = file});
        SDL_Window* shown = SDL_GL_GetCurrentWindow();
        // A drag: sizes one after another, each told by its own event, none of them written until the last settles.
        SDL_SetWindowSize(shown, 800, 450);
        AwaitSize(800, 450);
        FrameLoop::Step(STEP);
        SDL_SetWindowSize(shown, 960, 540);
        AwaitSize(960, 540);
        for (int step = 0; step < 4; ++step) FrameLoop::Step(STEP);
        if (Kept(file)) Fail("the window was kept before it settled");
        for (int step = 0; step < 2; ++step) FrameLoop::Step(STEP);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");

  EXPECT_EXIT(
      {
        OpenOwnDisplay();
        const Window window({.placementFile = file});
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        fmt::print(stderr, "opened at {}x{}\n", width, height);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "opened at 960x540");
  if (made) unsetenv(FOLDER_VARIABLE);
}

}  // namespace
}  // namespace engine
