#include <regex>

#include "engine/device/file_io.h"

namespace tunora::content {
namespace {

// A picture may include several icons, as a tip's page does, and then sees all of their names at once: an id that two
// icons shared would give the second one the mask or the gradient of the first.
TEST(IconArtTest, NoTwoIconsShareTheNameOfAMaskOrAGradient) {
  static const std::regex ID(R"re(id="([^"]+)")re");
  std::map<std::string, std::string> owners;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(TUNORA_SOURCE_DIR) / "content/art/icons")) {
    const std::string icon = entry.path().stem().string();
    const std::string text = ReadFileText(entry.path());
    for (std::sregex_iterator id(text.begin(), text.end(), ID), end; id != end; ++id) {
      const auto [owner, isFirst] = owners.try_emplace((*id)[1], icon);
      EXPECT_TRUE(isFirst || owner->second == icon)
          << icon << " and " << owner->second << " both name " << owner->first;
    }
  }
  EXPECT_FALSE(owners.empty());
}

}  // namespace
}  // namespace tunora::content
