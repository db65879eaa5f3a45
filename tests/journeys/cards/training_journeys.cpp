#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/training.h"

namespace tunora::journey {
namespace {

using training = Journey;

/// The first deck's leader of a new player: blue, so its nodes take blue balls.
constexpr char LEADER[] = "card_1101";

void Train(Player& player) {
  player.Tap("TrainingDialog/TrainingButton");
  player.WaitUntilGone("TrainingDialog");
}

Button& TrainingButton(Player& player) {
  return *player.WaitFor("TrainingDialog/TrainingButton")->GetComponent<Button>();
}

int Spirit() { return Proxy<CardProxy>().SelectCard()->ParameterA(); }

std::vector<local::Request> Puts(local::LocalServer& server, const std::string& path) {
  std::vector<local::Request> puts;
  for (auto& call : server.Calls(path)) {
    if (call.method != "GET") puts.push_back(std::move(call));
  }
  return puts;
}

TEST_F(training, nodes_are_trained_with_items_and_with_gems) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenTraining(player, LEADER);
    player.Shot("board");
    const int spirit = Spirit();

    player.Tap(TrainingNodePath(1));
    player.WaitFor("TrainingDialog/TrainingButton");
    player.Wait(0.5);
    player.Shot("dialog");
    Train(player);
    player.Wait(2);
    player.Shot("trained");
    EXPECT_EQ(Spirit(), spirit + 50);
    EXPECT_EQ(player.TextOf("Card/Spirit/Value"), std::to_string(spirit + 50));

    // Node 5 follows node 3, which is still closed.
    player.Tap(TrainingNodePath(5));
    player.WaitFor("TrainingDialog/Condition");
    player.Wait(0.5);
    player.Shot("locked");
    EXPECT_TRUE(Player::SeesText("Train the panel that leads here first."));
    EXPECT_FALSE(TrainingButton(player).Interactable());
    EXPECT_TRUE(Player::Sees("TrainingButton/Mask"));
    player.Tap("TrainingDialog/Cancel");
    player.WaitUntilGone("TrainingDialog");

    // Without balls, gems pay.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer(
          [](local::Player& one) { local::PayItem(one, "NODE_BLUE", local::ItemCount(one, "NODE_BLUE")); });
    });
    player.Tap(TrainingNodePath(2));
    player.WaitFor("TrainingDialog/PulseGem/Cost");
    player.Wait(0.5);
    player.Shot("items_short");
    EXPECT_FALSE(TrainingButton(player).Interactable());
    EXPECT_EQ(player.TextOf("PulseGem/Cost/Label"), "10");
    player.Tap("TrainingDialog/PulseGem/Cost");
    player.WaitFor("UseStoneDialog/Ok");
    player.Wait(0.5);
    player.Shot("use_gems");
    EXPECT_EQ(player.TextOf("Balance/Before"), "3,000");
    player.Tap("UseStoneDialog/Ok");
    player.WaitUntilGone("TrainingDialog");
    player.WaitUntilGone("UseStoneDialog");
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->PulseGemNum(), 2990);
  });
  Server().WithPlayer([](local::Player& one) {
    one.State<local::UserState>().freeGems = 5;
    one.State<local::UserState>().paidGems = 0;
  });
  // Without enough gems, the shop; a fresh confirmation once it closes.
  Play([](Player& player) {
    OpenTraining(player, LEADER);
    player.Tap(TrainingNodePath(3));
    player.Tap("TrainingDialog/PulseGem/Cost");
    player.WaitFor("UseStoneDialog/Short");
    player.Wait(0.5);
    player.Shot("gems_short");
    EXPECT_EQ(player.TextOf("UseStoneDialog/Ok/Label"), "Buy");
    player.Tap("UseStoneDialog/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitFor("UseStoneDialog/Balance");
    player.Wait(0.5);
    player.Shot("use_gems_after_shop");
    EXPECT_EQ(player.TextOf("Balance/Before"), "505");
    player.Tap("UseStoneDialog/Ok");
    player.WaitUntilGone("TrainingDialog");

    player.Tap("ItemList");
    player.WaitFor("TrainingItemListDialog/List");
    player.Wait(0.5);
    player.Shot("items");
    EXPECT_TRUE(Player::SeesText("Have 0")) << "the blue balls, all spent";
    player.Tap("TrainingItemListDialog/Close");
    player.WaitUntilGone("TrainingItemListDialog");
  });
  const auto puts = Puts(Server(), "/api/card_nodes");
  ASSERT_EQ(puts.size(), 3u);
  EXPECT_EQ(puts[0].payload.at("is_pulse_gem"), "0");
  EXPECT_EQ(puts[0].payload.at("node_index"), "1");
  EXPECT_EQ(puts[1].payload.at("is_pulse_gem"), "1");
  EXPECT_EQ(puts[2].payload.at("node_index"), "3");
  int gems = 0;
  Server().WithPlayer([&](local::Player& one) {
    const auto held = local::PulseGems(one);
    gems = held.free_pulse_gem + held.paid_pulse_gem;
  });
  EXPECT_EQ(gems, 505 - 10);
}

}  // namespace
}  // namespace tunora::journey
