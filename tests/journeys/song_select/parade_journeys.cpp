/*
 * Plays through the parade, a short row of songs with missions, in runs of the client against a
 * local server, checking both the screen and the proxies' state. Journeys that need other songs,
 * events or movies change the server's tables before Play starts the client, since the run works
 * from what it is then served. Inside a run, the helpers lead from the song list through its
 * categories to the parade page and let it come to rest. Selections, colours and positions are
 * mostly read at rest, because the list slides between songs. A second Play in the same journey
 * stands for a restart of the client.
 */
#include <filesystem>
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/image.h"
#include "engine/input/event_system.h"
#include "engine/widgets/selectable.h"
#include "local_server/local_server.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "screens/song_select/parade/music_select_parade.h"
#include "screens/song_select/parade/music_select_parade_page.h"
#include "screens/song_select/parade/parade_music_list.h"
#include "server/load/load_proxy.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

// The parade's songs in their order on the page: the first is open from the start, the second
// locked until a mission's reward opens it. The codes of the playable songs share the digits and
// add the difficulty, so music_30_6001_0001_3 is the first song on Hard.
constexpr char CONFETTI_MARCH[] = "music_profile_30_6001_0001";
constexpr char VICTORY_LAP[] = "music_profile_30_6002_0001";

// Asks for the parade song, not for PullSelectedMusic, which depends on the difficulty as well. So
// it also answers while a locked song is shown.
std::string SelectedParadeSong() {
  return Proxy<ParadeMusicSelectProxy>().PullSelectedParadeMusic()->MusicProfileMaster()->Code();
}

/// The mark that shows the chosen difficulty.
Color CheckmarkColor(Player& player, const std::string& difficulty) {
  // The difficulty becomes part of the object's path, so it must be spelled as on the page: "Easy"
  // looks up Difficulties/Easy/Background/Checkmark.
  return player.WaitFor("Difficulties/" + difficulty + "/Background/Checkmark")->GetComponent<Image>()->Color();
}

bool IsEnabled(Player& player, const std::string& path) {
  // The path may name a parent of the control, as the search goes down into its children. The wait
  // is for the object and not for its state, so a caller expecting a change has to poll this
  // function.
  return player.WaitFor(path)->GetComponentInChildren<Selectable>()->Interactable();
}

// To be called after anything that turns the songs, before the selection or the index is checked.
// The list is looked up afresh at each poll, and the settle then lets the rest of the page follow.
void WaitForRest(Player& player) {
  player.WaitUntil("the songs at rest", [] { return !Scene::FindComponent<ParadeMusicList>()->IsSliding(); });
  player.Settle();
}

/// From a song list at rest, through its categories, to a parade page at rest.
void EnterParade(Player& player) {
  // The categories stay shut until the figure and the background have come.
  player.WaitUntilGone("TermCover");
  player.Tap("RightSlide/Term");
  // This entry exists to be tapped once the list of categories has been opened by the tap before.
  player.Tap("Categories/Parade");
  player.WaitForScene("MusicSelectParade");
  player.WaitFor("Songs/Cards");
  player.Settle();
}

void ReachParade(Player& player) {
  ReachSongList(player);
  EnterParade(player);
}

