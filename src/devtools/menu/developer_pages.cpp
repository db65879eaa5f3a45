/*
 * Lets a developer fetch the viewer's tables or read them back from files, with one line of text
 * per table for the result. Fetching is a coroutine that requests the tables one after another,
 * while reading files happens within the press. Both report through Show, which looks the table up
 * in m_outcomes, so OnOpen must have filled that map first.
 */
#include "devtools/menu/developer_pages.h"

#include "devtools/viewer/viewer_proxy.h"
#include "engine/widgets/input_field.h"
#include "foundation/app_fw/elements/element_base.h"
#include "foundation/app_fw/layouts/table_layout.h"
#include "proxies/root/root_proxy.h"
#include "records/home/appeal_animation_dto.h"
#include "scenes/root/root.h"

namespace tunora {
namespace {

using namespace AppFw;

// These are the keys of m_outcomes as well as the visible names. Show uses at(), which throws for
// an unknown key, so each name passed to it has to be in this list.
const char* const TABLES[] = {"Groups",  "Members",           "Actions",       "ActionDetails",
                              "Motions", "MotionAttachments", "ActionObjects", "Movies"};

ViewerProxy& Viewer() { return Root::Get().Proxy().GetProxy<ViewerProxy>(); }

/// "6 rows", "written to its file" for a list that a saved answer leaves out, or "nothing came".
template <class List>
std::string DescribeAnswer(const Outcome<List>& answer, bool saveJson) {
  // The outer test is for a request that failed, the next one for a request that succeeded without
  // a list. One row without saving gives "1 row"; two rows with saving give "2 rows, and written
  // to its file".
  if (!answer) return "nothing came";
  if (!*answer) return saveJson ? "written to its file" : "no list";
  const size_t rows = (*answer)->size();
  return fmt::format("{} {}{}", rows, rows == 1 ? "row" : "rows", saveJson ? ", and written to its file" : "");
}

}  // namespace

DESCRIBE(ViewerTablesPage) {}

void ViewerTablesPage::OnOpen() {
  const Ref<TableLayout> table = TableLayout::CreateInstance(GetObject());
  table->AddMenuItem("Fetch", "Fetch the tables");
  table->AddMenuItem("FetchAndSave", "Fetch and save them as files");
  table->AddMenuItem("ReadFiles", "Read the saved files");
  for (const char* name : TABLES) {
    // The suffix keeps the object names of these lines, such as "GroupsOutcome", apart from the
    // names of the three commands.
    m_outcomes[name] = table->AddMenuItem(std::string(name) + "Outcome", "");
    // These lines only show text, so their buttons are switched off.
    m_outcomes[name]->SetEnableButton(false);
    Show(name, "-");
  }
  table->ResetPosition();
}

void ViewerTablesPage::Show(const std::string& table, const std::string& outcome) {
  m_outcomes.at(table)->SetText(fmt::format("{}: {}", table, outcome));
}

Task ViewerTablesPage::OnSelectActionTask(SelectAction::Param sap) {
  // m_isBusy is set only during a fetch, and it then blocks all three commands, so files are not
  // read while the fetch may be writing them.
  if (!sap.Element || m_isBusy) co_return;
  const std::string& name = sap.Element->Owner().Name();
  if (name == "ReadFiles") co_return ReadFiles();
  if (name != "Fetch" && name != "FetchAndSave") co_return;
  m_isBusy = true;
  // The name is compared before the coroutine first suspends, so Fetch gets a plain bool and does
  // not rely on the pressed element later.
  co_await Fetch(name == "FetchAndSave");
  m_isBusy = false;
}

// Each line is updated as soon as its answer is there, so progress is visible. A failed answer is
// shown as "nothing came" and the next table is still requested.
Task ViewerTablesPage::Fetch(bool saveJson) {
  ViewerProxy& viewer = Viewer();
  Show("Groups", DescribeAnswer(co_await viewer.RequestViewerGroups(saveJson), saveJson));
  Show("Members", DescribeAnswer(co_await viewer.RequestViewerMembers(saveJson), saveJson));
  Show("Actions", DescribeAnswer(co_await viewer.RequestViewerActions(saveJson), saveJson));
  Show("ActionDetails", DescribeAnswer(co_await viewer.RequestViewerActionDetails(saveJson), saveJson));
  Show("Motions", DescribeAnswer(co_await viewer.RequestViewerMotions(saveJson), saveJson));
  Show("MotionAttachments", DescribeAnswer(co_await viewer.RequestViewerMotionAttachs(saveJson), saveJson));
  Show("ActionObjects", DescribeAnswer(co_await viewer.RequestViewerMotionObject(saveJson), saveJson));
  // This request has no saving variant here, so its answer is described as unsaved even when the
  // other tables are written to files.
  Show("Movies", DescribeAnswer(co_await viewer.RequestAppealAnimation(), false));
}

void ViewerTablesPage::ReadFiles() {
  ViewerProxy& viewer = Viewer();
  const auto read = [this](const std::string& table, const auto& reader) {
    // The exception is caught per table, so one missing or unreadable file changes only its own
    // line and the remaining tables are still read.
    try {
      const size_t rows = reader()->size();
      Show(table, fmt::format("{} {} read from its file", rows, rows == 1 ? "row" : "rows"));
    } catch (const std::exception&) {
      Show(table, "no readable file");
    }
  };
  // Called without an argument, these requests return the list directly and need no await, unlike
  // the ones in Fetch.
  read("Groups", [&] { return viewer.RequestViewerGroups(); });
  read("Members", [&] { return viewer.RequestViewerMembers(); });
  read("Actions", [&] { return viewer.RequestViewerActions(); });
  read("ActionDetails", [&] { return viewer.RequestViewerActionDetails(); });
  read("ActionObjects", [&] { return viewer.RequestViewerMotionObject(); });
  for (const char* table : {"Motions", "MotionAttachments", "Movies"}) Show(table, "read from the server only");
}

namespace InGame::Base {

DESCRIBE(DebugUrlSettingPage) { REQUIRED_FIELDS(inputField); }

}  // namespace InGame::Base
}  // namespace tunora
