/*
 * Sets the title, then leaves the page, the opening and the callback to the shared OpenOn.
 */
#include "scenes/web_view/web_view_dialog.h"

#include "engine/text/text.h"

namespace tunora {

DESCRIBE(WebViewDialog) { REQUIRED_FIELDS(m_Title); }

void WebViewDialog::Open(const std::string& title, const std::string& url, Action<> openedCallback) {
  m_Title->SetText(title);
  OpenOn(url, std::move(openedCallback));
}

}  // namespace tunora