// Follows one song from the locked neighbour to the mission's reward in a single run. The steps
// build on each other: the clear completes the mission, and the mission opens the second song.
JOURNEY(parade, shows_a_locked_song_and_plays_an_open_one_for_its_mission) {
  Play([](Player& player) {
    // Release times are shown in the device's time zone.
    setenv("TZ", "JST-9", 1);
    // In POSIX notation JST-9 is nine hours ahead of UTC, so the 21:00 expected below is 12:00
    // UTC. tzset makes the C library take up the variable, and it has to happen before the page
    // writes the time.
    tzset();
    ReachParade(player);
    player.ShotAsItIs("parade");
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    EXPECT_TRUE(player.CanTap("ButtonDecide"));
    // Kept as the reference for the dimmed mark of the locked song and for the restored one
    // afterwards.
    const Color easy = CheckmarkColor(player, "Easy");

    player.Tap("Arrows/RightArrow");
    WaitForRest(player);
    player.ShotAsItIs("locked");
    EXPECT_EQ(SelectedParadeSong(), VICTORY_LAP);
    EXPECT_TRUE(player.Sees("LockJacket"));
    EXPECT_EQ(player.TextOf("Release"), "2026/01/01 21:00 release");
    EXPECT_FALSE(IsEnabled(player, "ButtonDecide"));
    EXPECT_FALSE(IsEnabled(player, "Difficulties/Normal"));
    EXPECT_FALSE(IsEnabled(player, "Missions"));
    EXPECT_EQ(player.TextOf("InfoGroup/Cost"), "-");
    const Color dimmed = CheckmarkColor(player, "Easy");
    // Dimming multiplies the colour and leaves alpha alone, so the mark gets darker but no more
    // transparent.
    EXPECT_FLOAT_EQ(dimmed.b, easy.b * MusicSelectParadePage::DisableColorRate);
    EXPECT_FLOAT_EQ(dimmed.a, easy.a);

    // The dots turn the page too: this one belongs to the open song and leads back to the first
    // place.
    player.Tap("Dots/Row/UnlockSmall");
    WaitForRest(player);
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    // Compared exactly, so a dimming that was not fully undone, or was applied twice, would show
    // here.
    EXPECT_EQ(CheckmarkColor(player, "Easy"), easy);
    player.Tap("Missions");
    player.WaitFor("ParadeRewardDialog/Ok");
    player.Shot("missions");
    // A group shows its first mission's text above rewards alone, so that text must tell all of its missions.
    std::vector<std::string> groups;
    for (const auto& title : Sight::FindAll("ParadeRewardDialog/GroupTitle")) groups.push_back(Sight::TextsOf(*title));
    // Comparing the whole list also fixes the number of groups and their order. The first title
    // covers two missions, the plain clear and the one on Hard or above.
    EXPECT_EQ(groups, (std::vector<std::string>{"Clear Confetti March, and clear it on Hard or above",
                                                "Clear both parade songs"}));
    player.Tap("ParadeRewardDialog/Ok");
    player.WaitUntilGone("ParadeRewardDialog");

    OpenOrderPage(player);
    player.ShotAsItIs("order");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    // No difficulty has been chosen in this run, so the song ordered ends in _1, the Easy one.
    EXPECT_EQ(Proxy<MusicalProxy>().MusicMasterCode(), "music_30_6001_0001_1");
    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);

    player.WaitForScene("MusicSelectParade");
    // Nobody taps Missions here: the dialog opens by itself on the return from the results, and
    // the stamp on the page is awaited only after it has been closed.
    player.WaitFor("ParadeRewardDialog/Ok");
    player.Shot("missions_completed");
    EXPECT_TRUE(player.SeesText("Victory Lap"));
    player.Tap("ParadeRewardDialog/Ok");
    player.WaitUntilGone("ParadeRewardDialog");
    player.WaitFor("Clear/Stamp");
    player.Shot("first_clear");
    // The page takes no tap for a while after its stamp, even once nothing on it moves any more.
    player.WaitUntil("touch input again", [] { return EventSystem::IsEnabled(); });
    player.Tap("Missions");
    player.WaitFor("ParadeRewardDialog/Ok");
    player.WaitFor("ParadeRewardDialog/Stamp");
    player.Shot("missions_stamped");
    player.Tap("ParadeRewardDialog/Ok");
    player.WaitUntilGone("ParadeRewardDialog");

    // The mission's reward opened the second song.
    player.Tap("Arrows/RightArrow");
    // The page is the same one that showed the missions, so the lock has to go without the parade
    // being entered again.
    WaitForRest(player);
    EXPECT_FALSE(player.Sees("LockJacket"));
    EXPECT_TRUE(IsEnabled(player, "ButtonDecide"));
    player.ShotAsItIs("unlocked");

    player.Tap("RightSlide/Term");
    player.WaitFor("Categories/Fold");
    player.Shot("categories");
    player.Tap("Categories/Parade");  // the category shown is not offered again
    player.Settle();
    EXPECT_EQ(CurrentScene(), "MusicSelectParade");
    EXPECT_TRUE(player.Sees("Categories/Fold"));
    player.TapText("Standard Songs");
    player.WaitForScene("MusicSelect");
  });
}

