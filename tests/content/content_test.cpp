/*
 * Sets up a small project in a folder of its own, lets tests write sources into it, runs the build
 * on it and opens the packs that come out. The options take their paths from m_folder, so it must
 * be declared before m_options.
 */
#include "tests/content/content_test.h"

#include "engine/assets/schema.h"

namespace tunora::content {

ContentTest::ContentTest()
    : m_options{.root = m_folder.Path(),
                .output = m_folder.Path() / "output",
                .cache = m_folder.Path() / "cache",
                .schema = m_folder.Path() / "schema.json",
                .settings = Settings::DefaultFile()} {
  WriteSchema(m_options.schema);
}

void ContentTest::Write(const std::string& path, std::string_view text) const {
  ReplaceFile(m_folder.Path() / path, text);
}

std::string ContentTest::Square(int side, std::string_view color, std::string_view attributes) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {2}><rect width="{0}" height="{0}" fill="{1}"/></svg>)",
      side, color, attributes);
}

std::string ContentTest::RunBuild() const { return fmt::to_string(fmt::join(Build(m_options).Run(), "\n")); }

Shared<Pack> ContentTest::BuildPack(const std::string& path) const {
  // ASSERT_EQ needs a void function, so a failed build is only recorded here and the open is still
  // tried.
  EXPECT_EQ(RunBuild(), "");
  return Pack::OpenFile(m_options.output / path);
}

}  // namespace tunora::content
