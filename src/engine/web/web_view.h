#pragma once

#include "engine/core/signal.h"
#include "engine/http/http_transfer.h"
#include "engine/input/pointer_event.h"
#include "engine/web/html_page.h"

namespace engine {

class ScrollView;

/// Fetches a web page and shows it in a scroll view. It runs no scripts. A link within the page's own site is
/// followed; any other is handed out as a message.
class WebView : public Component, public IPointerClickHandler {
  COMPONENT(WebView, Component);

 public:
  /// Drops the load that is under way, which then reports nothing.
  void LoadURL(const std::string& url);
  bool IsLoading() const { return m_isLoading; }
  /// It loads while hidden too.
  void SetVisibility(bool isVisible);

  // A load ends in exactly one of these three.
  Signal<>& OnLoaded() { return m_onLoaded; }
  Signal<std::string>& OnError() { return m_onError; }
  Signal<std::string>& OnHttpError() { return m_onHttpError; }
  /// With the address of a link that leads elsewhere.
  Signal<std::string>& OnMessage() { return m_onMessage; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnDestroy() override;
  Task Load(std::string url);
  Until Fetch(const std::string& url);
  void Build(const std::string& html, const HtmlPage::Files& files);
  void ShowPage();

  Ref<ScrollView> m_scroll;
  /// Shown in place of a page that could not be fetched.
  std::string m_errorText;
  std::string m_url;
  std::unique_ptr<HtmlPage> m_page;
  std::optional<HttpTransfer> m_transfer;
  TaskHandle m_load;
  bool m_isLoading = false;
  Signal<> m_onLoaded;
  Signal<std::string> m_onError;
  Signal<std::string> m_onHttpError;
  Signal<std::string> m_onMessage;
};

}  // namespace engine
