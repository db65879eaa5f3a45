/*
 * Follows what the song list hands over to the order page, the play, the results and the lessons,
 * and what comes back from them. The chosen song is held by MusicSelectProxy, and the helpers ask
 * it for the current choice, so they refer to whatever song is selected at that moment. Some
 * journeys prepare the server or spoil a stored pack before the step under test. Others use
 * several Plays in a row, where account, stored songs and date carry over from one to the next.
 */
#include <filesystem>
#include "engine/core/scene.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/user.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "server/load/load_proxy.h"
#include "server/vo/deck_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"
#include "tests/journeys/story/story_scene_gallery.h"

namespace tunora::journey {
namespace {

// The status is copied out through both lambdas, so the check uses the value held by the server
// and not the client's own idea of it.
int ServerTutorialStatus(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int status = 0;
    server.WithPlayer([&](local::Player& account) { status = account.State<local::UserState>().tutorialStatus; });
    return status;
  });
}

// Depends on the current choice: after another song is selected it names another pack.
std::string SongPack() { return Song::GetSongCpkName(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName()); }

/// A pack that opens, so that the loader has nothing against it, but lacks the song.
void StoreDamagedSong(Player& player) {
  bool isStored = false;
  Scene::FindComponent<SceneBase>()->Download({SongPack()}, [&] { isStored = true; });
  // The callback sets a local flag by reference, so this function must not return before the
  // download has finished. The copy below also needs the stored file in place.
  player.WaitUntil("the song is stored", [&] { return isStored; });
  const std::filesystem::path downloads = Root::Get().Proxy().DownloadsPath();
  const std::string intro = Song::GetIntroCpkName(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName());
  // The song's intro pack takes the place of the song's own. Without overwrite_existing the copy
  // would fail, as the target has just been downloaded.
  copy_file(downloads / intro, downloads / SongPack(), std::filesystem::copy_options::overwrite_existing);
}

JOURNEY(song_list, the_choice_survives_the_order_page_and_the_play_and_gains_its_best_score) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Tap("Arrows/Next");
    player.Tap("Difficulties/Hard");
    // Read after both song and difficulty were changed, so that a choice which fell back to the
    // defaults would be noticed.
    const std::string code = Proxy<MusicSelectProxy>().PullSelectedMusic()->MusicMaster()->Code();
    const std::string level = player.TextOf("InfoGroup/Level");
    OpenOrderPage(player);
    player.PressBack();
    player.WaitFor("InfoGroup/Frame");
    // The level shown belongs to the chosen difficulty, so it tells whether Hard has outlived the
    // order page.
    EXPECT_EQ(player.TextOf("InfoGroup/Level"), level);
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().MusicMasterCode(), code);

    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    player.Shot("played");
    // Pulled anew after the play, since the best score is to be seen in the data that the list now
    // shows.
    const auto played = Proxy<MusicSelectProxy>().PullSelectedMusic();
    EXPECT_EQ(played->MusicMaster()->Code(), code);
    EXPECT_GT(played->BestScore(), 0);
    player.Tap("Frame/Reward");
    player.WaitFor("RewardDialog/Combo/Step4/Reached");
    EXPECT_TRUE(player.Sees("RewardDialog/Clear/Step1/Reached"));
    // A mark that is absent proves something only once the dialog has finished moving, hence the
    // pause before Step2 is checked.
    player.Settle();
    EXPECT_FALSE(player.Sees("RewardDialog/Clear/Step2/Reached"));
    player.ShotAsItIs("rewards_reached");
  });
}

JOURNEY(song_list, the_opponent_is_another_member_of_the_group_than_the_leader) {
  // The first song names Haru as its opponent: let Haru's card, the second, lead the first deck.
  Play([](Player& player) { ReachSongList(player); });
  // The first Play brings the account into being on the server. The swap is made between the runs,
  // so the second one loads the changed deck.
  Server().WithPlayer([](local::Player& account) {
    const auto deck = local::OwnedDeck(account, 1);
    std::swap(deck->card_id1, deck->card_id2);
  });
  Play([](Player& player) {
    ReachSongList(player);
    const auto music = Proxy<MusicSelectProxy>().PullSelectedMusic();
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    const std::string leader =
        Proxy<MusicalProxy>().GetDeck(Proxy<UserProxy>().LoginInfo())->LeaderCard()->CharacterMaster()->Code();
    // The first song of a new player names the leader's own character as its opponent.
    ASSERT_EQ(music->EnemyCharacterMaster()->Code(), leader);
    const auto opponent = Proxy<MusicalProxy>().Enemy();
    EXPECT_NE(opponent->CharacterMaster()->Code(), leader);
    const auto& group =
        music->MusicMaster()->MusicProfileMaster()->CharacterGroupMaster()->CharacterGroupMemberMasters();
    // The replacement may not be just anyone; it has to belong to the character group of the
    // song's profile.
    EXPECT_TRUE(std::ranges::any_of(group, [&](const auto& member) { return member->Code() == opponent->Code(); }));
  });
}

