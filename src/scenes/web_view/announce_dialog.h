#pragma once

#include "scenes/view/view_event.h"
#include "scenes/web_view/web_dialog_base.h"

namespace engine {
class Toggle;
}

namespace tunora {

/// Raised when the tab of that name is chosen.
namespace WebViewEvent {
inline constexpr ViewEvent<> ShowUpdateInfo{"ShowUpdateInfo"};
inline constexpr ViewEvent<> ShowImportantInfo{"ShowImportantInfo"};
inline constexpr ViewEvent<> ShowDefectInfo{"ShowDefectInfo"};
}  // namespace WebViewEvent

/// The game's notices, under three tabs. While a page loads the loading mark shows, and the tabs stay usable.
class AnnounceDialog : public WebDialogBase {
  COMPONENT(AnnounceDialog, WebDialogBase);

 public:
  void Open(const std::string& url, Action<> openedCallback);
  void LoadURL(const std::string& url);

 private:
  void OnCreate() override;
  void OnDisable() override {
    Super::OnDisable();
    HideLoading();
  }
  void ListenToTab(const Ref<Toggle>& tab, ViewEvent<> message);
  void ShowLoading();
  void HideLoading();

  Ref<Toggle> m_UpdateInfo;
  Ref<Toggle> m_ImportantInfo;
  Ref<Toggle> m_DefectInfo;
  /// Shows of the loading view are counted, so this dialog takes back only its own.
  LoadingViewHold m_loading;
};

}  // namespace tunora
