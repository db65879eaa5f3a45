/*
 * Loads the settings from a JSON file and checks each entry's form before a Settings exists. Load
 * opens a SettingsFile, which parses the text once, and then takes the entries out by pointer; the
 * first bad one throws through Fail. Current loads the default file on first use unless SetCurrent
 * came earlier. It returns a reference into the shared object, so a later SetCurrent changes the
 * object under whoever still holds that reference.
 */
#include "foundation/settings/settings.h"

#include <boost/json/parse.hpp>
#include <charconv>

namespace tunora {
namespace {

constexpr size_t CIPHER_KEY_BYTES = 32;
constexpr size_t API_IV_BYTES = 16;
constexpr size_t ASSETS_IV_BYTES = 32;
constexpr size_t SECRET_LENGTH = 32;
constexpr size_t DATABASE_KEY_LENGTH = 36;

// Reads entries by their JSON pointers ("/api/host").
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path) : m_path(std::move(path)) {
    std::ifstream stream(m_path);
    if (!stream) Fail("the file", "cannot be opened");
    boost::json::error_code error;
    // With an error code the parser reports bad input here instead of throwing, so that the
    // message can name the file.
    m_root = boost::json::parse(std::string(std::istreambuf_iterator<char>(stream), {}), error);
    if (error) Fail("the file", "is not JSON");
  }

  int Number(std::string_view entry) const {
    // A number written with a fraction, such as 443.0, is not an int64 and is refused, as is an
    // integer beyond the range of int.
    const auto* number = Find(entry).if_int64();
    if (!number || !std::in_range<int>(*number)) Fail(entry, "must be a 32-bit integer");
    return static_cast<int>(*number);
  }

  std::string Text(std::string_view entry) const {
    const auto* text = Find(entry).if_string();
    if (!text) Fail(entry, "must be a text");
    return {text->data(), text->size()};
  }

  std::string Text(std::string_view entry, size_t length) const {
    std::string text = Text(entry);
    if (text.size() != length) Fail(entry, fmt::format("must have {} characters", length));
    return text;
  }

  std::vector<uint8_t> Hex(std::string_view entry, size_t size) const {
    // Two digits make a byte, so 16 bytes need 32 characters. Checking the length first keeps the
    // loop inside the text.
    const std::string text = Text(entry, size * 2);
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
      const char* digits = text.data() + i * 2;
      // from_chars stops at the first character that is no digit: "4g" ends after one and "0x"
      // after the 0, so both are refused.
      if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) Fail(entry, "must be hexadecimal");
    }
    return bytes;
  }

 private:
  const boost::json::value& Find(std::string_view entry) const {
    boost::json::error_code error;
    const auto* value = m_root.find_pointer(entry, error);
    if (!value) Fail(entry, "is missing");
    return *value;
  }

  [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {} {}", m_path.string(), entry, problem));
  }

  // Set before the file is opened, because Fail already needs it in the constructor.
  std::filesystem::path m_path;
  boost::json::value m_root;
};

// Guards the creation and replacement of `current`, not the reading through a reference that
// Current has returned.
std::mutex currentLock;
std::optional<Settings> current;

}  // namespace

Settings Settings::Load(const std::filesystem::path& path) {
  const SettingsFile file(path);
  return {
      .apiHost = file.Text("/api/host"),
      .apiPort = file.Number("/api/port"),
      .apiKey = {file.Hex("/api/key", CIPHER_KEY_BYTES), file.Hex("/api/iv", API_IV_BYTES)},
      .deviceId = file.Number("/api/device_id"),
      .clientVersionHash = file.Text("/api/client_version_hash", SECRET_LENGTH),
      .udidSecret = file.Text("/device/udid_secret", SECRET_LENGTH),
      .identifierSecret = file.Text("/device/identifier_secret", SECRET_LENGTH),
      .databaseKey = file.Text("/database/key", DATABASE_KEY_LENGTH),
      .assetsKey = {file.Hex("/assets/key", CIPHER_KEY_BYTES), file.Hex("/assets/iv", ASSETS_IV_BYTES)},
      .storeKey = file.Text("/store/key"),
      .attributionDeveloperKey = file.Text("/attribution/developer_key"),
      .pushApplicationId = file.Text("/push/application_id"),
      .pushCredentialId = file.Text("/push/credential_id"),
      .pushSenderId = file.Text("/push/sender_id"),
      .webSiteUrl = file.Text("/web_site/url"),
  };
}

const Settings& Settings::Current() {
  std::scoped_lock lock(currentLock);
  // When Load throws, `current` stays empty and the next call tries again.
  if (!current) current = Load(DefaultFile());
  return *current;
}

void Settings::SetCurrent(Settings settings) {
  std::scoped_lock lock(currentLock);
  current = std::move(settings);
}

std::filesystem::path Settings::DefaultFile() {
  // The link leads to the running executable. For /work/build/bin/game the result is
  // /work/config/local.json; the ".." parts are resolved in the text alone.
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return (programs / "../../config/local.json").lexically_normal();
}

}  // namespace tunora
