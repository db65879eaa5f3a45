/*
 * Plays through a card's training board as a player would and checks the screen against what the
 * local server has recorded. Small helpers train a node, wait for its reward and read the card's
 * value. Within a journey the server keeps its state and its log of calls from one Play to the
 * next, so a WithPlayer between two plays sets up the second, and the counts at the end cover
 * both. A baseline is read before the training that changes it, and a lost or failed answer is
 * arranged before the tap that sends the request.
 */
#include "engine/graphics/raycast.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/training.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "proxies/card/training_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_nodes_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/training.h"

namespace tunora::journey {
namespace {

/// A new player's blue card, whose nodes take blue balls.
constexpr char BLUE_CARD[] = "card_1101";

// Needs a node's dialog that is already open. It returns once the dialog is gone, so callers can
// compare trained values right after it without a wait of their own.
void Train(Player& player) {
  player.Tap("TrainingDialog/TrainingButton");
  player.WaitUntilGone("TrainingDialog");
}

Button& TrainingButton(Player& player) {
  return *player.WaitFor("TrainingDialog/TrainingButton")->GetComponent<Button>();
}

// Read from the client's selected card, not from the server, so a check on it proves that the
// answer has reached the game's own data. It needs a running play with a card selected.
int Spirit() { return Proxy<CardProxy>().SelectCard()->ParameterA(); }

// Drops the GETs, with which the board is loaded, and keeps the rest in the order of the log.
// Callers can then count trainings and index them: puts[0] is the first training, however often
// the board was read.
std::vector<local::Request> Puts(local::LocalServer& server, const std::string& path) {
  std::vector<local::Request> puts;
  for (auto& call : server.Calls(path)) {
    if (call.method != "GET") puts.push_back(std::move(call));
  }
  return puts;
}

JOURNEY(training, nodes_are_trained_with_items_and_with_gems) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenTraining(player, BLUE_CARD);
    player.ShotAsItIs("board");
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) {
      return static_cast<int>(std::ranges::count(server.Calls("/api/card_nodes"), "GET", &local::Request::method));
    }),
              1)
        << "the detail's training button asks for the card's board";
    const int spirit = Spirit();

    player.Tap(TrainingNodePath(1));
    player.WaitFor("TrainingDialog/TrainingButton");
    player.Shot("dialog");
    Train(player);
    player.Shot("trained");
    EXPECT_EQ(Spirit(), spirit + 50);
    EXPECT_EQ(player.TextOf("Card/Spirit/Value"), std::to_string(spirit + 50));

    // Node 5 follows node 3, which is still closed.
    player.Tap(TrainingNodePath(5));
    player.WaitFor("TrainingDialog/Condition");
    player.Shot("locked");
    EXPECT_TRUE(Player::SeesText("Train the panel that leads here first."));
    EXPECT_FALSE(TrainingButton(player).Interactable());
    EXPECT_TRUE(Player::Sees("TrainingButton/Mask"));
    player.Tap("TrainingDialog/Cancel");
    player.WaitUntilGone("TrainingDialog");

    // Without balls, gems pay.
    player.OnServer([](local::LocalServer& server) {
      // Paying the whole held count leaves exactly none, whatever node 1 has cost before.
      server.WithPlayer(
          [](local::Player& one) { local::PayItem(one, "NODE_BLUE", local::ItemCount(one, "NODE_BLUE")); });
    });
    player.Tap(TrainingNodePath(2));
    player.WaitFor("TrainingDialog/PulseGem/Cost");
    player.Shot("items_short");
    EXPECT_FALSE(TrainingButton(player).Interactable());
    EXPECT_EQ(player.TextOf("PulseGem/Cost/Label"), "10");
    player.Tap("TrainingDialog/PulseGem/Cost");
    player.WaitFor("UseStoneDialog/Ok");
    player.Shot("use_gems");
    EXPECT_EQ(player.TextOf("Balance/Before"), "3,000");
    player.Tap("UseStoneDialog/Ok");
    player.WaitUntilGone("TrainingDialog");
    player.WaitUntilGone("UseStoneDialog");
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->PulseGemNum(), 2990);
  });
  // Five gems fall short of the cost of 10, which forces the way through the shop. The three
  // rainbow balls are there for the item list at the end of the next play.
  Server().WithPlayer([](local::Player& one) {
    one.State<local::UserState>().freeGems = 5;
    one.State<local::UserState>().paidGems = 0;
    local::AddItem(one, "NODE_RAINBOW", 3);
  });
  // Without enough gems, the shop; a fresh confirmation once it closes.
  Play([](Player& player) {
    OpenTraining(player, BLUE_CARD);
    player.Tap(TrainingNodePath(3));
    player.Tap("TrainingDialog/PulseGem/Cost");
    player.WaitFor("UseStoneDialog/Short");
    player.Shot("gems_short");
    EXPECT_EQ(player.TextOf("UseStoneDialog/Ok/Label"), "Buy");
    player.Tap("UseStoneDialog/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitFor("UseStoneDialog/Balance");
    player.Shot("use_gems_after_shop");
    // The purchase adds 500 to the 5 gems held, and the dialog must show the sum, not the count it
    // first opened with.
    EXPECT_EQ(player.TextOf("Balance/Before"), "505");
    player.Tap("UseStoneDialog/Ok");
    player.WaitUntilGone("TrainingDialog");

    player.Tap("ItemList");
    player.WaitFor("TrainingItemListDialog/List");
    player.Shot("items");
    EXPECT_TRUE(Player::SeesText("Have 0")) << "the blue balls, all spent";
    EXPECT_TRUE(Player::SeesText("Limited items")) << "the festival balls that the player holds";
    EXPECT_TRUE(Player::SeesText("Have 3"));
    player.Tap("TrainingItemListDialog/Close");
    player.WaitUntilGone("TrainingItemListDialog");

    // Back to the card's detail that called the board, with the trained values, and from there to the list.
    player.Tap("Header/BackButton");
    player.WaitForScene("CardDetail");
    EXPECT_EQ(player.TextOf("Values/Parameters/Spirit/Value"), std::to_string(Spirit()));
    player.Settle();
    player.Tap("Header/BackButton");
    player.WaitForScene("CardList");
  });
  // Three trainings over both plays: node 1 with balls, nodes 2 and 3 with gems. The attempt with
  // too few gems led to the shop and must leave no entry of its own.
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

int HeldBlueBalls(local::LocalServer& server) {
  int held = 0;
  server.WithPlayer([&](local::Player& player) { held = local::ItemCount(player, "NODE_BLUE"); });
  return held;
}

JOURNEY(training, a_lost_answer_is_paid_once_and_a_refusal_changes_nothing) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenTraining(player, BLUE_CARD);
    // The server trains the node, but its answer is lost: the retry gets the same answer, and nothing more is paid.
    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/card_nodes"); });
    player.Tap(TrainingNodePath(1));
    player.Tap("TrainingDialog/TrainingButton");
    player.WaitFor("Yes");
    player.Shot("answer_lost");
    player.Tap("Yes");
    player.WaitUntilGone("TrainingDialog");
    // Had the retry been paid as a new training, fewer than 18 balls would be left.
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return HeldBlueBalls(server); }), 18);

    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/card_nodes", local::Status::BAD_REQUEST, "The courts are closed for today.");
    });
    player.Tap(TrainingNodePath(2));
    player.Tap("TrainingDialog/TrainingButton");
    player.WaitForText("The courts are closed for today.");
    player.Shot("refused");
    player.Tap("No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(HeldBlueBalls(Server()), 18) << "the refused training took nothing";
  // The log counts calls, not successes: the lost one, its retry and the refused one make three,
  // though one node was trained.
  EXPECT_EQ(Puts(Server(), "/api/card_nodes").size(), 3u);
  Play([](Player& player) {
    OpenTraining(player, BLUE_CARD);
    EXPECT_TRUE(Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1));
    EXPECT_FALSE(Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(2));
  });
}

