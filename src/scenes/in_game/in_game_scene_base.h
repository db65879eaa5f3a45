#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// The base of the scenes in which something is played: a menu scene with waitable forms of what they need most.
class InGameSceneBase : public UISceneBase {
  COMPONENT(InGameSceneBase, UISceneBase);

 public:
  using UISceneBase::GetAssetsBinder;
  Shared<IAssetsBinder> GetAssetsBinder() { return AssetsBinder(); }
  void AddAssetsBinder(const std::string& key, Shared<IAssetsBindable> binder, Action<> callback);

  Task ChangeSceneFade(SceneName sceneName, bool pushCurrentScene);
  /// Without a binder, in the scene's.
  Task Unpack(std::vector<std::string> paths, Shared<IAssetsBinder> binder = nullptr);
  /// Every asset of these packs.
  Task UnpackAll(PackPaths paths);
};

}  // namespace tunora
