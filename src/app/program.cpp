/*
 * Takes a program of the game from its command line to its exit code. Run reads the options and
 * hands them to Play, which sets up the surroundings, starts the game and stays in the frame loop
 * until it ends. Exceptions from either come back to Run, which prints them and reports failure.
 */
#include "app/program.h"

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/assets/schema.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/device/desktop_device.h"
#include "engine/platform/window.h"
#include "foundation/settings/settings.h"

namespace tunora::Program {
namespace {

void Play(const Kind& kind, const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder) {
  Settings::SetCurrent(Settings::Load(settingsFile));
  Device::Install(std::make_unique<DesktopDevice>(dataFolder.empty() ? DeviceFolders::ForUser(kind.name)
                                                                     : DeviceFolders::Under(dataFolder)));
  // The placement file lies in the device's data folder, so the device has to be installed first.
  const Window window({.placementFile = Device::Current().Folders().data / "window.json"});
  Audio::OpenDevice();
  if (kind.beforeStart) kind.beforeStart();
  Application::Start();
  if (kind.afterStart) kind.afterStart();
  FrameLoop::Run();
  // Runs while the window still exists; it is destroyed when Play returns.
  FrameLoop::ShutDown();
}

}  // namespace

int Run(int argc, char** argv, const Kind& kind) {
  try {
    if (WriteSchemaIfAsked(argc, argv)) return EXIT_SUCCESS;

    std::filesystem::path settingsFile = Settings::DefaultFile();
    std::filesystem::path dataFolder;
    CLI::App app(kind.description);
    app.add_option("--config", settingsFile, "The settings file: the server's address and the keys")
        ->capture_default_str();
    app.add_option("--data", dataFolder, "A folder for the game's data and cache, instead of the user's XDG folders");
    // For --help or a wrong option this macro returns from Run itself, so no window opens.
    CLI11_PARSE(app, argc, argv);

    Play(kind, settingsFile, dataFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kind.name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tunora::Program