JOURNEY(parade, the_songs_turn_by_flicks_and_stop_at_both_ends) {
  const auto index = [] { return Scene::FindComponent<ParadeMusicList>()->CurrentIndex(); };
  const auto plays = [](const std::string& cue) { return std::ranges::count(Audio::PlayingCues(), cue) > 0; };
  Play([&](Player& player) {
    ReachParade(player);
    // Taken once at rest and used for all the drags below, which are given as distances from this
    // point.
    const Vec2 songs = player.PointOf("Songs");
    player.DragAt(songs, {200, 0});  // past the first song
    WaitForRest(player);
    EXPECT_EQ(index(), 0);
    // A drag of 25 is too short to turn the page and slides back, while the 200 below turns it.
    player.DragAt(songs, {-25, 0});
    WaitForRest(player);
    EXPECT_EQ(index(), 0);

    player.DragAt(songs, {-200, 0});
    WaitForRest(player);
    EXPECT_EQ(index(), 1);
    // The second song is still locked, so the parade's own music plays in place of an intro.
    player.WaitUntil("the parade's music", [&] { return plays(MusicSelectParade::ParadeMusicName); });
    player.DragAt(songs, {-200, 0});  // past the last one
    WaitForRest(player);
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(SelectedParadeSong(), VICTORY_LAP);
    player.Tap("Dots/Row/UnlockSmall");
    WaitForRest(player);
    EXPECT_EQ(index(), 0);
    // Read only now that the open song is back in its place, since a locked one offers no song
    // whose name could be asked for. The cue is the short form of that name.
    const std::string intro = Song::GetShortSongName(Proxy<ParadeMusicSelectProxy>().PullSelectedMusic()->SongName());
    player.WaitUntil("the intro", [&] { return plays(intro); });

    // The song's dialogs, and the order road there and back.
    player.Tap("Frame/Detail");
    player.Shot("detail");
    player.PressBack();
    player.WaitUntilGone("DetailDialog");
    player.Tap("Frame/Ranking");
    player.WaitFor("RankingDialog");
    player.Shot("ranking");
    player.PressBack();
    player.WaitUntilGone("RankingDialog");
    OpenOrderPage(player);
    player.Tap("CardSlot2");
    player.WaitFor("Grid/Content");
    player.Shot("card_picker");
    player.PressBack();
    player.WaitFor("Challenge");
    // The second back on this road: the first led from the card picker to the order page, this one
    // leads on to the parade.
    player.PressBack();
    player.WaitFor("Songs/Cards");
    player.Settle();
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    player.ShotAsItIs("back_from_the_order");

    // An arrow tapped while a short drag settles turns the page in one run, and the list is not free before it rests.
    const auto& list = *Scene::FindComponent<ParadeMusicList>();
    // The list stands at 0 for the first song and one card's width further left for the second,
    // hence the expected position of -width.
    const float width = Scene::FindComponent<ParadeMusicContent>()->GetTransform().Size().x;
    // No wait for rest follows, so that the arrow is tapped while the short drag is still sliding
    // back.
    player.DragAt(songs, {-25, 0});
    player.Tap("Arrows/RightArrow");
    // Looks at every frame, since a final check would miss a short stop. If the drag first settled
    // by itself, the list would report rest at 0 for a frame, and that frame would fail.
    for (int frame = 0; frame < 30; ++frame) {
      player.Step();
      if (!list.IsSliding()) EXPECT_FLOAT_EQ(list.GlobalPos(), -width) << frame;
    }
    EXPECT_EQ(index(), 1);
  });
}

JOURNEY(parade, a_damaged_song_is_offered_again_and_a_refusal_leaves_the_button_working) {
  Play([](Player& player) {
    ReachParade(player);
    player.ExpectError("CantPlaySong");
    const std::string song = Proxy<ParadeMusicSelectProxy>().PullSelectedMusic()->SongName();
    // A pack that opens but lacks the song.
    bool isStored = false;
    // The real pack is fetched first, so that the client counts the song as stored and Challenge
    // goes on to open the file instead of downloading it.
    Scene::FindComponent<SceneBase>()->Download({Song::GetSongCpkName(song)}, [&] { isStored = true; });
    player.WaitUntil("the song is stored", [&] { return isStored; });
    const std::filesystem::path downloads = Root::Get().Proxy().DownloadsPath();
    // The intro's pack is a well-formed one under the wrong name. It must already be on disk, and
    // overwrite_existing is needed because copy_file otherwise fails on the target just
    // downloaded.
    copy_file(downloads / Song::GetIntroCpkName(song), downloads / Song::GetSongCpkName(song),
              std::filesystem::copy_options::overwrite_existing);

    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForText("Download it again?");
    player.PressBack();
    player.WaitUntilGone("SystemDialog");
    // Declining the download still marks the damaged pack as missing, which is why the next
    // Challenge can fetch it without asking.
    EXPECT_TRUE(Proxy<LoadProxy>().NeedsToDownload(Song::GetSongCpkName(song)));
    player.Tap("Challenge");  // fetches it afresh
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().ItemMasterCode(), "");
  });
}

