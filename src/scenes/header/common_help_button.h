#pragma once

#include "scenes/view/base_page.h"

namespace tunora {

/// Opens the help page whose `view_target` is its code, and hides itself when there is none.
///   {name: Help, use: kit/help_button, code: gacha, anchor: top_right, at: [-24, -96]}
class CommonHelpButton : public BasePage {
  COMPONENT(CommonHelpButton, BasePage);

 private:
  void OnStart() override;
  Task Open();

  /// Where the page goes; by default at the top of the scene.
  Ref<GameObject> m_WebViewParent;
  std::string m_ViewTargetCode;
  std::string m_Title;
  std::string m_URL;
};

}  // namespace tunora
