#include "tests/journeys/routes/training.h"

#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {

void OpenTraining(Player& player, const std::string& cardMasterCode) {
  SettleAtHome(player);
  const auto cards = Proxy<UserProxy>().LoginInfo()->Cards();
  const auto card =
      std::ranges::find_if(cards, [&](const auto& one) { return one->CardMaster()->Code() == cardMasterCode; });
  if (card == cards.end()) throw std::runtime_error("the player has no " + cardMasterCode);
  Proxy<CardProxy>().SetSelectCard(*card);
  player.WaitFor(CurrentScene())->GetComponent<SceneBase>()->CallScene(SceneName::Training, true);
  player.WaitForScene("Training");
  player.WaitFor("TrainingPage/Side/Sliding/ItemList");
  player.Wait(0.5);
}

std::string TrainingNodePath(int index) { return index == 0 ? "Nodes/Start" : fmt::format("Nodes/node_{:02d}", index); }

}  // namespace tunora::journey
