#pragma once

#include "foundation/app_fw/pages/page_base.h"

namespace tunora {

namespace AppFw {
class MenuItemEle;
}

class CampFieldDebug;
class CampFieldDebugInspector;

/// A page of the developer menu that lays the grid overlays over the room on the screen, the first time that one is
/// switched on, and switches each on and off. An overlay shows the grid as it was when it was last switched on.
class RoomGridPage : public AppFw::PageBase {
  COMPONENT(RoomGridPage, AppFw::PageBase);

 public:
  struct Overlay {
    /// Of its root in the overlays' prefab; its switch is named "Switch" and this.
    const char* name;
    const char* caption;
    void (CampFieldDebug::*refresh)();
    void (CampFieldDebugInspector::*flip)();
  };
  static const std::vector<Overlay>& Overlays();

 protected:
  void OnOpen() override;
  Task OnSelectActionTask(AppFw::SelectAction::Param sap) override;

 private:
  void ShowSwitches();

  std::map<std::string, Ref<AppFw::MenuItemEle>> m_switches;
};

}  // namespace tunora
