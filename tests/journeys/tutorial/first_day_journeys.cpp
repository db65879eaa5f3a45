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

/// What the game saw on its way, which comes back from its process.
struct FirstDay {
  Books beforeTheRoom;
  std::vector<std::string> moments;
  RECORD_FIELDS(beforeTheRoom, moments)
};

JOURNEY(tutorial, a_new_player_takes_every_lesson_from_the_first_start) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(UserRegistration));
  const FirstDay day = Play([&](Player& player) {
    std::set<std::string> shot;
    FirstDay seen;
    TakeLessonsWithShots(player, [] { return CurrentScene() == "Camp"; }, shot);
    seen.beforeTheRoom = player.OnServer([](local::LocalServer& server) { return ReadBooks(server); });
    TakeLessonsWithShots(player, [&] { return StatusOnServer(player) == AllClear; }, shot);
    // The start after the name goes by the loading to the login bonus, which the home route taps through.
    TakeLessonsWithShots(player, [] { return CurrentScene() == "LoginBonus" || CurrentScene() == "Home"; }, shot);
    player.Wait(1);
    player.Shot("the_first_login_bonus");
    SettleAtHome(player);
    player.Shot("home_after_the_tutorial");
    seen.moments.assign(shot.begin(), shot.end());
    return seen;
  });
  const Books& beforeTheRoom = day.beforeTheRoom;
  EXPECT_EQ(beforeTheRoom.status, static_cast<int>(CardInstructionEnd));
  EXPECT_TRUE(beforeTheRoom.hasReadFirstStory);
  EXPECT_EQ(beforeTheRoom.lessonSongPlays, 1);
  EXPECT_GT(beforeTheRoom.lessonCardLevel, 1);
  EXPECT_EQ(beforeTheRoom.lessonChairs, 0);
  EXPECT_EQ(beforeTheRoom.lessonGifts, 1) << "the room's gift comes with the way into the room";
  for (const char* scene : {"Camp", "CharacterList", "CharacterDetail", "Title", "Loading"}) {
    EXPECT_TRUE(std::ranges::any_of(day.moments,
                                    [&](const std::string& moment) { return moment.find(scene) != std::string::npos; }))
        << "no picture of " << scene;
  }

  const Books atHome = ReadBooks(Server());
  EXPECT_EQ(atHome.status, static_cast<int>(AllClear));
  std::vector<Json> steps;
  for (const auto& call : Server().Calls("/api/tutorials")) steps.push_back(call.payload.at("new_status"));
  EXPECT_EQ(steps, (std::vector<Json>{5, 9, 9, 10, 29, 30, 35, 40, 50, 59, 60, 70, 79, 80, 90, 999}))
      << "each step once, in order; the first story's end twice, before and after its rewards";
  // What was paid in the lessons is there once, and the lessons after them paid nothing of it again.
  EXPECT_EQ(atHome.lessonSongPlays, 1);
  EXPECT_EQ(atHome.lessonCardLevel, beforeTheRoom.lessonCardLevel);
  EXPECT_EQ(atHome.growthPoints, beforeTheRoom.growthPoints);
  EXPECT_EQ(atHome.lessonChairs, 1) << "the chair bought once";
  EXPECT_EQ(atHome.gold, beforeTheRoom.gold - 500) << "and paid once";
  EXPECT_EQ(atHome.lessonGifts, 0) << "the gift given";
  EXPECT_EQ(atHome.lessonCharacterRank, beforeTheRoom.lessonCharacterRank + 1);
  EXPECT_EQ(std::ranges::count_if(Server().Calls("/api/rooms"), [](const auto& call) { return call.method == "PUT"; }),
            1)
      << "the lesson saves the room once";
}

}  // namespace
}  // namespace tunora::journey
