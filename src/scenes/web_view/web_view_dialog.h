#pragma once

#include "scenes/web_view/web_dialog_base.h"

namespace engine {
class Text;
}

namespace tunora {

/// One web page under a title.
class WebViewDialog : public WebDialogBase {
  COMPONENT(WebViewDialog, WebDialogBase);

 public:
  void Open(const std::string& title, const std::string& url, Action<> openedCallback);

 private:
  Ref<Text> m_Title;
};

}  // namespace tunora
