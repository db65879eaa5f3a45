/*
 * Opens one of two dialogs over the current screen and arranges what follows its closing. Help and
 * the legal pages take a localized title and an address from the system config and meet in
 * OpenPage; the announcements go their own way, with tab events that load other addresses into the
 * same dialog. Both ways hide the tap layer first, and the close step handed to the dialog brings
 * it back, except after a legal page opened during a play.
 */
#include "scenes/web_view/web_view_manager.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "records/settings/system_config_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/web_view/announce_dialog.h"
#include "scenes/web_view/web_view_dialog.h"

namespace tunora {

DESCRIBE(WebViewManager) { REQUIRED_FIELDS(m_AnnounceDialog, m_WebViewDialog); }

void WebViewManager::Create(const Shared<IAssetsBinder>& assetsBinder, Ref<GameObject> parent,
                            Action<Ref<WebViewManager>> callback) {
  assetsBinder->LoadAssetAsync<Prefab>(TemplatePath, Bind(parent, [parent, callback](const Shared<Prefab>& layout) {
                                         // A scene that has gone into the cache meanwhile opens nothing, and lets
                                         // the callback go uncalled.
                                         if (!parent->IsActiveInHierarchy()) return;
                                         // The caller gets the instance with no page opened yet
                                         // and picks one itself.
                                         Utils::Call(callback, Instantiate<WebViewManager>(layout, parent));
                                       }));
}

// The config must be there before help, a legal page or the news is opened; OpenWebViewDialog
// takes its address from the caller and does without it.
const SystemConfigDTO& WebViewManager::Config() { return *RootProxy()->SystemConfig(); }

void WebViewManager::OpenWebViewDialog(const std::string& title, const std::string& url, Action<> opened,
                                       Action<> closed) {
  OpenPage(title, url, std::move(opened), ThenShowTapLayer(std::move(closed)));
}

void WebViewManager::OpenHelp(Action<> opened, Action<> closed) {
  OpenWebViewDialog(LocalizationManager::GetText("web_view_manager/help"), Config().HelpUrl(), std::move(opened),
                    std::move(closed));
}

void WebViewManager::OpenTermsOfUse(Action<> opened, Action<> closed) {
  OpenLegalPage(LocalizationManager::GetText("common/terms"), Config().PolicyUrl(), std::move(opened),
                std::move(closed));
}

void WebViewManager::OpenPrivacyPolicy(Action<> opened, Action<> closed) {
  OpenLegalPage(LocalizationManager::GetText("web_view_manager/privacy_policy"), Config().PrivacyPolicyUrl(),
                std::move(opened), std::move(closed));
}

void WebViewManager::OpenPaymentServicesAct(Action<> opened, Action<> closed) {
  OpenLegalPage(LocalizationManager::GetText("web_view_manager/payment_act"), Config().ActOnSettlementUrl(),
                std::move(opened), std::move(closed));
}

void WebViewManager::OpenSpecifiedCommercialAct(Action<> opened, Action<> closed) {
  OpenLegalPage(LocalizationManager::GetText("web_view_manager/commercial_act"), Config().SpecifiedLawUrl(),
                std::move(opened), std::move(closed));
}

void WebViewManager::OpenLegalPage(const std::string& title, const std::string& url, Action<> opened, Action<> closed) {
  // The shop opens these during a play too, where there are no tap effects to bring back.
  const bool isInPlay = SceneBase::ActiveSceneName() == SceneName::MusicalScene;
  // During a play the caller's callback is the whole close step, so the layer that OpenPage hides
  // stays hidden.
  OpenPage(title, url, std::move(opened), isInPlay ? closed : ThenShowTapLayer(closed));
}

void WebViewManager::OpenPage(const std::string& title, const std::string& url, Action<> opened, Action<> closeStep) {
  ShowTapLayer(false);
  m_WebViewDialog->SetActive(true);
  // Set before Open, because a dialog disabled while it is still opening runs this step from
  // OnDisable.
  m_WebViewDialog->SetCloseAction(std::move(closeStep));
  m_WebViewDialog->Open(title, url, std::move(opened));
}

void WebViewManager::OpenAnnounceDialog(Action<> opened, Action<> closed) {
  ShowTapLayer(false);
  // The handlers are in place before the dialog opens, and each reads its address from the config
  // when its tab is chosen.
  AddViewEventHandler(WebViewEvent::ShowUpdateInfo, [this] { ShowAnnouncements(Config().AnnouncementsUpdateUrl()); });
  AddViewEventHandler(WebViewEvent::ShowImportantInfo, [this] { ShowAnnouncements(Config().AnnouncementsEventUrl()); });
  AddViewEventHandler(WebViewEvent::ShowDefectInfo, [this] { ShowAnnouncements(Config().AnnouncementsDefectUrl()); });
  m_AnnounceDialog->SetActive(true);
  m_AnnounceDialog->SetCloseAction(ThenShowTapLayer(std::move(closed)));
  // The news starts on the address of the update tab, without the sound that ShowAnnouncements
  // plays for a chosen tab.
  m_AnnounceDialog->Open(Config().AnnouncementsUpdateUrl(), std::move(opened));
}

void WebViewManager::ShowAnnouncements(const std::string& url) {
  PlaySe(SE::COM_OK_S);
  m_AnnounceDialog->LoadURL(url);
}

// The layer is back before the caller's callback runs, so that callback may hide it again, for
// instance by opening another page.
Action<> WebViewManager::ThenShowTapLayer(Action<> closed) {
  return Bind(this, [this, closed = std::move(closed)] {
    ShowTapLayer(true);
    Utils::Call(closed);
  });
}

}  // namespace tunora
