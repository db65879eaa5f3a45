/*
 * Shows announcements in a web view under three tabs. A tab that is switched on raises a view
 * event for a page above, and LoadURL then shows the address it is given. A loading view is held
 * in m_loading from the start of a load until the web view reports success or an error.
 */
#include "scenes/web_view/announce_dialog.h"

#include "engine/web/web_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "scenes/root/root.h"

namespace tunora {

DESCRIBE(AnnounceDialog) { REQUIRED_FIELDS(m_UpdateInfo, m_ImportantInfo, m_DefectInfo); }

void AnnounceDialog::OnCreate() {
  Super::OnCreate();
  ListenToTab(m_UpdateInfo, WebViewEvent::ShowUpdateInfo);
  ListenToTab(m_ImportantInfo, WebViewEvent::ShowImportantInfo);
  ListenToTab(m_DefectInfo, WebViewEvent::ShowDefectInfo);

  m_WebView->OnLoaded().Add(this, &AnnounceDialog::HideLoading);
  m_WebView->OnError().Add(this, [this](const std::string& text) {
    Debug::LogError("[error] AnnounceDialog.OnWebViewError: " + text);
    HideLoading();
  });
  m_WebView->OnHttpError().Add(this, [this](const std::string& text) {
    Debug::LogError("[error] AnnounceDialog.OnWebViewHttpError: " + text);
    HideLoading();
  });
}

void AnnounceDialog::ListenToTab(const Ref<Toggle>& tab, ViewEvent<> message) {
  tab->OnValueChanged().Add(this, [this, tab, message](bool isOn) {
    // The selected tab is locked against a second tap and the one left is unlocked. Both changes
    // arrive here, but only the switch to on raises an event.
    tab->SetInteractable(!isOn);
    if (isOn) DispatchViewEvent(message);
  });
}

void AnnounceDialog::Open(const std::string& url, Action<> openedCallback) {
  // Locked by hand, because the listener locks a tab only when its value changes.
  m_UpdateInfo->SetInteractable(false);
  OpenOn(url, [this, openedCallback = std::move(openedCallback)] {
    Utils::Call(openedCallback);
    ShowLoading();
  });
}

void AnnounceDialog::LoadURL(const std::string& url) {
  if (url.empty()) return;
  m_WebView->LoadURL(url);
  // This has to follow LoadURL, as ShowLoading does nothing unless the web view is loading.
  ShowLoading();
}

void AnnounceDialog::ShowLoading() {
  if (IsClosing() || !m_WebView->IsLoading() || m_loading.IsHeld()) return;
  m_loading = HoldLoadingView();
  SetLoadingViewIsBlockRaycast(false);
}

void AnnounceDialog::HideLoading() {
  // Without a hold there is nothing to undo, so a second report for the same load changes nothing.
  if (!m_loading.IsHeld()) return;
  m_loading.Release();
  // Straight from the root: this also runs when the scene above is being destroyed.
  if (Root::Exists()) Root::Get().SetLoadingViewIsBlockRaycast(true);
}

}  // namespace tunora
