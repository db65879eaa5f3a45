/*
 * Keeps the opened pages on a stack. Push makes the current page inactive and adds the new one;
 * closing pops pages and activates the one that is left on top. When no page is active, the next
 * update opens DefaultPage if it is set, so closing the last page leads back there.
 */
#include "foundation/app_fw/pages/view_page.h"

#include "foundation/app_fw/pages/menu_mng.h"

namespace tunora::AppFw {

DESCRIBE(ViewPageBase) { FIELDS(DefaultPage); }

void ViewPageBase::OnCreate() {
  if (const Ref<MenuMng> menus = MenuMng::SI()) menus->SetViewPage(GetObject());
}

void ViewPageBase::OnUpdate() {
  Super::OnUpdate();
  if (!DefaultPage.empty() && !GetActivePage()) OpenPage(DefaultPage);
}

Ref<PageBase> ViewPageBase::Push(Factory create, const std::string& path, const std::string& createParam) {
  Ref<PageBase> page = AddChildPage(create, path, GetObject(), createParam);
  if (!page) return nullptr;
  page->ViewPage = this;
  // The opener has to be read before push_back, while it is still the active page.
  page->CalledPb = GetActivePage();
  if (page->CalledPb) page->CalledPb->SetState(iState::Inactive);
  stack.push_back(page);
  return page;
}

// Needs a stack that is not empty, which the callers check. The entry is removed before Delete, so
// hooks that run on closing no longer find the page on the stack.
void ViewPageBase::Pop() {
  const Ref<PageBase> page = stack.back();
  stack.pop_back();
  if (page) page->Delete();
}

void ViewPageBase::ActivateTop() const {
  if (const Ref<PageBase> page = GetActivePage()) page->SetState(iState::Active);
}

Ref<PageBase> ViewPageBase::FindPage(std::string_view name) const {
  // Searching from the top finds the latest of several pages with the same name.
  const auto page =
      std::find_if(stack.rbegin(), stack.rend(), [name](const auto& p) { return p && p->Owner().Name() == name; });
  return page == stack.rend() ? nullptr : *page;
}

bool ViewPageBase::CloseActivePage() {
  if (stack.empty()) return false;
  Pop();
  ActivateTop();
  return true;
}

void ViewPageBase::CloseAll() {
  while (!stack.empty()) Pop();
}

void ViewPageBase::CloseTarget(const Ref<PageBase>& target, bool targetClose) {
  CloseTargetName(target ? target->Owner().Name() : "", targetClose);
}

// With A, B and C on the stack and A as the target, C and B are popped, then A too if targetClose
// is set; otherwise A becomes active again. An unknown name closes all pages.
void ViewPageBase::CloseTargetName(std::string_view target, bool targetClose) {
  const Ref<PageBase> page = FindPage(target);
  if (!page) return CloseAll();
  if (GetActivePage() == page && !targetClose) return;
  while (!stack.empty() && stack.back() != page) Pop();
  if (targetClose && !stack.empty()) Pop();
  ActivateTop();
}

DESCRIBE(ViewPage) {}

Task ViewPage::OnSelectActionTask(SelectAction::Param sap) {
  if (sap.Select && sap.Select->Name() == "Back") CloseActivePage();
  co_return;
}

}  // namespace tunora::AppFw
