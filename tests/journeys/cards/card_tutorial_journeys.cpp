#include <regex>

#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "records/card/card_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/icons/scene_card_icon.h"
#include "server/vo/card_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

struct LessonCard {
  int level = 0;
  int growthPoints = 0;
  int status = 0;
};

LessonCard OnServer(local::LocalServer& server) {
  LessonCard card;
  server.WithPlayer([&](local::Player& account) {
    card = {.level = local::FindCard(account, local::TUTORIAL_CARD)->level,
            .growthPoints = account.State<local::UserState>().growthPoints,
            .status = account.State<local::UserState>().tutorialStatus};
  });
  return card;
}

/// Waits for the pointer and the copy of the control on the overlay, and taps the copy.
void TapPointed(Player& player, const std::string& control, const std::string& shot = "") {
  player.WaitFor("TutorialGuide/Cursor");
  player.WaitUntil("the copy of " + control, [&] { return Player::CanTap("TutorialGuide/" + control); });
  player.Settle();
  const Rect pointer = ScreenRectOf(player.WaitFor("TutorialGuide/Cursor/Arrow")->GetTransform());
  const Rect screen{{0, 0}, Screen::Size()};
  EXPECT_TRUE(screen.Contains(pointer.min) && screen.Contains(pointer.Max()))
      << "the pointer at " << control << " is cut";
  if (!shot.empty()) player.ShotAsItIs(shot);
  player.Tap("TutorialGuide/" + control);
}

/// The level that the level-up panel shows the card will reach.
int PreviewedLevel(Player& player) {
  const std::string shown = std::regex_replace(player.TextOf("LevelUpPanel/LevelRow/After"), std::regex("<[^>]*>"), "");
  return std::stoi(shown);
}

void ReadTips(Player& player, const std::string& shot) {
  player.WaitFor("TutorialGuide/Tip/Next");
  player.Shot(shot);
  for (int page = 0; page < 10 && Player::Sees("TutorialGuide/Tip"); ++page) {
    if (Player::CanTap("TutorialGuide/Tip/Next")) player.Tap("TutorialGuide/Tip/Next");
    player.Settle();
  }
  player.WaitUntilGone("TutorialGuide/Tip");
}

/// The list's lesson points at a card, whose copy is tapped; the detail then shows the lessons' card.
void TapPointedCard(Player& player) {
  TapPointed(player, "CardIcon", "pointing_at_the_card");
  player.WaitForScene("CardDetail");
  EXPECT_EQ(Proxy<CardProxy>().SelectCard()->CardMaster()->Code(), local::TUTORIAL_CARD);
}