JOURNEY(parade, opens_once_with_the_movie_of_its_newest_song) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // The movie names the first song's profile, and that song is expected to be selected when the
  // page comes up afterwards.
  Server().SetTable("appeal_movie_masters", ParseJson(R"([{"code": "confetti_march", "days_since_start": 0,
    "movie": {"code": "confetti_march", "file_name": "appeal_confetti", "order_index": 2, "has_voice": true,
              "music_profile_master_code": "music_profile_30_6001_0001"}}])"));
  // Starts at the parade itself, so the movie is reached without passing the song list.
  Play({.firstScene = "MusicSelectParade"}, [](Player& player) {
    player.WaitForScene("Movie");
    player.WaitForText("Confetti March");
    // A moment of the movie, which plays on.
    player.Wait(0.5);
    player.ShotAsItIs("parade_movie");
    player.Tap("TapArea");
    player.WaitFor("Introduction/Next");
    player.Tap("Introduction/Next");
    player.WaitForScene("MusicSelectParade");
    player.WaitFor("Songs/Cards");
    player.Settle();
    // Checked again after the settle: a page that started its movie a second time would have moved
    // on to another scene by now.
    EXPECT_EQ(CurrentScene(), "MusicSelectParade");
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    player.ShotAsItIs("after_the_movie");
  });
}

JOURNEY(parade, its_new_mark_on_the_song_list_goes_once_the_parade_has_been_seen) {
  Play([](Player& player) {
    ReachSongList(player);
    // The categories stay shut until the figure and the background have come.
    player.WaitUntilGone("TermCover");
    EXPECT_TRUE(player.Sees("Term/ParadeNew"));
    player.ShotAsItIs("parade_new");
    // The list of categories shows which one the mark is about.
    player.Tap("RightSlide/Term");
    player.WaitFor("Categories/Parade");
    player.Shot("parade_new_in_the_categories");
    EXPECT_TRUE(player.Sees("Categories/Parade/New"));
    // With the categories open, the mark has moved from the button to the entry it is about.
    EXPECT_FALSE(player.Sees("Term/ParadeNew"));
    player.Tap("Categories/Parade");
    player.WaitForScene("MusicSelectParade");
    player.WaitFor("Songs/Cards");
    player.Settle();
    player.PressBack();
    player.WaitForScene("Home");
    // Goes by way of Home, so the song list is built anew and has to decide about the mark again.
    ReachSongList(player);
    player.Settle();
    EXPECT_FALSE(player.Sees("Term/ParadeNew"));
  });
  // A new run of the client, so the parade having been seen must outlast the one that saw it.
  Play([](Player& player) {
    ReachSongList(player);
    player.Shot("parade_seen");
    EXPECT_FALSE(player.Sees("Term/ParadeNew")) << "the mark stays away after a restart";
  });
}

JOURNEY(parade, over_sends_the_player_to_the_standard_songs) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Both times are Unix seconds in the past, so the parade has ended. The scene asked for at the
  // start must then give way to the song list.
  Server().SetTable<ParadeMasterVO>({{.code = "parade_0001", .start_at = 1'577'836'800, .end_at = 1'600'000'000}});
  Play({.firstScene = "MusicSelectParade"}, [](Player& player) {
    player.WaitForScene("MusicSelect");
    player.WaitFor("ButtonDecide");
    // The song list must also show its standard category, not one left pointing at the parade.
    EXPECT_EQ(Proxy<MusicSelectProxy>().SelectedTerm(), MusicTermTypes::Default);
  });
}

JOURNEY(parade, a_difficulty_that_the_open_song_lacks_leaves_the_others_to_choose) {
  std::vector<MusicMasterVO> songs;
  // SetTable replaces a table as a whole, so all rows are read, the Expert one is removed and the
  // rest are put back, before the client starts.
  Server().WithWorld([&](local::World& world) { songs = world.masters.All<MusicMasterVO>(); });
  std::erase_if(songs, [](const MusicMasterVO& song) { return song.code == "music_30_6001_0001_4"; });
  Server().SetTable(songs);

  Play([](Player& player) {
    ReachSongList(player);
    // Set between the song list and the parade, so the page opens on the very difficulty its song
    // lacks.
    Proxy<ParadeMusicSelectProxy>().SetDifficulty(MusicDifficulties::Expert);
    EnterParade(player);
    player.ShotAsItIs("without_expert");
    EXPECT_FALSE(IsEnabled(player, "ButtonDecide"));
    EXPECT_FALSE(IsEnabled(player, "Difficulties/Expert"));
    // Unlike a locked song, which shuts its difficulties too, this one shuts just the missing one,
    // so the player can still choose another.
    for (const char* open : {"Difficulties/Easy", "Difficulties/Normal", "Difficulties/Hard"}) {
      EXPECT_TRUE(IsEnabled(player, open)) << open;
    }

    player.Tap("Difficulties/Hard");
    // Polled, because the button need not have followed the tap by the next statement.
    player.WaitUntil("the decision", [&] { return IsEnabled(player, "ButtonDecide"); });
    EXPECT_EQ(Proxy<ParadeMusicSelectProxy>().PullSelectedMusic()->MusicMaster()->Code(), "music_30_6001_0001_3");
  });
}

