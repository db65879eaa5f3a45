#include "engine/format/date_time.h"
#include "engine/widgets/button.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/story/story_proxy.h"
#include "scenes/root/root.h"
#include "screens/story/scene/story_reward_popup.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/story/story_scene_gallery.h"

/// The story scene as the story menus open it: a caller puts a story into the story proxy and calls the scene, which
/// comes back to it. Until the menus lead there, a scene of the gallery is the caller.
namespace tunora::journey {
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

void OpenStory(Player& player, const std::string& code, bool isNew) {
  GalleryOf(player).Read(code, isNew);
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
    ReadStoryLines(player, BEFORE_THE_SONG);

    player.WaitFor("game_skip_dialog/Dialog/Play");
    player.Wait(0.5);
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Skip")) << "a new story's song is played";
    EXPECT_TRUE(Player::SeesText("The story goes on with a song!"));
    player.Shot("song_dialog_new");
    player.Tap("game_skip_dialog/Dialog/Play");
    player.WaitForScene("MusicalScene");
    FinishSong(player);

    player.WaitForScene("VazararovScene");
    ReadStoryLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/Close");
    player.Wait(0.8);
    // The key is one row; the song four, one for each difficulty.
    EXPECT_EQ(RewardRows(), 5);
    EXPECT_TRUE(Player::SeesText("Midnight Tiebreak"));
    EXPECT_TRUE(Player::SeesText("EXPERT"));
    EXPECT_TRUE(Player::Sees("StoryRewardPopup/MoveMusicSelect"));
    player.Shot("rewards_with_song");
    player.Tap("StoryRewardPopup/Close");
    GalleryOf(player);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), EVENING_MATCH);
  });
  EXPECT_EQ(CallsTo("/api/collections/story_game_start"), 1);
  EXPECT_EQ(CallsTo("/api/collections/story_game_end"), 1);
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 1);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 1);

  Play(IN_GALLERY, [&](Player& player) {
    OpenStory(player, EVENING_MATCH, false);
    ReadStoryLines(player, BEFORE_THE_SONG);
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
    ReadStoryLines(player, AFTER_THE_SONG);
    // A story read before gives nothing, so the scene goes straight back.
    GalleryOf(player);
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
    ReadStoryLines(player, BEFORE_THE_SONG);
    player.Tap("game_skip_dialog/Dialog/Skip");
    player.WaitUntil("the part after the song",
                     [] { return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::After; });
    ReadStoryLines(player, AFTER_THE_SONG);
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
    GalleryOf(player);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_FALSE(Player::Sees("game_skip_dialog"));
    player.Shot("back_after_the_error");
  });
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 0);
  EXPECT_EQ(CallsTo("/api/collections/remove_new_mark"), 0);
}

constexpr char PROLOGUE[] = "story_30_0150_0000";
constexpr char EPILOGUE[] = "story_30_0150_0999";
const std::vector<std::string> PROLOGUE_LINES{"A letter from the school", "Floodlights, a real crowd"};
const std::vector<std::string> EPILOGUE_LINES{"Everyone has gone home", "Next time we will win it"};

int HeldOnServer(local::LocalServer& server, const std::string& item) {
  int held = 0;
  server.WithPlayer([&](local::Player& player) { held = local::ItemCount(player, item); });
  return held;
}

TEST_F(story_scene, a_clear_whose_answer_is_lost_pays_once_and_a_refused_clear_leads_to_the_title) {
  Play(IN_GALLERY, [](Player& player) { GalleryOf(player); });
  const int gold = HeldOnServer(Server(), "GOLD");
  const int drinks = HeldOnServer(Server(), "AP_DRINK_S");
  Play(IN_GALLERY, [](Player& player) {
    // The answer is lost after the server has paid; the dialog's retry gets that same answer again.
    OpenStory(player, PROLOGUE, true);
    ReadStoryLines(player, {PROLOGUE_LINES.front()});
    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/collections/clear_story"); });
    ReadStoryLines(player, {PROLOGUE_LINES.back()});
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Shot("clear_lost");
    player.Tap("Yes");
    player.WaitFor("StoryRewardPopup/Close");
    player.Wait(0.8);
    EXPECT_TRUE(Player::SeesText("Gold"));
    player.Tap("StoryRewardPopup/Close");
    GalleryOf(player);

    // The prologue opened the epilogue; a body cut off on its way back is sent again, and pays once too.
    OpenStory(player, EPILOGUE, true);
    ReadStoryLines(player, {EPILOGUE_LINES.front()});
    player.OnServer([](local::LocalServer& server) { server.CutNext("/api/collections/clear_story"); });
    ReadStoryLines(player, {EPILOGUE_LINES.back()});
    player.WaitUntil("the cut answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Tap("Yes");
    player.WaitFor("StoryRewardPopup/Close");
    player.Tap("StoryRewardPopup/Close");
    GalleryOf(player);
  });
  EXPECT_EQ(HeldOnServer(Server(), "GOLD"), gold + 1000);
  EXPECT_EQ(HeldOnServer(Server(), "AP_DRINK_S"), drinks + 3);
  EXPECT_EQ(CallsTo("/api/collections/clear_story"), 4);

  Play(IN_GALLERY, [](Player& player) {
    // The epilogue is taken back on the server while the player reads it.
    OpenStory(player, EPILOGUE, false);
    ReadStoryLines(player, {EPILOGUE_LINES.front()});
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) {
        std::erase_if(local::Possessions(held, "StoryMaster"),
                      [](const auto& story) { return story.code == EPILOGUE; });
      });
    });
    ReadStoryLines(player, {EPILOGUE_LINES.back()});
    player.WaitForText("That story is still locked.");
    player.Wait(0.5);
    player.Shot("clear_refused");
    player.Tap("No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(HeldOnServer(Server(), "AP_DRINK_S"), drinks + 3) << "the refused clear paid nothing";
}