/// An SR card at its level cap, whose board is open up to its voice node (10) and its awakening (12).
constexpr char SR_CARD[] = "card_3102";

// Writes the card and its board straight into the server's state, without requests. Level and
// points are set before UpdateParameters, which is handed the card and has to see them.
void GiveTrainedSrCard(local::Player& player) {
  const local::AddedCard added = local::AddCard(player, SR_CARD);
  CardVO& card = *added.card;
  card.level = 40;
  card.professional_point = 300;
  local::UpdateParameters(player.world.masters, card);
  local::AddItem(player, "NODE_BLUE", 100);
  local::AddItem(player, "NODE_YELLOW", 100);
  local::BoardState& board = player.State<local::TrainingState>().boardsByCard[SR_CARD];
  // The number is padded to two digits, so node 2 becomes board_3102_02. Another spelling would
  // make another entry and leave the node closed.
  for (const int node : {2, 6, 8, 3, 5, 9}) board.timesByNode[fmt::format("board_3102_{:02d}", node)] = 1;
  board.lastIndex = 9;
}

// Returns with the reward's dialog open and at rest, ready for a picture; closing it is left to
// the caller. The path in reward also names what the dialog must contain, so another kind of
// reward fails the wait.
void TrainAndWaitForReward(Player& player, int node, const std::string& reward) {
  player.Tap(TrainingNodePath(node));
  Train(player);
  player.WaitFor(reward);
  player.Settle();
}

