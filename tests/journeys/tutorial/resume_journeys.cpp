#include <random>

#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game killed at each step of the tutorial, as by the system or a flat battery, just after the server has taken
/// the step: each restart takes the lessons up in the step's own scene and goes on, and nothing is paid twice.
namespace tunora::journey {
namespace {

using enum TutorialStatuses;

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
    Stop{RoomObjectPut, "Camp"},
    Stop{CharaGiftPresent, "Camp"},
    Stop{CharaRankUpItemUse, "CharacterList"},
    // The title knows only what the device has kept: when the name's answer never reached it, it asks for the name
    // again, which the server takes again.
    Stop{CharaInstructionEnd, "Title"},
    Stop{AllClear, "Home"},
};
/// The last stop's scene is not asked for: see the end of the journey.
/// Scenes that every start passes through before the lessons.
constexpr std::array STARTING_SCENES{"", "Start", "GameBoot", "Title", "Loading"};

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
  Play({.device = "straight"}, [](Player& player) {
    TakeLessonsUntil(player, "the room", [] { return CurrentScene() == "Camp"; });
    TakeLessonsUntil(player, "the end", [&] { return StatusOnServer(player) == AllClear; });
    SettleAtHome(player);
  });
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
    if (killedAt) fmt::print("resumed after {} in {}\n", EnumName(killedAt->status), resumed);
    fmt::print("killed {} frames and {} us after the server had {}\n", frames, microseconds, EnumName(stop.status));
    killedAt = stop;
  };
  for (const Stop& stop : STOPS) killAt(stop);
  // Past the tutorial a start may show the day's login bonus first, or go straight home.
  Play({.device = "killed"}, [](Player& player) { SettleAtHome(player); });
  EXPECT_EQ(ToJson(ReadBooks(Server())), ToJson(straight));
  EXPECT_EQ(ReadBooks(Server()).status, static_cast<int>(AllClear));
}

}  // namespace
}  // namespace tunora::journey
