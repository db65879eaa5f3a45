#include "proxies/music/music_select_proxy.h"
#include "proxies/story/story_proxy.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/scene/story_reward_popup.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"

/// The story scene as the story menus open it: a caller puts a story into the story proxy and calls the scene, which
/// comes back to it. Until the menus lead there, a scene of the gallery is the caller.
namespace tunora::journey {

class StorySceneGallery : public UISceneBase {
  COMPONENT(StorySceneGallery, UISceneBase);

 public:
  void Read(const std::string& storyMasterCode, bool isNew) {
    GetProxy<StoryProxy>().SetStoryMasterCode(storyMasterCode, isNew);
    CallScene(SceneName::VazararovScene, true);
  }

 protected:
  void SceneIn() override {
    Super::SceneIn();
    ShowBg();
  }
};

DESCRIBE(StorySceneGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "StorySceneGallery"};
constexpr char EVENING_MATCH[] = "story_30_0150_0001";
constexpr char PACK[] = "in_game/story/story/story_30_0150_0001.orvex3d";
constexpr char FOLDER[] = "in_game/story/story/story_30_0150_0001/story_30_0150_0001";
const std::vector<std::string> BEFORE_THE_SONG{"So this is your court", "We came all this way", "Lights are on"};
const std::vector<std::string> AFTER_THE_SONG{"Not bad. Not bad at all", "Next time we play on our court"};

class story_scene : public Journey {
 protected:
  void SetUp() override { Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }

  int CallsTo(const std::string& path) { return static_cast<int>(Server().Calls(path).size()); }
};

StorySceneGallery& Gallery(Player& player) {
  player.WaitForScene("StorySceneGallery");
  return *player.WaitFor("StorySceneGallery")->GetComponent<StorySceneGallery>();
}

/// Taps through the lines of a script, each once it has been typed out (a tap before only completes the line).
void ReadLines(Player& player, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    player.WaitForText(line);
    for (int tap = 0; tap < 4 && Player::SeesText(line); ++tap) {
      player.Wait(0.6);
      if (!Player::CanTap("TapPanel")) break;
      player.Tap("TapPanel");
    }
  }
}

void OpenStory(Player& player, const std::string& code, bool isNew) {
  Gallery(player).Read(code, isNew);
  player.WaitForScene("VazararovScene");
}

int RewardRows() {
  int rows = 0;
  for (const auto& row : Sight::FindAll("StoryRewardPopup/Node")) rows += row->IsActiveInHierarchy() ? 1 : 0;
  return rows;
}

TEST_F(story_scene, a_new_story_plays_its_song_and_pays_once_and_read_again_it_may_skip_the_song) {
  Play(IN_GALLERY, [&](Player& player) {
    OpenStory(player, EVENING_MATCH, true);
    player.Wait(0.5);
    player.Shot("first_line");
    ReadLines(player, BEFORE_THE_SONG);

    player.WaitFor("game_skip_dialog/Dialog/Play");
    player.Wait(0.5);
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Skip")) << "a new story's song is played";
    EXPECT_TRUE(Player::SeesText("The story goes on with a song!"));
    player.Shot("song_dialog_new");
    player.Tap("game_skip_dialog/Dialog/Play");
    player.WaitForScene("MusicalScene");
    FinishSong(player);

    player.WaitForScene("VazararovScene");
    ReadLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/Close");
    player.Wait(0.8);
    // The key is one row; the song four, one for each difficulty.
    EXPECT_EQ(RewardRows(), 5);
    EXPECT_TRUE(Player::SeesText("Midnight Tiebreak"));
    EXPECT_TRUE(Player::SeesText("EXPERT"));
    EXPECT_TRUE(Player::Sees("StoryRewardPopup/MoveMusicSelect"));
    player.Shot("rewards_with_song");
    player.Tap("StoryRewardPopup/Close");
    Gallery(player);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), EVENING_MATCH);
  });
  EXPECT_EQ(CallsTo("/api/collections/story_game_start"), 1);
  EXPECT_EQ(CallsTo("/api/collections/story_game_end"), 1);
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 1);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 1);

  Play(IN_GALLERY, [&](Player& player) {
    OpenStory(player, EVENING_MATCH, false);
    ReadLines(player, BEFORE_THE_SONG);
    player.WaitFor("game_skip_dialog/Dialog/Skip");
    player.Wait(0.5);
    EXPECT_TRUE(Player::Sees("game_skip_dialog/Dialog/PlayBeside"));
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Play"));
    player.Shot("song_dialog_read_before");
    player.Tap("game_skip_dialog/Dialog/Skip");
    // The scene comes again for the part after the song, with auto play off.
    player.WaitUntil("the part after the song", [] {
      return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::After && CurrentScene() == "VazararovScene";
    });
    ReadLines(player, AFTER_THE_SONG);
    // A story read before gives nothing, so the scene goes straight back.
    Gallery(player);
    EXPECT_FALSE(Player::Sees("StoryRewardPopup/Close"));
  });
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 2);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 1) << "a story read before has no mark to take off";
  EXPECT_EQ(CallsTo("/api/collections/story_game_start"), 1);
}

TEST_F(story_scene, the_song_among_the_rewards_leads_to_the_song_list_with_that_song_chosen) {
  Server().Serve("/api/collections/clear_story",
                 R"({"rewards": [{"gain_category": "MusicProfileMaster",
                                  "gain_master_code": "music_profile_30_0102_0001", "gain_quantity": 1}]})");
  Play(IN_GALLERY, [&](Player& player) {
    OpenStory(player, EVENING_MATCH, false);
    ReadLines(player, BEFORE_THE_SONG);
    player.Tap("game_skip_dialog/Dialog/Skip");
    player.WaitUntil("the part after the song",
                     [] { return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::After; });
    ReadLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/MoveMusicSelect");
    player.Wait(0.8);
    EXPECT_EQ(RewardRows(), 4);
    player.Shot("song_only");
    player.Tap("StoryRewardPopup/MoveMusicSelect");
    player.WaitForScene("MusicSelect");
    player.WaitUntil("the song list", [] { return Proxy<MusicSelectProxy>().PullSelectedMusic() != nullptr; });
    EXPECT_EQ(Proxy<MusicSelectProxy>().PullSelectedMusic()->ProfileMasterCode(), "music_profile_30_0102_0001");
    player.Wait(1);
    player.Shot("song_list_with_the_song");
  });
}

TEST_F(story_scene, a_script_that_stops_on_an_error_goes_back_to_its_caller_with_nothing_sent) {
  ServeDamaged(Server(), PACK,
               {{std::string(FOLDER) + ".txt",
                 "label: start\ntext name=Msg\ntextSet target=Msg, text=\"Where was I going?\"\ngoto nowhere\n"}});
  Play(IN_GALLERY, [&](Player& player) {
    player.ExpectError("LABEL not found");
    OpenStory(player, EVENING_MATCH, true);
    Gallery(player);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_FALSE(Player::Sees("game_skip_dialog"));
    player.Shot("back_after_the_error");
  });
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 0);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 0);
}

}  // namespace
}  // namespace tunora::journey
