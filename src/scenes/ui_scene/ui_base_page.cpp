/*
 * Passes a page's requests for the shared parts up to its root view, which can answer only if it
 * is an ICommonUIHoldable. A getter hands in its fallback, an empty reference or
 * SceneName::Invalid, and gets it back when no such scene is there.
 */
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

DESCRIBE(UIBasePage) {}

void UIBasePage::ApplyCommonUIHoldable(const Action<ICommonUIHoldable&>& func) {
  // The root is looked up on each call, so nothing here goes stale.
  if (const auto scene = GetRootPage().As<ICommonUIHoldable>()) func(*scene);
}

Ref<HeaderManager> UIBasePage::Header() {
  return ApplyCommonUIHoldable(Ref<HeaderManager>(), &ICommonUIHoldable::Header);
}

Ref<UIBackImage> UIBasePage::BgImage() {
  return ApplyCommonUIHoldable(Ref<UIBackImage>(), &ICommonUIHoldable::BgImage);
}

Ref<UIIconBuilder> UIBasePage::IconBuilder() {
  return ApplyCommonUIHoldable(Ref<UIIconBuilder>(), &ICommonUIHoldable::IconBuilder);
}

SceneName UIBasePage::GetActiveSceneName() {
  return ApplyCommonUIHoldable(SceneName::Invalid, &ICommonUIHoldable::GetActiveSceneName);
}

void UIBasePage::UpdateHeader() { ApplyCommonUIHoldable(&ICommonUIHoldable::UpdateHeader); }

void UIBasePage::CangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  ApplyCommonUIHoldable([&](ICommonUIHoldable& scene) { scene.CangeScene(sceneName, shouldPushCurrentScene); });
}

}  // namespace tunora
