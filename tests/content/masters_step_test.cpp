/*
 * Checks that the build compares its own list of tables with the schemas of the game and the
 * server, and reports a table that one side lacks. The test first needs a build without faults,
 * then edits the two schema files and looks for one message per difference.
 */
#include "engine/core/json.h"
#include "server/master/master_tables.h"
#include "tests/content/content_test.h"

namespace tunora::content {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Edits a schema's tables.
void EditTables(const std::filesystem::path& file, const std::function<void(JsonObject&)>& edit) {
  Json schema = ParseJson(ReadFileText(file));
  edit(schema.at("tables").as_object());
  ReplaceFile(file, SerializeJson(schema));
}

class MastersStepTest : public ContentTest {};

TEST_F(MastersStepTest, TheGameAndItsServerKnowTheSameTablesAsTheTool) {
  EXPECT_EQ(RunBuild(), "");

  m_options.serverSchema = m_folder.Path() / "server_schema.json";
  // The copy must be made before the game's schema is edited, so that each file ends up with
  // differences of its own.
  std::filesystem::copy_file(m_options.schema, m_options.serverSchema);
  EditTables(m_options.schema, [](JsonObject& tables) {
    tables.erase("tips_masters");
    tables["lost_masters"] = tables.at("card_masters");
  });
  EditTables(m_options.serverSchema, [](JsonObject& tables) { tables.erase(ASSETS_TABLE); });
  const std::string faults = RunBuild();
  EXPECT_THAT(faults, HasSubstr("The game does not know the table tips_masters"));
  EXPECT_THAT(faults, HasSubstr("The game reads the table lost_masters, which this tool does not know"));
  EXPECT_THAT(faults, HasSubstr("The server does not know the table assets_masters"));
  // This table is in both edited schemas, so naming it would be a false report.
  EXPECT_THAT(faults, Not(HasSubstr("card_masters")));
}

}  // namespace
}  // namespace tunora::content
