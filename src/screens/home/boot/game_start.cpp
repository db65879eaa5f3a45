#include "screens/home/boot/game_start.h"

namespace tunora {

DESCRIBE(GameStart) {}

void GameStart::OnStart() {
  SetBootSceneMode(true);
  ChangeScene(SceneName::GameBoot, false);
}

}  // namespace tunora
