#pragma once

#include "scenes/control/scene_base.h"

namespace tunora {

/// The application's first scene. It is there to create the root, and goes straight on to the logos.
class GameStart : public SceneBase {
  COMPONENT(GameStart, SceneBase);

 private:
  void ExecutePrepare() override {}
  void OnStart() override;
};

}  // namespace tunora