JOURNEY(card_tutorial, the_lessons_lead_from_the_menu_to_a_level_up_that_the_step_answers) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus,
                        static_cast<int>(TutorialStatuses::TrainingPointObtaining));
  // A start at this step goes on in the card list.
  Play([](Player& player) {
    ReachScene(player, "CardList");
    player.WaitFor("TutorialGuide/Cursor");
    TapPointedCard(player);
    player.WaitForScene("CardDetail");
  });

  const LessonCard before = OnServer(Server());
  EXPECT_EQ(before.level, 1);
  Play({.firstScene = "CardMenu"}, [](Player& player) {
    player.WaitForScene("CardMenu");
    TapPointed(player, "CardList", "pointing_at_the_card_list");
    player.WaitForScene("CardList");
    TapPointedCard(player);
    player.WaitForScene("CardDetail");

    ReadTips(player, "level_up_tips");
    TapPointed(player, "LevelUp", "pointing_at_level_up");
    // Plus is pointed at until the points buy no further level, and each tap on it raises the level by one.
    int pluses = 0;
    for (; pluses < 40; ++pluses) {
      player.WaitFor("TutorialGuide/Cursor");
      player.WaitUntil("the next pointer",
                       [] { return Player::CanTap("TutorialGuide/Plus") || Player::CanTap("TutorialGuide/Decide"); });
      player.Settle();
      if (!Player::CanTap("TutorialGuide/Plus")) break;
      if (pluses == 0) player.ShotAsItIs("pointing_at_plus");
      if (pluses == 2) player.ShotAsItIs("pointing_at_plus_after_two_levels");
      // What the lesson holds back while it points at plus does not look ready, even once plus has raised the level.
      EXPECT_TRUE(Player::Sees("LevelUpPanel/Decide/Cover")) << "Level Up looks ready at plus " << pluses;
      EXPECT_TRUE(Player::Sees("LevelUpPanel/Minus/Cover")) << "minus looks ready at plus " << pluses;
      const int level = PreviewedLevel(player);
      // The lesson asks for a tap for each level, and a hold, however long, counts as one.
      if (pluses == 1) {
        player.Hold("TutorialGuide/Plus", 2.5);
      } else {
        player.Tap("TutorialGuide/Plus");
      }
      EXPECT_EQ(PreviewedLevel(player), level + 1) << "plus " << pluses + 1 << " from level " << level;
    }
    EXPECT_EQ(pluses, 19) << "one tap for each level from 1 to the cap";
    EXPECT_TRUE(player.Sees("LevelUpPanel/Steps/Plus/Cover")) << "the lesson stops at a disabled plus";
    TapPointed(player, "Decide", "pointing_at_the_level_up_button");
    player.WaitFor("LevelUpEffect/Burst");
    // A moment of the burst.
    player.Wait(0.5);
    player.ShotAsItIs("lesson_level_up");
    TapPointed(player, "Training", "pointing_at_training");
    player.WaitForScene("Training");

    // The board's lesson goes on with the same card: its first node, trained by the lesson's own step.
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->CardMaster()->Code(), local::TUTORIAL_CARD);
    ReadTips(player, "board_lesson_tips");
    TapPointed(player, "node_01", "board_lesson_node");
    TapPointed(player, "TrainingButton", "board_lesson_train");
    player.WaitUntil("the lesson's training", [&] {
      return player.OnServer([](local::LocalServer& server) { return OnServer(server).status; }) ==
             static_cast<int>(TutorialStatuses::Training);
    });
    ReadTips(player, "board_lesson_after_training");
    TapPointed(player, "MenuButton", "board_lesson_menu");
    TapPointed(player, "MySpace", "board_lesson_room");
    player.WaitUntil("the room", [] { return CurrentScene() == "Camp"; });
  });
  const LessonCard after = OnServer(Server());
  EXPECT_EQ(after.status, static_cast<int>(TutorialStatuses::CardInstructionEnd));
  EXPECT_EQ(after.level, 20) << "the new player's points reach the cap of an N card";
  EXPECT_LT(after.growthPoints, before.growthPoints);
  EXPECT_TRUE(Server().Calls("/api/cards/level_up").empty()) << "the lesson's button sends the step, not a level-up";
  EXPECT_TRUE(std::ranges::none_of(Server().Calls("/api/card_nodes"), [](const auto& call) {
    return call.method == "PUT";
  })) << "the board's lesson trains by the tutorial's step";
  std::vector<Json> steps;
  for (const auto& call : Server().Calls("/api/tutorials")) steps.push_back(call.payload.at("new_status"));
  EXPECT_EQ(steps, (std::vector<Json>{50, 59, 60}));

  // A player stopped right after the level-up's step goes on in the training of the same card, and levels or pays
  // nothing again.
  Server().WithPlayer([](local::Player& account) {
    account.State<local::UserState>().tutorialStatus = static_cast<int>(TutorialStatuses::CardLevelUp);
  });
  Play([](Player& player) {
    ReachScene(player, "Training");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->CardMaster()->Code(), local::TUTORIAL_CARD);
  });
  const LessonCard again = OnServer(Server());
  EXPECT_EQ(again.level, after.level);
  EXPECT_EQ(again.growthPoints, after.growthPoints);
  EXPECT_EQ(Server().Calls("/api/tutorials").size(), 3u);
}

}  // namespace
}  // namespace tunora::journey
