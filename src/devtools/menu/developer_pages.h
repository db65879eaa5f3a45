#pragma once

#include "foundation/app_fw/pages/page_base.h"

namespace engine {
class InputField;
}

namespace tunora {

namespace AppFw {
class MenuItemEle;
}

/// Fetches the motion viewer's tables from the server, saves them as files, or reads the files back, and shows what
/// came of each table.
class ViewerTablesPage : public AppFw::PageBase {
  COMPONENT(ViewerTablesPage, AppFw::PageBase);

 protected:
  void OnOpen() override;
  Task OnSelectActionTask(AppFw::SelectAction::Param sap) override;

 private:
  Task Fetch(bool saveJson);
  void ReadFiles();
  void Show(const std::string& table, const std::string& outcome);

  std::map<std::string, Ref<AppFw::MenuItemEle>> m_outcomes;
  bool m_isBusy = false;
};

namespace InGame::Base {

/// A page of the developer menu with one text field, for the address of a server.
class DebugUrlSettingPage : public AppFw::PageBase {
  COMPONENT(DebugUrlSettingPage, AppFw::PageBase);

 public:
  static constexpr char PREFAB[] = "DebugMenu/DebugUrlSettingPagePF";

  Ref<InputField> inputField;
};

}  // namespace InGame::Base
}  // namespace tunora
