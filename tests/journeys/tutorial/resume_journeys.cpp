#include <random>

#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game killed at each step of the tutorial, as by the system or a flat battery, just after the server has taken
/// the step: each restart takes the lessons up in the step's own scene and goes on, and nothing is paid twice.
namespace tunora::journey {
namespace {

using enum TutorialStatuses;

constexpr char FIRST_STORY[] = "story_20_0000_0001";
constexpr char LESSON_SONG[] = "music_30_0101_0000_1";
/// After the frame in which the server had the step: long enough for its answer to be on the way, or half applied.
constexpr int MAX_KILL_FRAMES = 4;
constexpr int MAX_KILL_MICROSECONDS = 3000;

struct Stop {
  TutorialStatuses status;
  /// Where the lessons go on after a restart.
  const char* scene;
};
/// In the order in which the lessons reach them.
constexpr std::array STOPS{
    Stop{UserRegistration, "VazararovScene"},
    Stop{MusicClear1, "VazararovScene"},
    Stop{StoryEnd1, "VazararovScene"},
    Stop{CardObtaining, "MusicSelect"},
    Stop{MusicClear2, "MusicSelect"},
    Stop{ResultEnd, "MusicSelect"},
    Stop{StoryEnd2, "MusicSelect"},
    Stop{TrainingPointObtaining, "CardList"},
    Stop{CardLevelUp, "Training"},
    Stop{Training, "Training"},
    Stop{CardInstructionEnd, "Camp"},
};
/// Scenes that every start passes through before the lessons.
constexpr std::array STARTING_SCENES{"", "Start", "GameBoot", "Title", "Loading"};

struct Books {
  int gold = 0;
  int growthPoints = 0;
  int lessonCardLevel = 0;
  int lessonSongPlays = 0;
  bool hasReadFirstStory = false;
  int status = 0;
  RECORD_FIELDS(gold, growthPoints, lessonCardLevel, lessonSongPlays, hasReadFirstStory, status)
};

/// Of the player who made the last call.
Books ReadBooks(local::LocalServer& server) {
  Books books;
  server.WithPlayer([&](local::Player& player) {
    const local::UserState& user = player.State<local::UserState>();
    books = {.gold = user.gold,
             .growthPoints = user.growthPoints,
             .lessonCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level,
             .lessonSongPlays = local::RecordOf(player, LESSON_SONG).playCount,
             .hasReadFirstStory = local::HasReadStory(player, FIRST_STORY),
             .status = user.tutorialStatus};
  });
  return books;
}

/// The first scene that a start reaches after the title and the loading, or the title when it asks for the name.
std::string ResumedScene(Player& player) {
  TakeLessonsUntil(player, "the lessons' scene", [] {
    return std::ranges::count(STARTING_SCENES, CurrentScene()) == 0 || Player::Sees("UserNameRegister/NameField");
  });
  return CurrentScene();
}

/// Takes the lessons until the server has the step, and kills the game a moment later, which gives back the result.
[[noreturn]] void KillAt(Player& player, TutorialStatuses status, int frames, int microseconds,
                         const std::string& result) {
  const auto hasStep = [&] {
    return status == UserRegistration ? CurrentScene() == "VazararovScene" : StatusOnServer(player) >= status;
  };
  TakeLessonsUntil(player, "the step " + EnumName(status), hasStep);
  player.KillAfter(frames, microseconds, ToJson(result));
  for (;;) TakeNextLesson(player);
}

JOURNEY(tutorial_resume, a_kill_after_each_step_resumes_in_its_scene_and_pays_nothing_twice) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(UserRegistration));
  // Uninterrupted, for the books that every step pays once.
  Play({.device = "straight"},
       [](Player& player) { TakeLessonsUntil(player, "the room", [] { return CurrentScene() == "Camp"; }); });
  const Books straight = ReadBooks(Server());

  std::mt19937 random(static_cast<uint32_t>(FromEnvironment("TUNORA_KILL_SEED", 1)));
  std::optional<Stop> killedAt;
  const auto killAt = [&](const Stop& stop) {
    const int frames = std::uniform_int_distribution(1, MAX_KILL_FRAMES)(random);
    const int microseconds = std::uniform_int_distribution(0, MAX_KILL_MICROSECONDS)(random);
    SCOPED_TRACE(fmt::format("killed at {}, {} frames and {} us on", EnumName(stop.status), frames, microseconds));
    const auto resumed = Play({.device = "killed"}, [&](Player& player) -> std::string {
      KillAt(player, stop.status, frames, microseconds, killedAt ? ResumedScene(player) : "");
    });
    if (killedAt) EXPECT_EQ(resumed, killedAt->scene) << "after " << EnumName(killedAt->status);
    killedAt = stop;
  };
  for (const Stop& stop : STOPS) killAt(stop);
  const std::string inTheRoom = Play({.device = "killed"}, [](Player& player) { return ResumedScene(player); });
  EXPECT_EQ(inTheRoom, killedAt->scene);
  EXPECT_EQ(ToJson(ReadBooks(Server())), ToJson(straight));

  // The room has no lessons yet: the player is moved on to where they end, and taken to the home screen from there.
  Server().WithPlayer([](local::Player& player) {
    player.State<local::UserState>().tutorialStatus = static_cast<int>(CharaRankUpItemUse);
  });
  killedAt = Stop{CharaRankUpItemUse, "CharacterList"};
  killAt({CharaInstructionEnd, "Title"});
  killAt({AllClear, "Home"});
  const std::string atTheEnd = Play({.device = "killed"}, [](Player& player) {
    const std::string scene = ResumedScene(player);
    SettleAtHome(player);
    return scene;
  });
  EXPECT_EQ(atTheEnd, killedAt->scene);
  EXPECT_EQ(ReadBooks(Server()).status, static_cast<int>(AllClear));
}

}  // namespace
}  // namespace tunora::journey
