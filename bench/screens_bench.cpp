// Memory over the whole game: rounds through every screen a player meets in a day, each from the home screen and back,
// with what the process holds after each round and the most it ever held.

#include <malloc.h>

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "bench/rig/rounds_growth.h"
#include "engine/core/frame_loop.h"
#include "engine/graphics/rendering.h"
#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/characters.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/song_select.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/training.h"

namespace tunora::bench {
namespace {

using journey::Player;

/// After the first round, only some frames are drawn, so that twenty rounds take minutes; each screen stays long
/// enough for all it shows to be drawn, and so held by the driver.
constexpr int LATER_DRAWING = 30;
/// Frames drawn one after another once another scene is active: as many as a new scene draws before the pictures of
/// the one before let go of the graphics card. Drawn seldom, they would hold them for many seconds, and the screens
/// after them with them, as no player's game does.
constexpr int FRAMES_DRAWN_AFTER_A_CHANGE = 32;
/// What a ten-draw costs, given before each.
constexpr int TEN_DRAW_GEMS = 2500;
/// The sample's point event, which runs on the bench's date.
constexpr char EVENT[] = "event_point_01";
constexpr int MOST_BACKS = 40;

void SendTenDrawGems(local::LocalServer& server) {
  server.WithPlayer(
      [](local::Player& me) { local::SendPresent(me, {"ItemMaster", "PULSE_GEM", TEN_DRAW_GEMS}, "For a ten-draw"); });
}

bool IsChangingScene() {
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  return scenes->IsLoading() || scenes->Fade()->IsFading() || Root::Get().IsLoadingViewShowing();
}

/// Back, page by page, as a player goes home from wherever a feature has led.
void BackHome(Player& player) {
  for (int back = 0; back < MOST_BACKS && journey::CurrentScene() != "Home"; ++back) {
    if (!IsChangingScene()) player.PressBack();
    player.Wait(0.5);
  }
  journey::SettleAtHome(player);
}

void PlayFromTheSongList(Player& player) {
  journey::ReachSongList(player);
  journey::OpenOrderPage(player);
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  journey::FinishSong(player);
  journey::LeaveResults(player);
  // A play may meet a character of the encounter event, whose page comes in place of the song list.
  player.WaitForScene(journey::CurrentScene());
  if (journey::CurrentScene() == "Encounter") {
    player.Tap("Introduction/Tap");
    player.WaitUntilGone("Introduction/Tap");
  }
  BackHome(player);
}

void SeeCardsAndTraining(Player& player) {
  journey::OpenTraining(player, journey::LESSONS_CARD);
  BackHome(player);
}

void SeeCharacter(Player& player) {
  journey::OpenCharacterDetail(player, "Haru Aoki");
  // Long enough for the model to load, appear and speak.
  player.Wait(3);
  BackHome(player);
}

void DrawTen(Player& player, const ServerProcess& server) {
  // The gems come as a player's do, through the present box.
  server.Run(&SendTenDrawGems);
  journey::OpenPresentBox(player);
  player.Tap("Controls/All");
  player.WaitFor("ReceivedDialog/Ok");
  player.Wait(0.5);
  player.Tap("ReceivedDialog/Ok");
  player.WaitUntilGone("ReceivedDialog");
  BackHome(player);
  journey::OpenGacha(player);
  player.Tap("Courses/Course2");
  player.Tap("GachaDialog/Decide");
  journey::HurryThroughTheShow(player);
  journey::BackFromTheResult(player);
  BackHome(player);
}

void ReadStory(Player& player) {
  journey::OpenStoryMenu(player);
  player.Tap("Menu/main");
  player.Tap("StoryEditionNode#1");
  player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryList/MainStoryListIcon#2"); });
  player.Wait(1);
  player.Tap("MainStoryListIcon#2");
  const std::string episode = "MainStoryChapterList/MainStoryChapterListIcon#1/List";
  player.WaitUntil("the episodes", [&] { return Player::CanTap(episode); });
  player.Wait(1);
  player.Tap(episode);
  player.WaitForScene("VazararovScene");
  // Only the first reading pays, by a pop-up over the story's end.
  player.WaitUntil(
      "the end of the story",
      [&] {
        player.Wait(0.7);
        if (Player::CanTap("StoryRewardPopup/Close")) {
          player.Tap("StoryRewardPopup/Close");
        } else if (Player::CanTap("TapPanel")) {
          player.Tap("TapPanel");
        }
        return journey::CurrentScene() == "Story";
      },
      90);
  BackHome(player);
}

void SeeEvent(Player& player) {
  journey::OpenEventTop(player, EVENT);
  player.Wait(1);
  BackHome(player);
}

void SeeRoom(Player& player) {
  journey::EnterRoomFromHome(player);
  player.WaitUntil("the room's figures",
                   [] { return !journey::Room()->GetCampChibiCharaManager()->GetUnits().empty(); });
  player.Wait(2);
  BackHome(player);
}

void OpenFromMenu(Player& player, const std::string& entry, const std::string& scene) {
  player.Tap("MenuButton");
  player.Tap(entry);
  player.WaitForScene(scene);
  player.Wait(1);
  while (Player::Sees("Tip/Next")) {
    if (Player::CanTap("Tip/Next")) player.Tap("Tip/Next");
    player.Wait(1);
  }
}

void SeeFriends(Player& player) {
  OpenFromMenu(player, "Friend", "Friend");
  player.WaitForText("No friends yet.");
  BackHome(player);
}

void SeeProfile(Player& player) {
  OpenFromMenu(player, "MenuDialog/Profile", "EditProfile");
  player.WaitFor("EditProfilePage/Info/Name");
  player.Wait(1);
  BackHome(player);
}

/// From the home screen at rest through every feature and back, telling what each left and the most held so far.
void GoRound(Player& player, const ServerProcess& server) {
  const std::vector<std::pair<const char*, std::function<void()>>> features{
      {"play", [&] { PlayFromTheSongList(player); }},
      {"cards and training", [&] { SeeCardsAndTraining(player); }},
      {"characters", [&] { SeeCharacter(player); }},
      {"ten-draw", [&] { DrawTen(player, server); }},
      {"story", [&] { ReadStory(player); }},
      {"event", [&] { SeeEvent(player); }},
      {"room", [&] { SeeRoom(player); }},
      {"friends", [&] { SeeFriends(player); }},
      {"profile", [&] { SeeProfile(player); }},
  };
  for (const auto& [name, visit] : features) {
    visit();
    // What the allocator holds tells a leak, which it has in use, from room that it has been given back and keeps.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print(stderr,
               "  after the {}: {:.1f} MB, at most {:.1f} MB; of the heap {:.1f} MB in use, {:.1f} MB free, {:.1f} MB "
               "in mapped blocks\n",
               name, ResidentMegabytes(), PeakResidentMegabytes(), heap.uordblks / 1048576.0, heap.fordblks / 1048576.0,
               heap.hblkhd / 1048576.0);
  }
}

}  // namespace

