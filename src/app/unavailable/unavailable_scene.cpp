/*
 * Replaces any scene that the build does not contain with the scene "Unavailable", whose only
 * action plays the cancel sound and returns. Names that are built pass through unchanged.
 */
#include "app/unavailable/unavailable_scene.h"

#include "engine/assets/scene_loader.h"

namespace tunora {

DESCRIBE(UnavailableScene) { ACTIONS(OnBack); }

std::string UnavailableScene::SceneFileOf(const std::string& sceneName) {
  const std::vector<std::string> built = SceneLoader::ScenePaths();
  return std::ranges::find(built, sceneName) == built.end() ? "Unavailable" : sceneName;
}

void UnavailableScene::OnBack() {
  PlaySe(SE::COM_CANCEL);
  FadeOutAndReturnScene(false);
}

}  // namespace tunora
