#include "tests/journeys/routes/valentine.h"

#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_special_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_control_manager.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void OpenValentineList(Player& player, int points) {
  SettleAtHome(player);
  player.OnServer(
      [](local::LocalServer& server, int value) {
        server.WithPlayer(
            [&](local::Player& me) { me.State<local::EventPointsState>().points[VALENTINE_EVENT] = value; });
      },
      points);
  Proxy<EventProxy>().SetEventData(VALENTINE_EVENT);
  bool isLoaded = false;
  Proxy<EventValentineProxy>().RequestEventValentine(VALENTINE_EVENT,
                                                     [&isLoaded](Shared<EventValentineDTO>) { isLoaded = true; });
  player.WaitUntil("the event", [&isLoaded] { return isLoaded; });
  SceneBase::SceneControl().CallScene("EventValentineCharacterList", false);
  player.WaitForScene("EventValentineCharacterList");
  player.WaitFor(std::string(VALENTINE_ICON) + "#6");
  player.Wait(0.6);
}

}  // namespace tunora::journey
