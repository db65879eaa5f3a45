#include "scenes/in_game/in_game_scene_base.h"

namespace tunora {

DESCRIBE(InGameSceneBase) {}

void InGameSceneBase::AddAssetsBinder(const std::string& key, Shared<IAssetsBindable> binder, Action<> callback) {
  AddAssetsBinderWait(key, std::move(binder), std::move(callback));
}

Task InGameSceneBase::ChangeSceneFade(SceneName sceneName, bool pushCurrentScene) {
  const auto faded = AsyncWaitObject<>::Create();
  FadeOut(Bind(this, [=, this] {
    faded.Complete(true);
    ChangeScene(sceneName, pushCurrentScene);
  }));
  co_await faded;
}

Task InGameSceneBase::Unpack(std::vector<std::string> paths, Shared<IAssetsBinder> binder) {
  if (paths.empty()) co_return;
  const auto unpacked = AsyncWaitObject<>::Create();
  (binder ? binder : AssetsBinder())->Unpack(paths, unpacked.Setter(true));
  co_await unpacked;
}

Task InGameSceneBase::UnpackAll(PackPaths paths) {
  if (paths.empty()) co_return;
  const auto unpacked = AsyncWaitObject<>::Create();
  AssetsBinder()->UnpackAssetBundles(paths, unpacked.Setter(true));
  co_await unpacked;
}

}  // namespace tunora
