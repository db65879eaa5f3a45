#include <cmath>

#include "content/tool/language/yaml.h"
#include "engine/device/file_io.h"

namespace tunora::content {
namespace {

// A jacket is drawn from its song's motif and hue, with the title over them: two songs of one motif whose hues lie
// close together look the same in a list, whatever their titles say.
TEST(JacketArtTest, SongsOfOneMotifAreFarApartInHue) {
  constexpr double NEAREST = 40;
  struct Jacket {
    std::string title;
    std::string motif;
    double hue;
  };
  std::vector<Jacket> jackets;
  const std::filesystem::path masters = std::filesystem::path(TUNORA_SOURCE_DIR) / "content/masters";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(masters)) {
    if (entry.path().filename() != "music_profile_masters.yaml") continue;
    const Value file = ParseYaml(ReadFileText(entry.path()), entry.path().string());
    for (const Value& group : file.Items()) {
      const Value* songs = group.Find("for") ? group["for"].Find("song") : nullptr;
      if (!songs) continue;
      for (const Value& song : songs->Items()) {
        const Value::List& lines = song["lines"].Items();
        jackets.push_back({lines.at(0).Text() + " " + lines.at(1).Text(), song["motif"].Text(), song["hue"].Number()});
      }
    }
  }
  ASSERT_GT(jackets.size(), 10u);
  for (size_t i = 0; i < jackets.size(); ++i) {
    for (size_t j = i + 1; j < jackets.size(); ++j) {
      const Jacket& a = jackets[i];
      const Jacket& b = jackets[j];
      if (a.motif != b.motif) continue;
      const double apart = std::fmod(std::abs(a.hue - b.hue), 360);
      EXPECT_GE(std::min(apart, 360 - apart), NEAREST) << a.title << " and " << b.title << " are both " << a.motif;
    }
  }
}

}  // namespace
}  // namespace tunora::content
