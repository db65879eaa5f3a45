/*
 * Keeps the view page's object and looks up its component on each request. View pages register
 * themselves through SetViewPage when they are created, and the update passes the back key on to
 * the registered one.
 */
#include "foundation/app_fw/pages/menu_mng.h"

#include "engine/input/input.h"
#include "foundation/app_fw/pages/view_page.h"

namespace tunora::AppFw {

DESCRIBE(MenuMng) {}

Ref<PageBase> MenuMng::GetActivePage() {
  // The result is null without a manager, a view page or an active page, so callers must test it.
  const Ref<ViewPageBase> viewPage = SI() ? SI()->GetViewPage() : nullptr;
  return viewPage ? viewPage->GetActivePage() : nullptr;
}

Ref<ViewPageBase> MenuMng::GetViewPage() const {
  if (!m_viewPageGo) return nullptr;
  const auto viewPage = m_viewPageGo->GetComponent<ViewPageBase>();
  if (!viewPage) Debug::LogError("ViewPageBaseじゃない");
  return viewPage;
}

void MenuMng::SetViewPage(const Ref<GameObject>& go) {
  if (!go->GetComponent<ViewPageBase>()) Debug::LogError("ViewPageBaseじゃない:" + go->Name());
  if (!m_viewPageGo) m_viewPageGo = go;
}

void MenuMng::CheckBackKey() {
  if (!Input::WasBackPressed()) return;
  if (const Ref<ViewPageBase> viewPage = GetViewPage()) viewPage->CloseActivePage();
}

}  // namespace tunora::AppFw
