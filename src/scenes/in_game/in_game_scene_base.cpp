#include "scenes/in_game/in_game_scene_base.h"

#include "scenes/view/asset_answer.h"

namespace tunora {

DESCRIBE(InGameSceneBase) {}

void InGameSceneBase::AddAssetsBinder(const std::string& key, Shared<IAssetsBindable> binder, Action<> callback) {
  AddAssetsBinderWait(key, std::move(binder), std::move(callback));
}

Task InGameSceneBase::ChangeSceneFade(SceneName sceneName, bool pushCurrentScene) {
  // One that another fade takes the place of leaves the task waiting.
  if (!co_await RequestFadeOut()) co_await UntilLedAway{};
  ChangeScene(sceneName, pushCurrentScene);
}

// An unpacking that does not end leaves the task waiting.
Task InGameSceneBase::Unpack(std::vector<std::string> paths, Shared<IAssetsBinder> binder) {
  if (paths.empty()) co_return;
  if (!co_await UnpackAssetsAnswer(*(binder ? binder : AssetsBinder()), paths)) {
    co_await UntilLedAway{};
  }
}

Task InGameSceneBase::UnpackAll(PackPaths paths) {
  if (paths.empty()) co_return;
  if (!co_await UnpackPacksAnswer(*AssetsBinder(), paths)) co_await UntilLedAway{};
}

}  // namespace tunora
