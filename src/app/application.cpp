#include "app/application.h"

#include "app/unavailable/unavailable_scene.h"
#include "engine/assets/scene_loader.h"
#include "scenes/dialog/dialog_builder.h"
#include "server/load/load_proxy.h"

namespace tunora::Application {

void Start(const std::string& firstScene) {
  LoadProxy::SetConfirmDialog(&DialogBuilder::OpenDownloadDialog);
  SceneControlManager::SetSceneFileResolver(&UnavailableScene::SceneFileOf);
  const std::string name = firstScene.empty() ? SceneLoader::ScenePaths().at(0) : firstScene;
  if (!SceneLoader::Load(name)) throw std::runtime_error("The game's content is missing or damaged.");
}

}  // namespace tunora::Application
