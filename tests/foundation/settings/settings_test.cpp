/*
 * Spoils one entry of the default settings at a time and expects loading to fail with a message
 * that names the entry without quoting its value, as such messages may end up in logs.
 */
#include "foundation/settings/settings.h"

#include "engine/core/json.h"
#include "engine/device/file_io.h"
#include "tests/support/temp_folder.h"

namespace tunora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, AMalformedEntryIsNamedButNotShown) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.json";
  const std::pair<std::string, Json> cases[] = {{"/api/key", Json("secret" + std::string(58, '0'))},
                                                {"/database/key", "secret"},
                                                {"/api/port", "secret"},
                                                {"/store/key", nullptr}};
  for (const auto& [entry, value] : cases) {
    // Starts from the default file on each pass, so the entry replaced below is the only malformed
    // one.
    Json settings = ParseJson(ReadFileText(Settings::DefaultFile()));
    settings.at_pointer(entry) = value;
    WriteFileAtomically(file, AsBytes(SerializeJson(settings)));
    // The null case contains no "secret", so it checks the naming alone.
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(entry), Not(HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace tunora
