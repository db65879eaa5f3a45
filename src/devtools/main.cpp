#include <CLI/CLI.hpp>

#include "app/application.h"
#include "devtools/menu/developer_menu.h"
#include "engine/assets/pack.h"
#include "engine/assets/pack_format.h"
#include "engine/assets/resources.h"
#include "engine/assets/schema.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/device/desktop_device.h"
#include "engine/platform/window.h"
#include "foundation/settings/settings.h"

// The game with the developer tools: the developer menu opens with its key over any screen.
using namespace tunora;

namespace {

void Play(const std::filesystem::path& settingsFile, const std::filesystem::path& dataFolder) {
  Settings::SetCurrent(Settings::Load(settingsFile));
  Device::Install(std::make_unique<DesktopDevice>(dataFolder.empty() ? DeviceFolders::ForUser("tunora-dev")
                                                                     : DeviceFolders::Under(dataFolder)));
  const Window window({.placementFile = Device::Current().Folders().data / "window.json"});
  Audio::OpenDevice();
  Resources::Mount(Pack::OpenFile(Resources::ContentFolder() / "devtools" / PackFormat::RESOURCES_FILE));
  Application::Start();
  DeveloperMenu::InstallKey();
  FrameLoop::Run();
  FrameLoop::ShutDown();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (WriteSchemaIfAsked(argc, argv)) return EXIT_SUCCESS;

    std::filesystem::path settingsFile = Settings::DefaultFile();
    std::filesystem::path dataFolder;
    CLI::App app("Tunora with the developer tools, which the developer menu opens.");
    app.add_option("--config", settingsFile, "The settings file: the server's address and the keys")
        ->capture_default_str();
    app.add_option("--data", dataFolder, "A folder for the game's data and cache, instead of the user's XDG folders");
    CLI11_PARSE(app, argc, argv);

    Play(settingsFile, dataFolder);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tunora-dev: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
