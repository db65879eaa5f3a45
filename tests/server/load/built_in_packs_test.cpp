/*
 * Checks that each of the 264 built-in pack names has a row in the content build's asset list,
 * with the size of the file in the packs folder.
 */
#include "server/load/built_in_packs.h"

#include "engine/assets/resources.h"
#include "engine/device/file_io.h"
#include "server/vo/local_master_vo.h"

namespace tunora {
namespace {

TEST(BuiltInPacksTest, TheContentBuildListsEachWithItsSize) {
  const std::filesystem::path content = Resources::ContentFolder();
  const Json list = ParseJson(ReadFileText(content / "masters/assets_masters.json"));
  std::map<std::string, int> sizes;
  for (const AssetsMasterVO& row : FromJson<std::vector<AssetsMasterVO>>(list.at("assets_masters"))) {
    sizes[row.code] = row.file_size;
  }

  const std::vector<std::string> names = BuiltInPackNames();
  EXPECT_EQ(names.size(), 264u);
  for (const std::string& name : names) {
    // Stops at a missing name, because the lookup by brackets below would insert it with size 0.
    ASSERT_TRUE(sizes.contains(name)) << name;
    EXPECT_EQ(sizes[name], static_cast<int>(file_size(content / "packs" / name))) << name;
  }
}

}  // namespace
}  // namespace tunora
