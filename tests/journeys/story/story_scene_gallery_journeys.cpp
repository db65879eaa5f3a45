/*
 * Plays one story twice and checks both what the player sees and what the server was asked. The
 * first play opens it as new, with its song played and its rewards shown; the second opens it as
 * already read and skips the song. The server's calls add up over both plays, so the counts after
 * the second include those of the first, and the order of the two plays matters.
 */
#include "proxies/story/story_proxy.h"
#include "scenes/root/root.h"
#include "screens/story/scene/story_reward_popup.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/story/story_scene_gallery.h"

/// The story scene on its own, as the story menus open it: a scene of the gallery puts a story into the story proxy and
/// calls the scene, which comes back to it.
namespace tunora::journey {
namespace {

const PlayOptions IN_GALLERY{.firstScene = "StorySceneGallery"};
constexpr char EVENING_MATCH[] = "story_30_0150_0001";
const std::vector<std::string> BEFORE_THE_SONG{"So this is your court", "We came all this way", "Lights are on"};
const std::vector<std::string> AFTER_THE_SONG{"Not bad. Not bad at all", "Next time we play on our court"};

class story_scene : public Journey {
 protected:
  // Runs before the test's body, so the condition is set before the first Play starts.
  void SetUp() override { Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }

  int CallsTo(const std::string& path) { return static_cast<int>(Server().Calls(path).size()); }
};

void OpenStory(Player& player, const std::string& code, bool isNew) {
  GalleryOf(player).Read(code, isNew);
  player.WaitForScene("VazararovScene");
}

// Rows that are hidden, themselves or through a parent, are left out, so the number is that of the
// rewards on view.
int RewardRows() {
  int rows = 0;
  for (const auto& row : Sight::FindAll("StoryRewardPopup/Node")) rows += row->IsActiveInHierarchy() ? 1 : 0;
  return rows;
}

TEST_F(story_scene, a_new_story_plays_its_song_and_pays_once_and_read_again_it_may_skip_the_song) {
  Play(IN_GALLERY, [&](Player& player) {
    OpenStory(player, EVENING_MATCH, true);
    WaitForTheFirstTap(player);
    EXPECT_TRUE(Player::SeesText(BEFORE_THE_SONG.front()));
    player.ShotAsItIs("first_line");
    ReadStoryLines(player, BEFORE_THE_SONG);

    player.WaitFor("game_skip_dialog/Dialog/Play");
    // A check that something is absent means little while the dialog is still coming in, so it is
    // left to settle first.
    player.Settle();
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Skip")) << "a new story's song is played";
    EXPECT_TRUE(Player::SeesText("The story goes on with a song!"));
    player.ShotAsItIs("song_dialog_new");
    player.Tap("game_skip_dialog/Dialog/Play");
    player.WaitForScene("MusicalScene");
    FinishSong(player);

    player.WaitForScene("VazararovScene");
    ReadStoryLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/Close");
    // The key is one row; the song four, one for each difficulty.
    player.WaitUntil("five rewards", [] { return RewardRows() >= 5; });
    // The wait before this accepts five or more; settling and counting again makes a late sixth
    // row fail the test.
    player.Settle();
    EXPECT_EQ(RewardRows(), 5);
    EXPECT_TRUE(Player::SeesText("Midnight Tiebreak"));
    EXPECT_TRUE(Player::SeesText("EXPERT"));
    EXPECT_TRUE(Player::Sees("StoryRewardPopup/MoveMusicSelect"));
    player.ShotAsItIs("rewards_with_song");
    player.Tap("StoryRewardPopup/Close");
    GalleryOf(player);
    // The proxy outlives the story scene: back in the gallery it still names the story, now in its
    // End state.
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), EVENING_MATCH);
  });
  EXPECT_EQ(CallsTo("/api/collections/story_game_start"), 1);
  EXPECT_EQ(CallsTo("/api/collections/story_game_end"), 1);
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 1);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 1);

  Play(IN_GALLERY, [&](Player& player) {
    // The same code with isNew false, which is what the dialog's other buttons below depend on.
    OpenStory(player, EVENING_MATCH, false);
    ReadStoryLines(player, BEFORE_THE_SONG);
    player.WaitFor("game_skip_dialog/Dialog/Skip");
    player.WaitFor("game_skip_dialog/Dialog/PlayBeside");
    player.Settle();
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Play"));
    player.ShotAsItIs("song_dialog_read_again");
    player.Tap("game_skip_dialog/Dialog/Skip");
    // The scene comes again for the part after the song, with auto play off.
    player.WaitUntil("the part after the song", [] {
      // The scene's name alone would not do, since the part before the song runs in the same
      // scene; the After state tells the two apart.
      return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::After && CurrentScene() == "VazararovScene";
    });
    ReadStoryLines(player, AFTER_THE_SONG);
    // A story read before gives nothing, so the scene goes straight back.
    GalleryOf(player);
    EXPECT_FALSE(Player::Sees("StoryRewardPopup/Close"));
  });
  // One call for each reading, 1 + 1. The start of the song stays at 1 below, because skipping it
  // does not report a play.
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 2);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 1) << "a story read before has no mark to take off";
  EXPECT_EQ(CallsTo("/api/collections/story_game_start"), 1);
}

}  // namespace
}  // namespace tunora::journey
