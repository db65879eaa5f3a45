/*
 * Opens a two-tab menu page over the gallery scene and checks tab changes, child pages, going back
 * and long presses. Picking an item records its name and opens a child page; picking there closes
 * the child, which hands its selection back to the parent to be recorded. The page stack's count
 * shows which pages are open.
 */
#include "foundation/app_fw/layouts/tab_layout.h"
#include "foundation/app_fw/layouts/table_layout.h"
#include "foundation/app_fw/pages/view_page.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

using namespace AppFw;

// Names in the order picked, filled by the tabs page and compared by the journey.
std::vector<std::string> s_events;

class ChildPage : public PageBase {
  void OnOpen() override { TableLayout::DebugListView(TableLayout::StringListToDic({"Done", "Done"}), GetObject()); }
  Task OnSelectActionTask(SelectAction::Param sap) override { co_return Close(sap); }
};

class TabsPage : public PageBase {
  void OnOpen() override {
    const Ref<TabLayout> tabs = TabLayout::CreateInstance(GetObject());
    for (const std::string title : {"First", "Second"}) {
      // The table is made without a parent and handed to its tab below.
      const Ref<TableLayout> table = TableLayout::CreateInstance(nullptr);
      table->AddMenuItem(title + "Item", title + " item");
      tabs->AddTextBunttonTab(title, table->GetObject());
      table->ResetPosition();
    }
  }
  Task OnSelectActionTask(SelectAction::Param sap) override {
    // A selection that carries no element is neither recorded nor opens a page.
    if (!sap.Element) co_return;
    s_events.push_back(sap.Element->Owner().Name());
    OpenChildPage<ChildPage>("");
  }
  Task OnChildActionTask(SelectAction::Param sap) override { co_return s_events.push_back(sap.Select->Name()); }
};

JOURNEY(developer_menu, opens_changes_tab_and_goes_back) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    player.WaitForScene("SceneGallery");
    GoUtil::CreateGo_FromPath("AppFw/App/AppPF");
    const auto menu = GoUtil::CreateGo<ViewPage>("DebugMenu/Util/ViewPagePF", player.WaitFor("SceneGallery"));
    menu->OpenPage<TabsPage>("");
    player.Tap("Tab2");
    EXPECT_FALSE(player.Sees("FirstItem"));
    player.ShotAsItIs("developer_menu");

    player.Tap("SecondItem");
    player.WaitFor("Done");
    // The child page was given "Done" twice, yet one entry is expected: equal strings share a key.
    EXPECT_EQ(Sight::FindAll("Done").size(), 1);
    player.Tap("Done");
    EXPECT_THAT(s_events, testing::ElementsAre("SecondItem", "Done"));

    player.Tap("SecondItem");
    // The tabs page and the child on top of it make two; going back takes off only the child.
    EXPECT_EQ(menu->StackCount(), 2);
    player.PressBack();
    EXPECT_EQ(menu->StackCount(), 1);

    int repeats = 0;
    player.WaitFor("Tab1")->GetComponent<SelectAction>()->onLongPress.Add([&repeats] { ++repeats; });
    player.Hold("Tab1", 2);
    // One hold of 2 is expected to fire the long press twice, so it repeats while held.
    EXPECT_EQ(repeats, 2);
    player.Tap("Back");
    EXPECT_EQ(menu->StackCount(), 0);
  });
}

}  // namespace
}  // namespace tunora::journey
