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
  /// The page appears when the dialog has opened. With an empty address the dialog stays blank. The opener's callback
  /// runs once: when the dialog has opened, or when it is closed before that, so that an opener that covers the screen
  /// meanwhile takes its cover back either way. Put away before either, with its scene, the dialog lets the callback
  /// go uncalled, which takes back a cover that is a loading view's hold, and the page goes with its opening: it does
  /// not come back with the scene.
  void OpenOn(const std::string& url, Action<> openedCallback);
  void OnDisable() override;
  bool IsClosing() const { return m_isClosing; }

  Ref<WebView> m_WebView;

 private:
  void CloseAndDestroy();
  void EndOpening();

  Action<> m_CloseCallback;
  Action<> m_openingCallback;
  bool m_isOpening = false;
  bool m_isClosing = false;
};

}  // namespace tunora
