/*
 * Runs the life of a web page dialog: opening keeps the view hidden until the animation has ended,
 * and closing hides it, animates, unloads assets and destroys the parent object. The two flags
 * settle whether OnDisable or CloseAndDestroy does the teardown.
 */
#include "scenes/web_view/web_dialog_base.h"

#include "engine/web/web_view.h"
#include "foundation/utils/utils.h"
#include "scenes/web_view/outside_page.h"

namespace tunora {

DESCRIBE(WebDialogBase) { REQUIRED_FIELDS(m_WebView); }

void WebDialogBase::OnCreate() {
  SetCancelCallback(Bind(this, &WebDialogBase::CloseAndDestroy));
  m_WebView->OnMessage().Add([](const std::string& url) { OpenOutsidePage(url); });
}

void WebDialogBase::OpenOn(const std::string& url, Action<> openedCallback) {
  m_WebView->SetVisibility(false);
  if (!url.empty()) m_WebView->LoadURL(url);
  m_openingCallback = std::move(openedCallback);
  m_isOpening = true;
  Open(Bind(this, [this] {
    m_WebView->SetVisibility(true);
    EndOpening();
  }));
}

void WebDialogBase::OnDisable() {
  Super::OnDisable();
  m_openingCallback = nullptr;
  // A dialog that is already open survives being disabled, and a running close does its own
  // teardown.
  if (!std::exchange(m_isOpening, false) || m_isClosing) return;
  m_isClosing = true;
  Owner().Parent()->Destroy();
  Utils::Call(m_CloseCallback);
}

void WebDialogBase::EndOpening() {
  m_isOpening = false;
  // The field is emptied before the call, so coming here again runs nothing.
  Utils::Call(std::exchange(m_openingCallback, nullptr));
}

void WebDialogBase::CloseAndDestroy() {
  if (std::exchange(m_isClosing, true)) return;
  // Closing ends the opening animation, and with it the callback of its end.
  EndOpening();
  m_WebView->SetVisibility(false);
  Close(Bind(this, [this] {
    UnloadUnusedAssets([this] {
      Owner().Parent()->Destroy();
      Utils::Call(m_CloseCallback);
    });
  }));
}

}  // namespace tunora
