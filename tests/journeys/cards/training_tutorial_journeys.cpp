/*
 * Plays the tutorial's training lesson from the level-up to the room, then starts it again as if
 * the game had closed right after the training. The helpers work on the guide laid over the
 * screen, while status and counts come from the server, so a training done twice would show in
 * both the card's value and the count.
 */
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/training.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/deck/deck_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/training.h"

namespace tunora::journey {
namespace {

int ServerTutorialStatus(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int status = 0;
    server.WithPlayer([&](local::Player& account) { status = account.State<local::UserState>().tutorialStatus; });
    return status;
  });
}

// A page may not take a tap while it changes, so Next is tapped when it can be and the loop
// settles in between. Ten rounds are the bound; tips still open after them fail the last wait.
void ReadTips(Player& player, const std::string& shot) {
  player.WaitFor("TutorialGuide/Tip/Next");
  player.Shot(shot);
  for (int page = 0; page < 10 && Player::Sees("TutorialGuide/Tip"); ++page) {
    if (Player::CanTap("TutorialGuide/Tip/Next")) player.Tap("TutorialGuide/Tip/Next");
    player.Settle();
  }
  player.WaitUntilGone("TutorialGuide/Tip");
}

// The guide lays a copy of the control over the screen, and that copy is tapped, not the control
// itself. It is awaited after the cursor, until it can take the tap.
void TapPointedAt(Player& player, const std::string& control, const std::string& shot) {
  player.WaitFor("TutorialGuide/Cursor");
  player.WaitUntil("the copy of " + control, [&] { return Player::CanTap("TutorialGuide/" + control); });
  player.Shot(shot);
  player.Tap("TutorialGuide/" + control);
}

/// How often the nodes of the first deck's leader have been trained.
int TimesTrained(local::LocalServer& server) {
  // A leader without a trained node gives 0, and a node trained twice counts as 2.
  int times = 0;
  server.WithPlayer([&](local::Player& player) {
    const auto leader = local::OwnedCard(player, local::OwnedDeck(player, 1)->card_id1);
    for (const auto& [node, count] :
         player.State<local::TrainingState>().boardsByCard[leader->card_master_code].timesByNode)
      times += count;
  });
  return times;
}

JOURNEY(training_tutorial, trains_the_first_node_for_free_and_leads_to_the_room_through_the_menu) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(TutorialStatuses::CardLevelUp));
  // The play hands back the value from before the training, since the restart is measured from
  // there as well.
  const int spirit = Play([](Player& player) {
    // A lesson left at the level-up goes on in the training of the first deck's leader.
    ReachScene(player, "Training");
    const Shared<CardDTO> card = Proxy<CardProxy>().SelectCard();
    EXPECT_EQ(card, Proxy<UserProxy>().LoginInfo()->Decks().front()->LeaderCard());
    const int before = card->ParameterA();

    ReadTips(player, "lesson_tips");
    TapPointedAt(player, "node_01", "lesson_node");
    TapPointedAt(player, "TrainingButton", "lesson_train");
    // The server's status and the client's card may change at different moments, so each has a
    // wait of its own.
    player.WaitUntil("the tutorial's training", [&] { return ServerTutorialStatus(player) == 59; });
    player.WaitUntil("the card's new values",
                     [&] { return Proxy<CardProxy>().SelectCard()->ParameterA() == before + 50; });
    ReadTips(player, "lesson_after_training");
    TapPointedAt(player, "MenuButton", "lesson_menu");
    TapPointedAt(player, "MySpace", "lesson_room");
    player.WaitUntil("the room", [] { return CurrentScene() == "Camp"; });
    EXPECT_EQ(ServerTutorialStatus(player), static_cast<int>(TutorialStatuses::CardInstructionEnd));
    return before;
  });
  const auto puts = Server().Calls("/api/card_nodes");
  EXPECT_TRUE(std::ranges::none_of(puts, [](const auto& call) { return call.method == "PUT"; }))
      << "the lesson's training is the tutorial's own step";
  EXPECT_EQ(TimesTrained(Server()), 1);

  // A restart after the tutorial's training trains nothing twice: the open node is passed over.
  Server().WithPlayer([](local::Player& player) {
    player.State<local::UserState>().tutorialStatus = 59;
    player.State<local::TutorialState>().furthestStatus = 59;
  });
  Play([spirit](Player& player) {
    ReachScene(player, "Training");
    // Two sets of tips follow each other with no tap on the node or the button between them, as
    // status 59 is past the training. The value must then be 50 above the start, not 100.
    ReadTips(player, "lesson_again");
    ReadTips(player, "lesson_again_after_training");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->ParameterA(), spirit + 50);
    TapPointedAt(player, "MenuButton", "lesson_menu_again");
    TapPointedAt(player, "MySpace", "lesson_room_again");
    player.WaitUntil("the room", [] { return CurrentScene() == "Camp"; });
  });
  EXPECT_EQ(TimesTrained(Server()), 1);
}

}  // namespace
}  // namespace tunora::journey
