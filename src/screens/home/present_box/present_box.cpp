/*
 * Hosts the present box as a screen of its own. Prepare creates the page and loads its first list,
 * and SceneIn relies on that page when it slides it in under the header.
 */
#include "screens/home/present_box/present_box.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/root/root_proxy.h"
#include "records/settings/system_config_dto.h"
#include "screens/home/present_box/present_box_manager.h"

namespace tunora {
namespace {

constexpr char PREFAB_NAME[] = "out_game/presentbox/present_box_manager.prefab";

}  // namespace

DESCRIBE(PresentBox) {}

Task PresentBox::Prepare() {
  // Held to the end of the coroutine, so it covers the page change and the first load alike.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_page = co_await RequestChangePage<PresentBoxManager>(PREFAB_NAME, false);
  co_await m_page->SetData(RootProxy()->SystemConfig()->PresentBoxQuantityPerPage());
}

void PresentBox::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader(LocalizationManager::GetText("present_box/header"), Bind(this, &PresentBox::OnBack));
  m_page->SlideIn();
}

void PresentBox::OnBack() { FadeOutAndGoBack(); }

}  // namespace tunora
