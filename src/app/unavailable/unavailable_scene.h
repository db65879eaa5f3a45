#pragma once

#include "scenes/control/scene_base.h"

namespace tunora {

/// Stands in for every scene that this version does not have, so that no tap strands the player.
class UnavailableScene : public SceneBase {
  COMPONENT(UnavailableScene, SceneBase);

 public:
  /// The scene's own file, or this one's when the build has none of that name.
  static std::string SceneFileOf(const std::string& sceneName);

 private:
  /// The music of the scene before plays on.
  void UpdateBgm() override {}
  void OnBack();
};

}  // namespace tunora