constexpr char EPISODE_1[] = "story_30_0150_0001";
constexpr char KEY_STORY[] = "story_30_0150_0002";

int KeysOnServer(local::LocalServer& server) { return HeldOnServer(server, "STORY_KEY"); }

TEST_F(story_scene, keys_unlock_a_story_once_its_episode_before_is_read_and_the_released_story_can_be_read) {
  Play(IN_GALLERY, [](Player& player) { GalleryOf(player); });
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "STORY_KEY", 3); });
  Play(IN_GALLERY, [](Player& player) {
    // The first episode is unread: the key story may not be released yet.
    GalleryOf(player).List({PROLOGUE}, {KEY_STORY}, {{"STORY_KEY", 3}});
    player.Tap("Stories/Row#2");
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("StoryUnLockPopUp/Held"), "×3");
    EXPECT_FALSE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Player::Sees("StoryUnLockPopUp/Condition"));
    player.Shot("unlock_needs_the_story_before");
    player.Tap("StoryUnLockPopUp/Close");
    player.WaitUntilGone("StoryUnLockPopUp/Release");
  });
  Server().WithPlayer([](local::Player& player) { local::MarkStoryRead(player, EPISODE_1); });
  Play(IN_GALLERY, [](Player& player) {
    StorySceneGallery& gallery = GalleryOf(player);
    gallery.List({EPISODE_1}, {KEY_STORY}, {{"STORY_KEY", 3}});
    player.Tap("Stories/Row#2");
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Wait(0.6);
    EXPECT_TRUE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    player.Shot("unlock_popup");
    player.Tap("StoryUnLockPopUp/Release");

    // The check: keys before and after. Cancel brings the pop-up back.
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/Diff/Before"), "3");
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/Diff/After"), "1");
    player.Shot("release_check");
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Wait(0.6);
    player.Tap("StoryUnLockPopUp/Release");

    // Refused by the server (the keys spent elsewhere meanwhile): the error dialog, and the check stays.
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Wait(0.6);
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) { local::PayItem(held, "STORY_KEY", 2); });
    });
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForText("You do not have enough keys.");
    player.Wait(0.5);
    player.Shot("release_refused");
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) { local::AddItem(held, "STORY_KEY", 2); });
      server.LoseNext("/api/stories/use_item");
    });
    player.Tap("Yes");
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Tap("Yes");

    player.WaitForText("Story Unlocked!");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/KeysLeft"), "Story Key left: 1");
    player.Shot("released");
    EXPECT_EQ(gallery.Keys().at("STORY_KEY"), 1);
    EXPECT_FALSE(Player::Sees("Stories/Row#2/LockCover")) << "the row is open, and new";
    EXPECT_TRUE(Player::Sees("Stories/Row#2/New"));
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForScene("VazararovScene");
    ReadStoryLines(player, {"One more thing before we go", "Same time next month"});
    player.WaitFor("StoryRewardPopup/Close");
    player.Tap("StoryRewardPopup/Close");
    GalleryOf(player);
  });
  EXPECT_EQ(KeysOnServer(Server()), 1) << "the keys were taken once";
  EXPECT_EQ(CallsTo("/api/stories/use_item"), 3);
}

TEST_F(story_scene, a_special_event_story_not_yet_readable_tells_its_date_in_the_row_and_the_pop_up) {
  // The tenth of December, while the festival runs; Haru's second part is read from the twentieth of January.
  Server().SetTime(DateTime::Local(2026, 12, 10, 12).UnixSeconds());
  Play(IN_GALLERY, [](Player& player) {
    StorySceneGallery& gallery = GalleryOf(player);
    gallery.List({"story_70_0201_0000", "story_70_0201_1101"}, {"story_70_0201_0999"}, {}, {"story_70_0201_2101"});
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("Stories/Row#1/Topic"), "Prologue");
    EXPECT_EQ(player.TextOf("Stories/Row#3/Topic"), "Epilogue");
    EXPECT_EQ(player.TextOf("Stories/Row#4/Date"), "Opens 2027/01/20");
    player.Shot("special_rows");

    player.Tap("Stories/Row#4");
    player.WaitFor("EventSpecialStoryUnlockPopUp/Dates/Period");
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("EventSpecialStoryUnlockPopUp/Dates/Period"), "Readable from 2027/01/20 00:00");
    EXPECT_TRUE(Player::Sees("EventSpecialStoryUnlockPopUp/Dates/Released"));
    EXPECT_FALSE(Player::Sees("EventSpecialStoryUnlockPopUp/ReleaseGroup"));
    player.Shot("special_unlock_popup");
    player.Tap("EventSpecialStoryUnlockPopUp/Close");
    player.WaitUntilGone("EventSpecialStoryUnlockPopUp/Dates");

    // The epilogue is locked and has no keys: its lock text alone, and no date left from the story before.
    player.Tap("Stories/Row#3");
    player.WaitFor("EventSpecialStoryUnlockPopUp/UnlockText");
    player.Wait(0.6);
    EXPECT_FALSE(Player::Sees("EventSpecialStoryUnlockPopUp/Dates"));
    player.Shot("special_unlock_epilogue");
  });
}

}  // namespace
}  // namespace tunora::journey
