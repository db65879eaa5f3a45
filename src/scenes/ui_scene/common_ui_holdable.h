#pragma once

#include "engine/core/object.h"
#include "foundation/scene_name/scene_name.h"

namespace tunora {

class HeaderManager;
class UIBackImage;
class UIIconBuilder;

/// The way to the parts that all menu screens share. A scene has them; its pages ask the scene.
class ICommonUIHoldable {
 public:
  virtual ~ICommonUIHoldable() = default;

  virtual Ref<HeaderManager> Header() = 0;
  /// After every change of the player's funds, rank or action points.
  virtual void UpdateHeader() = 0;
  virtual Ref<UIBackImage> BgImage() = 0;
  virtual Ref<UIIconBuilder> IconBuilder() = 0;
  virtual void CangeScene(SceneName sceneName, bool shouldPushCurrentScene) = 0;
  virtual SceneName GetActiveSceneName() = 0;
};

}  // namespace tunora