JOURNEY(song_list, a_damaged_song_is_fetched_again_and_a_refusal_leaves_the_button_working) {
  Play([](Player& player) {
    ReachSongList(player);
    // Announced ahead of the start that will raise it, as the damaged pack is reported as an error
    // by design of this journey.
    player.ExpectError("CantPlaySong");
    StoreDamagedSong(player);
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForText("Download it again?");
    player.Shot("damaged");
    player.PressBack();
    player.WaitUntilGone("SystemDialog");
    // Even after a refusal the damaged pack is no longer taken as stored, so it can be downloaded
    // again later.
    EXPECT_TRUE(Proxy<LoadProxy>().NeedsToDownload(SongPack()));

    // The pack is downloaded and damaged a second time. The order page has not been left since the
    // refusal, so this tap on Challenge shows that the button still responds.
    StoreDamagedSong(player);
    player.Tap("Challenge");
    player.TapText("Yes");
    player.WaitForScene("MusicalScene");
  });
}

JOURNEY(song_list, a_fetched_song_is_kept_for_thirty_days_from_its_download) {
  // In seconds: 30 days of 86,400 seconds each.
  constexpr int64_t THIRTY_DAYS = 2'592'000;
  // The date is kept per song, under the song's name with _expire_date added to it.
  const auto expiryOf = [](const std::string& songName) {
    return Proxy<MusicSelectProxy>().GetWritableMaster(songName + "_expire_date");
  };
  const auto startPlay = [](Player& player) {
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
  };

  const auto fetched = Play([&](Player& player) {
    ReachSongList(player);
    const std::string played = Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName();
    EXPECT_EQ(expiryOf(played), "");
    // The first download brought every song; this one comes again at the start of the play.
    Proxy<LoadProxy>().DeleteAsset(SongPack());
    EXPECT_TRUE(Proxy<LoadProxy>().NeedsToDownload(SongPack()));
    // The download happens at some moment between this reading and the one after the play has
    // started, so the date is checked against both. With readings of 1,000 and 1,060 it must lie
    // from 2,593,000 to 2,593,060.
    const int64_t before = Root::Get().Proxy().ServerTime();
    startPlay(player);
    // Throws if no number was stored, so a missing date ends the run here.
    const int64_t date = std::stoll(expiryOf(played));
    EXPECT_GE(date, before + THIRTY_DAYS);
    EXPECT_LE(date, Root::Get().Proxy().ServerTime() + THIRTY_DAYS);
    return std::vector<std::string>{played, std::to_string(date)};
  });
  const std::string& songName = fetched.at(0);
  const std::string& expiry = fetched.at(1);

  // Each run leaves in the middle of its play, which home offers to take up again.
  const auto reachSongList = [](Player& player) {
    ReachHome(player);
    player.WaitForText("Interrupted Song");
    player.TapText("No");
    player.WaitForText("Give the song up?");
    player.TapText("Yes");
    ReachSongList(player);
  };

  // A day short of the date, the song is still there, and playing it again does not put the date off.
  AdvanceDate(THIRTY_DAYS - 86'400);
  Play([&](Player& player) {
    reachSongList(player);
    EXPECT_FALSE(Proxy<LoadProxy>().NeedsToDownload(Song::GetSongCpkName(songName)));
    // Were another song selected, the play below would say nothing about this song's date.
    ASSERT_EQ(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName(), songName);
    startPlay(player);
    // Compared as text with the date from the first run, so a change by a single second would
    // show.
    EXPECT_EQ(expiryOf(songName), expiry);
  });

  // Together with the first step this makes 31 days, one past the limit, so the pack must be gone
  // along with its date.
  AdvanceDate(2 * 86'400);
  Play([&](Player& player) {
    reachSongList(player);
    EXPECT_TRUE(Proxy<LoadProxy>().NeedsToDownload(Song::GetSongCpkName(songName)));
    EXPECT_EQ(expiryOf(songName), "");
  });
}

JOURNEY(song_list, after_the_first_results_the_lesson_leads_through_the_menu_to_the_stories) {
  // Set before Play, so that the new player begins at this stage of the lessons. The run then
  // starts directly in MusicSelect instead of Home.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 30);
  Play({.firstScene = "MusicSelect"}, [](Player& player) {
    player.WaitForScene("MusicSelect");
    // The number of tips is left open: the loop taps Next whenever it can and ends when the guide
    // offers the menu button. A round without a tappable Next just lets the screen settle.
    while (!Player::CanTap("TutorialGuide/MenuButton")) {
      if (Player::CanTap("Tip/Next")) player.Tap("Tip/Next");
      player.Settle();
    }
    // While the guide points at the menu, the list's own button must not respond, nor may Home in
    // the menu further down.
    EXPECT_FALSE(Player::CanTap("ButtonDecide"));
    player.ShotAsItIs("story_lesson");
    player.Tap("TutorialGuide/MenuButton");
    player.WaitFor("TutorialGuide/Story");
    player.Shot("story_lesson_menu");
    EXPECT_FALSE(Player::CanTap("MenuDialog/Home"));
    player.Tap("TutorialGuide/Story");
    player.WaitForScene("Story");

    // The second story: the lesson points at the main story, its first chapter and the episode to read.
    for (const char* control : {"main", "MainStoryListIcon", "List"}) {
      player.WaitFor("TutorialGuide/Cursor");
      // The guide shows a copy of the control under its own name. Seeing the cursor is not enough;
      // the copy has to accept a tap before it is used.
      player.WaitUntil(std::string("the copy of ") + control,
                       [&] { return Player::CanTap(std::string("TutorialGuide/") + control); });
      player.Shot(std::string("story_lesson_") + control);
      player.Tap(std::string("TutorialGuide/") + control);
    }
    player.WaitForScene("VazararovScene");
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), "story_20_0001_0002");
    ReadStoryLines(player, {"Nobody has booked the court", "Two players is not a club", "Then we find four more"});
    player.WaitFor("StoryRewardPopup/Close");
    player.WaitForText("Reading stories brings rewards");
    player.Settle();
    // Read while the reward popup is still open, so the status must reach the server without
    // waiting for Close.
    EXPECT_EQ(ServerTutorialStatus(player), static_cast<int>(TutorialStatuses::StoryEnd2));
    player.ShotAsItIs("story_lesson_growth_points");
    player.Tap("StoryRewardPopup/Close");

    // Back in the menu, the lesson goes on to the cards' growth points.
    player.WaitForScene("Story");
    player.WaitFor("TutorialGuide/Tip/Next");
    player.Shot("story_lesson_growth_tips");
    // Ends when the tip disappears, or after ten rounds at the latest, so a tip that stays cannot
    // hold the journey here.
    for (int page = 0; page < 10 && Player::Sees("TutorialGuide/Tip"); ++page) {
      if (Player::CanTap("TutorialGuide/Tip/Next")) player.Tap("TutorialGuide/Tip/Next");
      player.Settle();
    }
    for (const char* control : {"MenuButton", "Card"}) {
      player.WaitFor("TutorialGuide/Cursor");
      player.WaitUntil(std::string("the copy of ") + control,
                       [&] { return Player::CanTap(std::string("TutorialGuide/") + control); });
      player.Settle();
      player.Tap(std::string("TutorialGuide/") + control);
    }
    // The wait is for leaving Story, whichever scene follows. The server's status is read after
    // that.
    player.WaitUntil("the story menu is left", [] { return CurrentScene() != "Story"; });
    EXPECT_EQ(ServerTutorialStatus(player), static_cast<int>(TutorialStatuses::TrainingPointObtaining));
  });
  // Checked after the run: the mark is to be removed with a single call, although the journey
  // passes through Story twice.
  EXPECT_EQ(Server().Calls("/api/collections/remove_new_mark").size(), 1u) << "the second story was new";
}

JOURNEY(song_list, the_first_lesson_lets_only_the_next_control_through) {
  // An earlier stage than in the journey above, so the guide begins with choosing the song.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 10);
  Play({.firstScene = "MusicSelect"}, [](Player& player) {
    player.WaitForScene("MusicSelect");
    // The guide points at the song's button once it has paused twice.
    player.WaitFor("TutorialGuide/CursorBase/Cursor");
    player.Shot("lesson");
    // The difficulty buttons lie outside this step, so the guide has to block them while the
    // song's button stays usable.
    EXPECT_FALSE(Player::CanTap("Difficulties/Hard"));
    player.Tap("ButtonDecide");
    player.WaitFor("Challenge");
    player.Shot("lesson_tips");
    // At most five tips are paged through, and the loop stops early once Next can no longer be
    // tapped.
    for (int page = 0; page < 5 && Player::CanTap("TutorialGuide/Next"); ++page) {
      player.Tap("TutorialGuide/Next");
      player.Settle();
    }
    // This tap goes to the guide's copy of the button, whereas ButtonDecide above was tapped
    // directly.
    player.Tap("TutorialGuide/Challenge");
    player.WaitForScene("MusicalScene");
  });
}

}  // namespace
}  // namespace tunora::journey
