#pragma once

#include "scenes/control/scene_base.h"

namespace tunora {

/// The application's first scene. It is there to create the root, and goes straight on to the logos. A storage on the
/// device that takes none of the writes that the root begins with is told, and the root is created once the player
/// tries again.
class GameStart : public SceneBase {
  COMPONENT(GameStart, SceneBase);

 private:
  void ExecutePrepare() override {}
  void OnCreate() override;
  void OnStart() override;
  void BeginAgain();
};

}  // namespace tunora
