#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/assets/schema.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/device/desktop_device.h"
#include "engine/platform/window.h"
#include "foundation/settings/settings.h"

using namespace tunora;

namespace {

void Play(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder) {
  Settings::SetCurrent(Settings::Load(settingsFile));
  Device::Install(std::make_unique<DesktopDevice>(dataFolder.empty() ? DeviceFolders::ForUser("tunora")
                                                                     : DeviceFolders::Under(dataFolder)));
  const Window window({.placementFile = Device::Current().Folders().data / "window.json"});
  Audio::OpenDevice();
  Application::Start();
  FrameLoop::Run();
  FrameLoop::ShutDown();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (WriteSchemaIfAsked(argc, argv)) return EXIT_SUCCESS;

    std::filesystem::path settingsFile = Settings::DefaultFile();
    std::filesystem::path dataFolder;
    CLI::App app("Tunora, a rhythm game.");
    app.add_option("--config", settingsFile, "The settings file: the server's address and the keys")
        ->capture_default_str();
    app.add_option("--data", dataFolder, "A folder for the game's data and cache, instead of the user's XDG folders");
    CLI11_PARSE(app, argc, argv);

    Play(settingsFile, dataFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tunora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
