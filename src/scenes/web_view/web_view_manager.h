#pragma once

#include "scenes/view/base_page.h"

namespace tunora {

class AnnounceDialog;
class SystemConfigDTO;
class WebViewDialog;

/// Shows one web page, or the announcements, over the current screen. It serves one opening and then destroys itself.
/// The same layout is built in as "UI/Title/web_view_manager", for the time before any download.
class WebViewManager : public BasePage {
  COMPONENT(WebViewManager, BasePage);

 public:
  static constexpr char TemplatePath[] = "out_game/common/dialog/web_view_manager.prefab";

  /// Create, for a task to await.
  static Answer<Ref<WebViewManager>> RequestCreate(const Shared<IAssetsBinder>& assetsBinder, Ref<GameObject> parent);
  static void Create(const Shared<IAssetsBinder>& assetsBinder, Ref<GameObject> parent,
                     Action<Ref<WebViewManager>> callback);

  void OpenWebViewDialog(const std::string& title, const std::string& url, Action<> opened = {}, Action<> closed = {});
  void OpenHelp(Action<> opened = {}, Action<> closed = {});
  void OpenTermsOfUse(Action<> opened = {}, Action<> closed = {});
  void OpenPrivacyPolicy(Action<> opened = {}, Action<> closed = {});
  void OpenPaymentServicesAct(Action<> opened = {}, Action<> closed = {});
  void OpenSpecifiedCommercialAct(Action<> opened = {}, Action<> closed = {});
  void OpenAnnounceDialog(Action<> opened = {}, Action<> closed = {});
  /// The same, for a task to await: the answer comes when the news has closed.
  Answer<> RequestAnnounceDialog(Action<> opened);

 private:
  const SystemConfigDTO& Config();
  void OpenLegalPage(const std::string& title, const std::string& url, Action<> opened, Action<> closed);
  void OpenPage(const std::string& title, const std::string& url, Action<> opened, Action<> closeStep);
  Action<> ThenShowTapLayer(Action<> closed);
  void ShowAnnouncements(const std::string& url);

  Ref<AnnounceDialog> m_AnnounceDialog;
  Ref<WebViewDialog> m_WebViewDialog;
};

}  // namespace tunora
