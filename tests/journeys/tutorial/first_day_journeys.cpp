#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/tutorial/lessons.h"

/// A brand-new player's first day: from the very first start, by the lessons' taps alone, through every step of the
/// tutorial that has its lesson, to the home screen; the server's books then show what each step paid, once.
namespace tunora::journey {
namespace {

using enum TutorialStatuses;

/// What is over the scene, as a part of a picture's name.
std::string Overlay() {
  constexpr std::array OVERLAYS{"Agreement",    "game_skip_dialog",  "StoryRewardPopup",     "UserNameRegister",
                                "SystemDialog", "TutorialGuide/Tip", "TutorialGuide/Cursor", "Tip"};
  for (const std::string overlay : OVERLAYS) {
    if (Player::Sees(overlay)) return "_" + overlay.substr(overlay.rfind('/') + 1);
  }
  return "";
}

std::string Moment() { return fmt::format("{}_{}{}", EnumName(StatusOnDevice()), CurrentScene(), Overlay()); }

/// Takes the lessons from wherever they are, with a picture of each scene and of what comes over it at each step,
/// until the condition holds.
void TakeLessonsWithShots(Player& player, const std::function<bool()>& until, std::set<std::string>& shot) {
  TakeLessonsUntil(player, "the end of this stretch of lessons", [&] {
    if (const std::string moment = Moment(); CurrentScene() != "" && shot.insert(moment).second) {
      player.Wait(0.8);
      // The picture is named after what it shows, which may have moved on meanwhile.
      if (const std::string shown = Moment(); shown == moment || shot.insert(shown).second) player.Shot(shown);
    }
    return until();
  });
}

/// What the server has paid and where it has the player.

JOURNEY(tutorial, a_new_player_takes_every_lesson_from_the_first_start) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(UserRegistration));
  std::set<std::string> shot;
  Play([&](Player& player) {
    TakeLessonsWithShots(player, [] { return CurrentScene() == "Camp"; }, shot);
    player.Wait(2);
    player.Shot("the_room_after_the_card_lessons");
  });
  const Books afterTheCards = ReadBooks(Server());
  EXPECT_EQ(afterTheCards.status, static_cast<int>(CardInstructionEnd));
  EXPECT_TRUE(afterTheCards.hasReadFirstStory);
  EXPECT_EQ(afterTheCards.lessonSongPlays, 1);
  EXPECT_GT(afterTheCards.lessonCardLevel, 1);
  EXPECT_GT(afterTheCards.gold, 0);

  // The room has no lessons yet: the player is moved on to where they would end, the character lessons.
  Server().WithPlayer([](local::Player& player) {
    player.State<local::UserState>().tutorialStatus = static_cast<int>(CharaRankUpItemUse);
  });
  Play([&](Player& player) {
    TakeLessonsWithShots(player, [&] { return StatusOnServer(player) == AllClear; }, shot);
    SettleAtHome(player);
    player.Shot("home_after_the_tutorial");
  });
  const Books atHome = ReadBooks(Server());
  EXPECT_EQ(atHome.status, static_cast<int>(AllClear));

  std::vector<Json> steps;
  for (const auto& call : Server().Calls("/api/tutorials")) steps.push_back(call.payload.at("new_status"));
  EXPECT_EQ(steps, (std::vector<Json>{5, 9, 9, 10, 29, 30, 35, 40, 50, 59, 60, 90, 999}))
      << "each step once, in order; the first story's end twice, before and after its rewards";
  // What was paid in the lessons is there once, and the lessons after them paid nothing of it again.
  EXPECT_EQ(atHome.lessonSongPlays, 1);
  EXPECT_EQ(atHome.lessonCardLevel, afterTheCards.lessonCardLevel);
  EXPECT_EQ(atHome.growthPoints, afterTheCards.growthPoints);
}

}  // namespace
}  // namespace tunora::journey
