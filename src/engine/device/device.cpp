#include "engine/device/device.h"

#include <array>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "engine/device/storage_fault.h"
#include "engine/format/url.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t IDENTIFIER_BYTES = 16;

struct Installed {
  std::mutex lock;
  std::unique_ptr<ScratchFolder> scratch;
  std::unique_ptr<Device> device;
};

Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

fs::path UserFolder(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("There is no home folder to keep the game's data in");
  return fs::path(home) / belowHome;
}

}  // namespace

DeviceFolders DeviceFolders::Under(const fs::path& root) {
  return {.data = fs::absolute(root) / "data",
          .cache = fs::absolute(root) / "cache",
          .package = Resources::ContentFolder()};
}

DeviceFolders DeviceFolders::ForUser(std::string_view applicationName) {
  return {.data = UserFolder("XDG_DATA_HOME", ".local/share") / applicationName,
          .cache = UserFolder("XDG_CACHE_HOME", ".cache") / applicationName,
          .package = Resources::ContentFolder()};
}

Device& Device::Current() {
  Installed& installed = TheInstalled();
  const std::scoped_lock lock(installed.lock);
  if (!installed.device) {
    installed.scratch = std::make_unique<ScratchFolder>();
    installed.device = std::make_unique<RecordingDevice>(DeviceFolders::Under(installed.scratch->Path()));
  }
  return *installed.device;
}

void Device::Install(std::unique_ptr<Device> device) {
  Installed& installed = TheInstalled();
  const std::scoped_lock lock(installed.lock);
  installed.device = std::move(device);
  installed.scratch.reset();
}

// Nothing can be shown yet, so a storage that refuses the folders is passed over here. Each store makes the folder of
// its files as it writes them, and the first write that the game cannot do without asks the player to try again.
Device::Device(DeviceFolders folders) : m_folders(std::move(folders)), m_settings(m_folders.data / "settings.json") {
  PassOverStorageFault("The data and cache folders", [this] {
    fs::create_directories(m_folders.data);
    fs::create_directories(m_folders.cache);
  });
}

// The server knows the player by this, so it has a file of its own, which outlives a reset of the settings.
std::string Device::UniqueIdentifier() {
  const fs::path path = m_folders.data / "device_id";
  if (fs::exists(path) && !fs::is_empty(path)) return ReadFileText(path);
  std::random_device entropy;
  std::array<uint8_t, IDENTIFIER_BYTES> bytes;
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(entropy());
  const std::string identifier = ToHex(bytes);
  WriteFileAtomically(path, AsBytes(identifier));
  return identifier;
}

int64_t Device::FreeBytes(const fs::path& path) const {
  fs::path existing = fs::absolute(path);
  while (!fs::exists(existing)) existing = existing.parent_path();
  return static_cast<int64_t>(fs::space(existing).available);
}

bool Device::OpenUrl(const std::string& url) { return IsWebAddress(url) && OpenInBrowser(url); }

}  // namespace engine
