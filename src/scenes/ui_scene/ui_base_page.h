#pragma once

#include "scenes/header/header_manager.h"
#include "scenes/ui_scene/common_ui_holdable.h"
#include "scenes/view/base_page.h"

namespace tunora {

/// The base of the pages within a menu scene. Outside one, the shared parts are none and the operations do nothing.
class UIBasePage : public BasePage, public ICommonUIHoldable {
  COMPONENT(UIBasePage, BasePage);

 public:
  Ref<HeaderManager> Header() override;
  void UpdateHeader() override;
  Ref<UIBackImage> BgImage() override;
  Ref<UIIconBuilder> IconBuilder() override;
  void CangeScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  SceneName GetActiveSceneName() override;

  /// The scene's ChangePage has shown this page, or is putting it away.
  virtual void OnEnter() {}
  virtual void OnExit() {}

 protected:
  /// Both run the function on the scene, if there is one.
  void ApplyCommonUIHoldable(const Action<ICommonUIHoldable&>& func);
  template <class T, class Function>
  T ApplyCommonUIHoldable(T defaultValue, Function func) {
    ApplyCommonUIHoldable([&](ICommonUIHoldable& scene) { defaultValue = std::invoke(func, scene); });
    return defaultValue;
  }
};

}  // namespace tunora