Json MeasureAllScreens(const std::filesystem::path& folder, int rounds, int firstCounted, int roundsAtEachEnd) {
  GrowthOverRounds(std::vector<double>(rounds), firstCounted, roundsAtEachEnd);
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.keepsCalls = false;
  // A new player with only the name left to give: the boot ends the tutorial on the title, by the choice of a name.
  const ServerProcess server(options, [](local::LocalServer& local) {
    local.SetCondition(&local::Conditions::newPlayerTutorialStatus,
                       static_cast<int>(TutorialStatuses::CharaInstructionEnd));
  });
  GameRun game({.folder = folder, .port = server.Port(), .hasWindow = true});
  Player& player = game.Player();
  // The first round draws every frame, so that its peak is what a player's screen holds.
  GameRun::DrawEvery(1);
  journey::SettleAtHome(player);
  const double home = PeakResidentMegabytes();
  std::vector<double> afterRounds;
  const double start = WallSeconds();
  for (int round = 1; round <= rounds; ++round) {
    try {
      GoRound(player, server);
    } catch (const std::exception& error) {
      // A picture of the screen on which the way was lost.
      FrameLoop::RunPhase(FramePhase::Layout);
      Rendering::CaptureToPng(folder / fmt::format("lost_in_round_{}.png", round));
      throw std::runtime_error(fmt::format("Round {}, in {}: {}", round, journey::CurrentScene(), error.what()));
    }
    afterRounds.push_back(SettledMegabytes(player, round == 1 ? 1 : LATER_DRAWING));
    fmt::print(stderr, "round {}: {:.1f} MB, {:.1f} MB of them files, at most {:.1f} MB, after {:.0f} s\n", round,
               afterRounds.back(), ResidentFileMegabytes(), PeakResidentMegabytes(), WallSeconds() - start);
    if (round == 1) {
      PrintTextures("after the first round");
      GameRun::DrawEvery(LATER_DRAWING, FRAMES_DRAWN_AFTER_A_CHANGE);
    }
  }
  PrintTextures("after the last round");
  JsonObject figures = GrowthFigures(GrowthOverRounds(afterRounds, firstCounted, roundsAtEachEnd), afterRounds);
  figures["peak_to_home_mb"] = home;
  figures["peak_mb"] = PeakResidentMegabytes();
  return figures;
}

}  // namespace tunora::bench
