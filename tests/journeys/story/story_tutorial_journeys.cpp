#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "records/user/user_dto.h"
#include "rhythm/play/musical.h"
#include "rhythm/state/musical_game_data.h"
#include "screens/result/common/result_page.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/title.h"
#include "tests/journeys/story/story_scene_gallery.h"

/// A new player's first story: from the title into the story, its song as the first lesson, the part after it, and the
/// story's rewards, after which the lesson goes on in the story menu and leads to the song list.
namespace tunora::journey {
namespace {

const std::vector<std::string> FIRST_PART{"the new member", "Morning drills start", "Just follow the beat"};
const std::vector<std::string> AFTER_THE_SONG{"You were great out there", "Come by the clubroom later"};

/// The lesson of the first song: its tips, one part tried again, and the rest played through.
void PlayTheLesson(Player& player) {
  const auto readTips = [&player] {
    player.PointOf("Tip/Next");
    while (Musical::SI()->IsPause()) {
      Player::CanTap("Tip/Next") ? player.TapAt(Sight::CenterOf(*player.WaitFor("Tip/Next"))) : player.Step();
    }
  };
  const auto playSegment = [&player] {
    SongPlayer(player).PlayUntil("a tip", [] { return Musical::SI()->IsPause(); });
  };
  readTips();
  player.WaitForText("try that part again");
  player.TapText("Yes");
  for (int segment = 0; segment < 3; ++segment) {
    readTips();
    playSegment();
  }
  readTips();
  FinishSong(player);
}

JOURNEY(story_tutorial, a_new_player_reads_the_first_story_around_the_first_song_and_is_rewarded) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 0);
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    player.Tap("Agreement/Agree");
    player.WaitForScene("VazararovScene");
    player.Shot("first_story");
    ReadStoryLines(player, FIRST_PART);

    player.WaitFor("game_skip_dialog/Dialog/Play");
    player.Settle();
    EXPECT_EQ(player.TextOf("game_skip_dialog/Description"), "") << "the lesson's song needs no description";
    player.ShotAsItIs("lesson_song_dialog");
    player.Tap("game_skip_dialog/Dialog/Play");
    player.WaitForScene("MusicalScene");
    PlayTheLesson(player);

    player.WaitForScene("VazararovScene");
    ReadStoryLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/Close");
    player.WaitForText("Reading stories brings rewards");
    player.Settle();
    EXPECT_FALSE(Player::Sees("StoryRewardPopup/MoveMusicSelect")) << "the lesson goes on in the menu, not the songs";
    player.ShotAsItIs("first_rewards");
    player.Tap("StoryRewardPopup/Close");
    player.WaitForScene("Story");
    // The menu opens on the chapter of the story just read.
    player.WaitUntil("the prologue's episodes", [] { return Player::SeesText("The First Morning"); });
    player.Shot("menu_after_the_first_story");
    // What the story gave is held at once: the header's gems, and the gold that the shops read.
    EXPECT_EQ(player.TextOf("HeaderGroup/Status/Gems/Label"), GroupedNumber(GemsOf(player)));
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->Gold(), ServerGold(player));

    // The lesson goes on: its tips, then the global menu's button and its song list.
    player.WaitFor("TutorialGuide/Tip/Next");
    player.Settle();
    for (int page = 0; page < 10 && Player::Sees("TutorialGuide/Tip"); ++page) {
      if (Player::CanTap("TutorialGuide/Tip/Next")) player.Tap("TutorialGuide/Tip/Next");
      player.Settle();
    }
    for (const char* control : {"MenuButton", "Game"}) {
      player.WaitFor("TutorialGuide/Cursor");
      player.WaitUntil(std::string("the copy of ") + control,
                       [&] { return Player::CanTap(std::string("TutorialGuide/") + control); });
      player.Shot(std::string("first_sequence_") + control);
      player.Tap(std::string("TutorialGuide/") + control);
    }
    player.WaitForScene("MusicSelect");
  });
  Server().WithPlayer([](local::Player& player) {
    EXPECT_EQ(player.State<local::UserState>().tutorialStatus, static_cast<int>(TutorialStatuses::CardObtaining));
    EXPECT_TRUE(local::HasReadStory(player, "story_20_0000_0001"));
  });
  EXPECT_TRUE(Server().Calls("/api/collections/clear_story").empty()) << "the tutorial reports its own end";
}

}  // namespace
}  // namespace tunora::journey
