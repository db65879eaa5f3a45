/*
 * Shows a help button only where a help record exists for its view, and opens that page in a web
 * view. At the start the view's code finds the records, and the title and address of the first are
 * kept. A press then starts a task that preloads the bundle, creates the page and opens it.
 */
#include "scenes/header/common_help_button.h"

#include "engine/widgets/button.h"
#include "foundation/async/answer.h"
#include "records/settings/system_config_dto.h"
#include "records/system/help_master_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/web_view/web_view_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr int WEB_VIEW_URL_TYPE = 1;

std::string UrlOf(const HelpMasterDTO& help, const SystemConfigDTO& config) {
  if (help.URLType() != WEB_VIEW_URL_TYPE) return config.WebContentsBaseURL() + help.LinkPath();
  return config.WebViewBaseURL() + SystemConfigDTO::DEVICE_URL + "/" + help.LinkPath() +
         SystemConfigDTO::AnnouncementParamString();
}

}  // namespace

DESCRIBE(CommonHelpButton) { FIELDS(m_WebViewParent, m_ViewTargetCode); }

void CommonHelpButton::OnStart() {
  // Without a code there is nothing to look up, so the button hides itself and no click is wired.
  if (m_ViewTargetCode.empty()) return SetActive(false);
  const auto rows = GetProxy<MasterProxy>().FindMasters<HelpMasterDTO>("view_target", m_ViewTargetCode);
  if (rows.empty()) return SetActive(false);

  m_Title = rows.front()->Title();
  m_URL = UrlOf(*rows.front(), *RootProxy()->SystemConfig());
  if (const auto button = GetComponent<Button>()) button->OnClick().Add(this, [this] { StartTask(Open()); });
}

Task CommonHelpButton::Open() {
  // Taken before the first wait, so the hold spans the preload and the creation, and then passes
  // to the web view.
  Action<> opened = HoldLoadingView().AsCallback();
  co_await RequestPreload({UISceneBase::UIAssetBundleName});
  const auto page = co_await WebViewManager::RequestCreate(
      AssetsBinder(), m_WebViewParent ? m_WebViewParent : GetRootPage()->GetObject());
  if (page) (*page)->OpenWebViewDialog(m_Title, m_URL, std::move(opened));
}

}  // namespace tunora