JOURNEY(parade, the_song_decided_on_is_the_one_ordered_whatever_is_tapped_while_the_page_leaves) {
  Play([](Player& player) {
    ReachParade(player);
    // Both points are noted while the page is at rest. After the decision it slides away, and the
    // taps must land where the controls stood.
    const Vec2 next = player.PointOf("Arrows/RightArrow");
    const Vec2 normal = player.PointOf("Difficulties/Normal");
    player.Tap("ButtonDecide");
    player.WaitUntil("the opponent to speak", [] { return !Root::Get().IsLoadingViewShowing(); });
    // The next song is still locked, and so offers no song to order.
    player.TapAt(next);
    player.TapAt(normal);
    player.WaitFor("Challenge");
    // The guide of a first visit would lie over Challenge.
    CloseOrderPageGuide(player);
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    // The ending _1 shows that the tap on Normal did not count either, as it would have ordered
    // the song ending in _2.
    EXPECT_EQ(Proxy<MusicalProxy>().MusicMasterCode(), "music_30_6001_0001_1");
  });
}

JOURNEY(parade, an_order_page_left_without_a_song_plays_nothing_and_leads_back) {
  std::vector<MusicMasterVO> songs;
  Server().WithWorld([&](local::World& world) { songs = world.masters.All<MusicMasterVO>(); });
  std::erase_if(songs, [](const MusicMasterVO& song) { return song.code == "music_30_6001_0001_4"; });
  Server().SetTable(songs);

  Play([](Player& player) {
    ReachParade(player);
    OpenOrderPage(player);
    // Changed only once the order page is open, because the parade page would not let a missing
    // difficulty be decided on. The selection now matches no song.
    Proxy<ParadeMusicSelectProxy>().SetDifficulty(MusicDifficulties::Expert);
    player.Tap("Challenge");
    player.Settle();
    // The tap on Challenge must not have led to the play scene, and the back that follows shows
    // that the page still answers.
    EXPECT_EQ(CurrentScene(), "MusicSelectParade");
    player.PressBack();
    player.WaitFor("ButtonDecide");
  });
}

JOURNEY(parade, waits_for_the_answer_about_a_series_under_way_before_any_movie) {
  constexpr int SERIES = static_cast<int>(EventMasterDTO::Types::SERIES);
  Server().SetTable<EventMasterVO>({{.code = "series", .event_type = SERIES, .end_at = 4'000'000'000}});
  // The run rests only from the song list on: the start asks about it too.
  Server().Serve("/api/series", R"({"play_info": {"play_status": 0, "lower_level": 1, "upper_level": 10},
    "special_match_music_info": {"music_profile_master_code": "music_profile_30_0101_0001"}})");
  Play([](Player& player) {
    ReachSongList(player);
    player.OnServer([](local::LocalServer& server) {
      server.Serve("/api/series", R"({"play_info": {"play_status": 2, "lower_level": 1, "upper_level": 10},
        "special_match_music_info": {"music_profile_master_code": "music_profile_30_0101_0001"}})");
    });
    const auto login = Proxy<UserProxy>().LoginInfo();
    // Asks again by hand, so that the proxy learns of the status served since the start.
    const auto series = Proxy<SeriesProxy>().RequestSeries(
        "series", [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
    player.WaitUntil("the series", [&] { return series.IsDone(); });
    // An assertion that ends the journey, since without a series at rest no question would come
    // and the steps below would prove nothing.
    ASSERT_TRUE(Proxy<SeriesProxy>().IsIntervalSeries());

    // Takes the road of EnterParade step by step, because that helper waits for the songs, while
    // here the question about the series is awaited first.
    player.WaitUntilGone("TermCover");
    player.Tap("RightSlide/Term");
    player.Tap("Categories/Parade");
    player.WaitForScene("MusicSelectParade");
    player.WaitForText("between two songs of a series");
    player.Settle();
    EXPECT_EQ(CurrentScene(), "MusicSelectParade");
    player.ShotAsItIs("series_under_way");
    // Declining leads home instead of leaving the player on the parade.
    player.TapText("No");
    player.WaitForScene("Home");
  });
}

}  // namespace
}  // namespace tunora::journey
