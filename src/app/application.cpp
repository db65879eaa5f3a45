#include "app/application.h"

#include "app/unavailable/unavailable_scene.h"
#include "engine/assets/scene_loader.h"
#include "presentation/model/live2d_view.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/story/stage/vazararov_manager.h"
#include "server/load/load_proxy.h"

namespace tunora::Application {
namespace {

// After its song, a story waits for taps again.
const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.stopStoryAutoSkip = [] { VazararovManager::TurnAutoSkip(false); };
});

}  // namespace

void Start(const std::string& firstScene) {
  LoadProxy::SetConfirmDialog(&DialogBuilder::OpenDownloadDialog);
  SceneControlManager::SetSceneFileResolver(&UnavailableScene::SceneFileOf);
  // Character models on a scripted stage take the scale that its script set.
  Live2dView::SetGlobalScaleSource([] {
    const VazararovManager* manager = VazararovManager::I();
    return manager ? manager->Live2dGlobalScale() : 1.f;
  });
  const std::string name = firstScene.empty() ? SceneLoader::ScenePaths().at(0) : firstScene;
  if (!SceneLoader::Load(name)) throw std::runtime_error("The game's content is missing or damaged.");
}

}  // namespace tunora::Application
