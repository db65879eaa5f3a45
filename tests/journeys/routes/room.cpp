#include "tests/journeys/routes/room.h"

#include "screens/room/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {

Ref<CampManager> Room() {
  for (const Ref<GameObject>& object : Sight::FindAll("Camp")) {
    if (const auto room = object->GetComponent<CampManager>()) return room;
  }
  return nullptr;
}

void WaitForRoom(Player& player, const std::string& scene) {
  player.WaitForScene(scene);
  player.WaitUntil("the room is ready", [] { return Room() && Room()->IsSetupEnd(); });
  if (scene != "Camp") {
    player.Wait(0.5);
    return;
  }
  for (int step = 0; step < 200 && !Player::CanTap("MainMenu/Shop"); ++step) {
    if (Player::CanTap("Tip/Next")) player.TapAt(Sight::CenterOf(*Sight::FindAll("Tip/Next").front()));
    player.Step(3);
  }
  player.WaitFor("MainMenu/Shop");
  player.Wait(0.5);
}

void EnterRoomFromHome(Player& player) {
  SettleAtHome(player);
  player.Tap("Bottom/Camp");
  WaitForRoom(player);
}

int Calls(Player& player, const std::string& path, const std::string& method) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path, std::string method) {
        int count = 0;
        for (const local::Request& call : server.Calls(path)) count += method.empty() || call.method == method;
        return count;
      },
      path, method);
}

bool Shown(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && found.front()->IsActiveInHierarchy();
}

}  // namespace tunora::journey
