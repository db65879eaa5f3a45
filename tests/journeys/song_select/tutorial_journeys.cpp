#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "proxies/user/user_proxy.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/root/root.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

int ServerTutorialStatus(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int status = 0;
    server.WithPlayer([&](local::Player& account) { status = account.State<local::UserState>().tutorialStatus; });
    return status;
  });
}

/// Waits for the pointer; then only the copy of the control on the overlay answers a finger.
void ExpectOnlyPointedAt(Player& player, const std::string& control, const std::vector<std::string>& others) {
  player.WaitFor("TutorialGuide/Cursor");
  player.WaitUntil("the copy of " + control, [&] { return Player::CanTap("TutorialGuide/" + control); });
  player.Settle();
  for (const std::string& other : others) EXPECT_FALSE(Player::CanTap(other)) << other << " beside " << control;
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

JOURNEY(tutorial, the_second_play_is_reached_by_the_controls_that_the_overlay_points_at) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(TutorialStatuses::CardObtaining));
  Play([](Player& player) {
    // A tutorial at its first card goes on in the song list, whatever the start.
    ReachScene(player, "MusicSelect");

    ExpectOnlyPointedAt(player, "ButtonDecide", {"Difficulties/Hard", "Arrows/Next", "RightSlide/Sort", "SongList"});
    player.ShotAsItIs("pointing_at_the_song");
    player.Tap("TutorialGuide/ButtonDecide");

    ReadTips(player, "order_tips");
    ExpectOnlyPointedAt(player, "Challenge", {"Boost", "CardSlot2", "Panel/Detail", "DeckArrows/RightArrow"});
    player.ShotAsItIs("pointing_at_the_start");
    player.Tap("TutorialGuide/Challenge");
    player.WaitForScene("MusicalScene");

    // The second play stops once, to say how it goes on.
    SongPlayer(player).PlayUntil("the tip of the second play", [] { return Player::Sees("TutorialGuide/Tip/Next"); });
    ReadTips(player, "second_play_tip");
    FinishSong(player);
    player.WaitForScene("Result");
    EXPECT_EQ(ServerTutorialStatus(player), static_cast<int>(TutorialStatuses::MusicClear2));

    // Three pages, each shown until its prompt, and no page of goals.
    std::set<std::string> pages;
    for (int round = 0; round < 300 && CurrentScene() == "Result"; ++round) {
      EXPECT_FALSE(Player::Sees("Result4Page"));
      for (const char* page : {"Result1Page", "Result2Page", "Result3Page"}) {
        if (Player::Sees(std::string(page) + "/TapNext") && pages.insert(page).second) player.ShotAsItIs(page);
      }
      if (Player::CanTap("Dialogs/Ok")) {
        player.Tap("Dialogs/Ok");
      } else if (Player::Sees("TapNext")) {
        player.TapAt({400, 30});
      }
      // At a player's pace: a tap also hurries a count, so its moment decides what it does.
      player.Wait(0.4);
    }
    EXPECT_EQ(pages.size(), 3u);
    player.WaitForScene("MusicSelect");
    EXPECT_EQ(ServerTutorialStatus(player), static_cast<int>(TutorialStatuses::ResultEnd));
    // Next the overlay leads to the story.
    player.WaitFor("TutorialGuide/Tip");
    player.Shot("after_the_result");
  });
}

}  // namespace
}  // namespace tunora::journey