JOURNEY(training, reward_nodes_give_voices_costumes_posters_stories_and_the_awakening) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer(GiveTrainedSrCard);
  Play([](Player& player) {
    OpenTraining(player, SR_CARD);
    player.ShotAsItIs("sr_board");
    // The board reaches further than the screen: it ends beside the card panel, so that no node lies under it.
    const Rect board = ScreenRectOf(player.WaitFor("TrainingPage/Board")->GetTransform());
    EXPECT_LE(board.Max().x, ScreenRectOf(player.WaitFor("TrainingPage/Side")->GetTransform()).min.x);

    TrainAndWaitForReward(player, 10, "GetItemDialog/Voice");
    player.ShotAsItIs("voice");
    player.Tap("GetItemDialog/Ok");
    player.WaitUntilGone("GetItemDialog");

    // The shared helper is not used here, because it ends with Settle and would let the play run
    // out before the tap that has to go unheard.
    player.Tap(TrainingNodePath(12));
    Train(player);
    player.WaitFor("TrainingEvolution/Play/After");
    // A moment of the play, before its end: a tap then still goes unheard.
    player.Wait(3.8);
    player.ShotAsItIs("awakening");
    player.Tap("TrainingEvolution");
    EXPECT_TRUE(Player::Sees("TrainingEvolution")) << "a tap during the play goes unheard";
    player.Settle();
    player.Tap("TrainingEvolution");
    player.WaitUntilGone("TrainingEvolution");
    EXPECT_TRUE(Proxy<CardProxy>().SelectCard()->IsAwake());
    EXPECT_EQ(player.TextOf("Card/Level/Max"), "/50");

    TrainAndWaitForReward(player, 13, "GetItemDialog/ChibiWear");
    player.ShotAsItIs("chibi_costume");
    player.Tap("GetItemDialog/Ok");
    player.WaitUntilGone("GetItemDialog");

    TrainAndWaitForReward(player, 15, "GetItemDialog/Poster/More");
    player.ShotAsItIs("poster");
    // One of five posters is received. How many can be had so far follows the limit breaks: with
    // none broken it is 1, as the dialog says below, and with 4 broken it is 5, as in the next
    // play.
    EXPECT_EQ(player.TextOf(TrainingNodePath(15) + "/node_gauge/Count"), "1/5");
    player.Tap("GetItemDialog/Ok");
    player.WaitUntilGone("GetItemDialog");
    // The card has broken no limit yet, so the poster has given what it can for now.
    player.Tap(TrainingNodePath(15));
    player.WaitFor("TrainingDialog/Condition");
    player.Shot("poster_waits");
    EXPECT_FALSE(TrainingButton(player).Interactable());
    EXPECT_EQ(player.TextOf("TrainingDialog/Gauge/Text"), "Posters received: 1/1");
    player.Tap("TrainingDialog/Cancel");
    player.WaitUntilGone("TrainingDialog");

    TrainAndWaitForReward(player, 16, "GetStoryDialog/Read");
    player.ShotAsItIs("story");
    EXPECT_TRUE(Player::SeesText("「Festival Fever, told by the one who lived it」"));
    player.Tap("GetStoryDialog/Read");
    // A card's story without a script of its own: the story scene plays nothing and goes back to the board.
    player.WaitUntil("the way back from the story scene", [] {
      // Training is the current scene before the story opens too, so the name of the previous
      // scene is needed to tell the return from a departure that has not happened yet.
      return SceneBase::PrevSceneName() == SceneName::VazararovScene && CurrentScene() == "Training";
    });
  });
  Server().WithPlayer([](local::Player& player) {
    // With four limits broken five posters are due, and four are entered as received, so exactly
    // one is left for the next play.
    CardVO& card = *local::FindCard(player, SR_CARD);
    card.limit_break = 4;
    player.State<local::TrainingState>().boardsByCard[SR_CARD].timesByNode["board_3102_15"] = 4;
  });
  Play([](Player& player) {
    OpenTraining(player, SR_CARD);
    EXPECT_TRUE(Player::Sees(TrainingNodePath(15) + "/node_frame_effect")) << "a poster can be received";
    player.ShotAsItIs("poster_again");
    TrainAndWaitForReward(player, 15, "GetItemDialog/Poster/Last");
    player.ShotAsItIs("last_poster");
    EXPECT_EQ(player.TextOf(TrainingNodePath(15) + "/node_gauge/Count"), "5/5");
    player.Tap("GetItemDialog/Ok");
    player.WaitUntilGone("GetItemDialog");
    EXPECT_FALSE(Player::Sees(TrainingNodePath(15) + "/node_frame_effect"));

    // The board follows the figure to the right and leaves the first nodes behind; a drag brings them back.
    EXPECT_FALSE(Player::CanTap(TrainingNodePath(1))) << "the first node is out of sight";
    // Stops as soon as the node can be tapped. The bound of 10 keeps a board that does not move
    // from looping for ever.
    for (int drag = 0; drag < 10 && !Player::CanTap(TrainingNodePath(1)); ++drag) {
      player.DragAt({400, 360}, {300, 0});
      player.Settle();
    }
    player.Tap(TrainingNodePath(1));
    player.WaitFor("TrainingDialog/TrainingButton");
    player.Shot("dragged_back");
    player.Tap("TrainingDialog/Cancel");
    player.WaitUntilGone("TrainingDialog");
  });
  // Node 15 gave a poster in each of the two plays, yet this path is called once: the node's first
  // training is an ordinary one, and a further poster is asked for here.
  EXPECT_EQ(Server().Calls("/api/card_nodes/receive_additional").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
