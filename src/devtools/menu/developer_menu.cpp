/*
 * Opens and closes the developer menu by key, and fills its first page. A watcher component in the
 * persistent scene polls the key on each update; the menu itself is an object that is created on
 * opening and destroyed on closing. No pointer to it is kept: the watcher, Close and IsOpen find
 * it by its object name. On the page, too, a pressed item is recognised by the name of its object.
 */
#include "devtools/menu/developer_menu.h"

#include "devtools/menu/developer_pages.h"
#include "devtools/room_grid/room_grid_page.h"
#include "devtools/story_panel/zizodozev_debug_panel.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "foundation/app_fw/app.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/app_fw/layouts/table_layout.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_control_manager.h"

namespace tunora {
namespace {

using namespace AppFw;

// Open gives this name to the canvas, and every later lookup depends on it.
constexpr char MENU_NAME[] = "DeveloperMenu";
// Kept outside the menu, whose objects are destroyed on closing, so the switch holds its state
// between openings.
bool s_isScriptPanelOn = false;

/// Lives in the persistent scene, and watches for the menu's key.
class DeveloperMenuKey : public Component {
  COMPONENT(DeveloperMenuKey, Component);

 protected:
  void OnUpdate() override {
    if (s_isScriptPanelOn) ZizodozevDebugPanel::PlaceOverRunningScene();
    // Back on the first page leaves the menu.
    if (const Ref<GameObject> menu = Scene::FindObject(MENU_NAME)) {
      const Ref<ViewPage> pages = menu->GetComponentInChildren<ViewPage>();
      // The page stack is empty once the first page has been left, and the canvas would otherwise
      // remain with nothing on it.
      if (pages && pages->StackCount() == 0) DeveloperMenu::Close();
    }
    // While a text field receives input, the key is ignored, so typing cannot close the menu.
    if (!Input::WasKeyPressed(DeveloperMenu::KEY) || Input::TextReceiver()) return;
    if (DeveloperMenu::IsOpen()) return DeveloperMenu::Close();
    StartTask(OpenWhenReady());
  }

 private:
  /// The framework makes its canvas in its first frame.
  static Task OpenWhenReady() {
    // Creates the framework's app object on the first opening; later openings find it already
    // there.
    if (!App::IsInstanced()) GoUtil::CreateGo<App>("AppFw/App/AppPF");
    co_await Until{[] { return GraphicMng::IsInstanced() && GraphicMng::SI()->MainCanvas(); }};
    // Checked again after the wait, because a second press during it starts a second task. The
    // first task to finish opens the menu, and the other then finds it open and does nothing.
    if (!DeveloperMenu::IsOpen()) DeveloperMenu::Open();
  }
};

DESCRIBE(DeveloperMenuKey) {}

}  // namespace

DESCRIBE(DeveloperMenuPage) {}

void DeveloperMenu::InstallKey() {
  // A second call finds the first watcher and returns. Two watchers would both react to one press.
  if (Scene::FindComponent<DeveloperMenuKey>()) return;
  const Ref<GameObject> watcher = GameObject::Create("DeveloperMenuKey");
  // Objects of an ordinary scene go with it; in the persistent scene the watcher outlives scene
  // changes.
  Scene::Persistent().Adopt(*watcher);
  watcher->AddComponent<DeveloperMenuKey>();
}

Ref<ViewPage> DeveloperMenu::Open() {
  // Removes a menu that is already open, so that the lookup by name has a single candidate.
  Close();
  const Ref<GameObject> canvas = GoUtil::CreateGo_FromPath("DebugMenu/DeveloperMenuPF");
  canvas->SetName(MENU_NAME);
  const Ref<ViewPage> menu = GoUtil::CreateGo<ViewPage>("DebugMenu/Util/ViewPagePF", canvas);
  menu->OpenPage<DeveloperMenuPage>("");
  return menu;
}

void DeveloperMenu::Close() {
  if (const Ref<GameObject> menu = Scene::FindObject(MENU_NAME)) menu->Destroy();
}

bool DeveloperMenu::IsOpen() { return static_cast<bool>(Scene::FindObject(MENU_NAME)); }

bool DeveloperMenu::IsScriptPanelOn() { return s_isScriptPanelOn; }
void DeveloperMenu::SetScriptPanelOn(bool isOn) { s_isScriptPanelOn = isOn; }

const std::vector<DeveloperMenuPage::Tool>& DeveloperMenuPage::Tools() {
  // `name` becomes the item's object name and is what OnSelectActionTask searches for, so it has
  // to be unique and differ from the names that are tested there first, such as "RoomGrid".
  // `caption` is the visible text and `scene` is what ChangeScene receives.
  static const std::vector<Tool> tools{
      {"PauseTest", "Pause dialogs", "MusicalPause_Test"},
      {"GachaViewer", "Gacha animation viewer", "GachaAnimationViewer"},
      {"MotionTester", "Motion tester", "MotionTesterApp"},
      {"TutorialTest", "Tutorial packs", "TutorialTest"},
      {"MenuTest", "Menu scene", "Menu_Test"},
      {"GemShopTest", "Gem shop", "PGShop_Test"},
  };
  return tools;
}

void DeveloperMenuPage::OnOpen() {
  const Ref<TableLayout> table = TableLayout::CreateInstance(GetObject());
  // Added without text; ShowScriptPanelSwitch writes the caption from the current state, here and
  // after each press.
  m_scriptPanelSwitch = table->AddMenuItem("ScriptPanel", "");
  for (const Tool& tool : Tools()) table->AddMenuItem(tool.name, tool.caption);
  table->AddMenuItem("ViewerTables", "Viewer tables");
  table->AddMenuItem("DebugUrl", "Server address");
  table->AddMenuItem("RoomGrid", "Room grid overlays");
  ShowScriptPanelSwitch();
  table->ResetPosition();
}

void DeveloperMenuPage::ShowScriptPanelSwitch() {
  m_scriptPanelSwitch->SetText(
      fmt::format("Scripted-scene panel: {}", DeveloperMenu::IsScriptPanelOn() ? "on" : "off"));
}

Task DeveloperMenuPage::OnSelectActionTask(SelectAction::Param sap) {
  if (!sap.Element) co_return;
  const std::string& name = sap.Element->Owner().Name();
  if (name == "ScriptPanel") {
    DeveloperMenu::SetScriptPanelOn(!DeveloperMenu::IsScriptPanelOn());
    co_return ShowScriptPanelSwitch();
  }
  if (name == "RoomGrid") co_return (void) OpenChildPage<RoomGridPage>("");
  if (name == "ViewerTables") co_return (void) OpenChildPage<ViewerTablesPage>("");
  if (name == "DebugUrl")
    co_return (void) OpenChildPage<InGame::Base::DebugUrlSettingPage>(InGame::Base::DebugUrlSettingPage::PREFAB);
  const auto tool = std::ranges::find(Tools(), name, &Tool::name);
  // While a scene is loading, the press is dropped and the menu stays open, so the tool can be
  // pressed again afterwards.
  if (tool == Tools().end() || SceneBase::IsLoading()) co_return;
  DeveloperMenu::Close();
  // `tool` points into the static list and not into the page, so it is still valid after Close has
  // destroyed the menu.
  SceneBase::SceneControl().ChangeScene(tool->scene, true);
}

}  // namespace tunora
