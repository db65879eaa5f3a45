#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class WebView;
}

namespace tunora {

/// What the two dialogs of the web view page share. Closing one destroys the whole page.
class WebDialogBase : public BaseDialog {
  COMPONENT(WebDialogBase, BaseDialog);

 public:
  void SetCloseAction(Action<> callback) { m_CloseCallback = std::move(callback); }

 protected:
  void OnCreate() override;
  /// The page appears when the dialog has opened. With an empty address the dialog stays blank.
  void OpenOn(const std::string& url, Action<> openedCallback);

  Ref<WebView> m_WebView;

 private:
  void CloseAndDestroy();

  Action<> m_CloseCallback;
  bool m_isClosing = false;
};

}  // namespace tunora
