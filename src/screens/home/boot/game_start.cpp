/*
 * Leads to the logo scene, or, when creation throws, offers to run the start again.
 */
#include "screens/home/boot/game_start.h"

#include "scenes/root/root.h"

namespace tunora {

DESCRIBE(GameStart) {}

void GameStart::OnCreate() {
  try {
    SceneBase::OnCreate();
  } catch (const std::exception& error) {
    // Without an offer to try again, the error goes on to the caller.
    if (!Root::AskToTryAgain(error, Bind(this, &GameStart::BeginAgain))) throw;
  }
}

void GameStart::BeginAgain() {
  OnCreate();
  OnStart();
}

void GameStart::OnStart() {
  if (!Root::Exists()) return;  // until the player has tried again
  SetBootSceneMode(true);
  ChangeScene(SceneName::GameBoot, false);
}

}  // namespace tunora
