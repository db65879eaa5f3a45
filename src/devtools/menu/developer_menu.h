#pragma once

#include "foundation/app_fw/elements/element_base.h"
#include "foundation/app_fw/pages/view_page.h"

namespace tunora {

/// The developer menu: its first page opens each tool and the switches of the room grid's overlays, and switches the
/// scripted-scene panel. It is opened by a key, and only in a program that links the tools.
class DeveloperMenu {
 public:
  static constexpr char KEY[] = "F12";

  /// From now on the key opens and closes the menu.
  static void InstallKey();
  /// Over whatever is on the screen.
  static Ref<AppFw::ViewPage> Open();
  static void Close();
  static bool IsOpen();

  /// Whether scripted scenes get the debug panel over them.
  static bool IsScriptPanelOn();
  static void SetScriptPanelOn(bool isOn);
};

/// The menu's first page.
class DeveloperMenuPage : public AppFw::PageBase {
  COMPONENT(DeveloperMenuPage, AppFw::PageBase);

 public:
  /// The tools that are scenes, by their layouts.
  struct Tool {
    const char* name;
    const char* caption;
    const char* scene;
  };
  static const std::vector<Tool>& Tools();

 protected:
  void OnOpen() override;
  Task OnSelectActionTask(AppFw::SelectAction::Param sap) override;

 private:
  void ShowScriptPanelSwitch();

  Ref<AppFw::MenuItemEle> m_scriptPanelSwitch;
};

}  // namespace tunora
