/*
 * Plays through the song select page on a local server: the wheel, the banners, the dialogs, a met
 * character, and ways to leave the page while something else is still going on. The helpers at the
 * top read the selected song from its proxy and the figures and banners from the live scene, so
 * that a journey can compare what is shown with what is selected. Journeys that need an event put
 * its rows into the server's tables before they start to play. Waits and settles stand between a
 * gesture and the check on it, because the page takes several frames to follow.
 */
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/raycast.h"
#include "engine/input/raw_input.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/root/root_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/root/root.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

// Asks the proxy anew at each call, so a wait that calls it inside its condition notices when the
// selection changes.
Shared<MusicDTO> SelectedSong() { return Proxy<MusicSelectProxy>().PullSelectedMusic(); }

// The cue is worked out once, from the song selected at the moment of the call. Call this after
// the wheel has come to rest; if the selection moves on during the wait, it still waits for the
// earlier song's cue.
void WaitForIntro(Player& player) {
  const std::string cue = Song::GetShortSongName(SelectedSong()->SongName());
  player.WaitUntil("the intro " + cue, [&] { return std::ranges::count(Audio::PlayingCues(), cue) > 0; });
}

int FigureCount() { return static_cast<int>(Scene::FindComponents<ChibiCharaBase>().size()); }

// Takes the category by the text on its button. It returns once the list has closed and the page
// has settled, so the caller can read the new selection straight away.
void ChooseCategory(Player& player, const std::string& name) {
  player.Tap("RightSlide/Term");
  player.TapText(name);
  player.WaitUntilGone("Categories");
  player.Settle();
}

// Here the choice is the name of an object in the dialog, such as OnlyBlue, and not a text as in
// ChooseCategory. It takes effect with Ok.
void Filter(Player& player, const std::string& choice) {
  player.Tap("RightSlide/Sort");
  player.Tap(choice);
  player.Tap("SortDialog/Ok");
  player.WaitUntilGone("SortDialog");
  player.Settle();
}

/// The picture of the banner in the middle of the carousel; null while that moves.
const Texture* MiddleBanner() {
  for (const auto& banner : Sight::FindAll("Banners/Strip").front()->Children()) {
    // At rest the middle banner sits at x = 0, and less than one unit off still counts. During a
    // turn no banner is that close, so the search falls through to null.
    if (std::abs(banner->GetTransform().AnchoredPosition().x) < 1)
      return &*banner->GetComponentInChildren<RawImage>()->Texture();
  }
  return nullptr;
}

JOURNEY(song_list, intro_cost_and_figure_follow_the_wheel_the_difficulty_the_filter_and_the_category) {
  Play([](Player& player) {
    ReachSongList(player);
    const auto first = SelectedSong();
    WaitForIntro(player);

    // Slow drags: short of half a row the wheel falls back, beyond it the next song comes.
    player.Drag("SongList", {0, 45}, 1);
    player.Settle();
    EXPECT_EQ(SelectedSong(), first);
    player.Drag("SongList", {0, 90}, 1);
    player.Settle();
    const auto second = SelectedSong();
    EXPECT_NE(second, first);
    WaitForIntro(player);
    player.Tap("Arrows/Previous");
    player.WaitUntil("the first song again", [&] { return SelectedSong() == first; });

    // A notch of the mouse wheel moves one song, the way that the arrows do.
    const Vec2 wheel = Sight::CenterOf(*player.WaitFor("SongList"));
    // The wheel goes through the raw input and needs a point on the list. A notch of -1 has to
    // reach the same song as the Next arrow, and +1 has to undo it.
    RawInput::Wheel(wheel, -1);
    player.Settle();
    const auto below = SelectedSong();
    EXPECT_NE(below, first);
    RawInput::Wheel(wheel, 1);
    player.WaitUntil("the first song again", [&] { return SelectedSong() == first; });
    player.Tap("Arrows/Next");
    player.WaitUntil("the song below", [&] { return SelectedSong() == below; });
    player.Tap("Arrows/Previous");
    player.Settle();

    // A flick: 200 units in a tenth of a second, against 90 in a whole second above. The wheel
    // keeps moving after the release, and two frames later the picture catches it on the way.
    player.Drag("SongList", {0, 200}, 0.1);
    player.Step(2);
    player.ShotAsItIs("coasting");
    player.Settle();
    const auto flicked = SelectedSong();
    EXPECT_NE(flicked, first);
    // Coming to rest on the second song would mean that the flick moved the wheel no further than
    // the slow drag did.
    EXPECT_NE(flicked, second);
    // The figure of the song it came to rest on.
    EXPECT_EQ(FigureCount(), 1);

    player.Tap("Difficulties/Expert");
    player.WaitUntil("the expert song", [] { return SelectedSong()->Difficulty() == MusicDifficulties::Expert; });
    player.Settle();
    // Another difficulty selects another entry of the same song: the profile code stays, while the
    // cost shown has to be that of the new entry.
    EXPECT_EQ(SelectedSong()->ProfileMasterCode(), flicked->ProfileMasterCode());
    EXPECT_EQ(player.TextOf("InfoGroup/Cost"), std::to_string(SelectedSong()->RequiredActionPoint()));
    player.ShotAsItIs("expert");

    Filter(player, "OnlyBlue");
    EXPECT_EQ(SelectedSong()->FeelType(), MusicFeelTypes::Blue);
    WaitForIntro(player);
    ChooseCategory(player, "Stage Musical");
    Filter(player, "OnlyNone");
    EXPECT_EQ(SelectedSong()->TermType(), MusicTermTypes::Musical);
    // This category shows no figure, unlike the standard songs, where the count is 1 before and
    // after.
    EXPECT_EQ(FigureCount(), 0);
    EXPECT_FALSE(player.Sees("Arrows"));
    player.ShotAsItIs("musical");

    // Picks a colour that the selected song does not have: OnlyBlue for a red one, otherwise
    // OnlyRed. The list comes out empty only while the category holds no song of the picked
    // colour, so a change to the sample songs can break this step.
    Filter(player, SelectedSong()->FeelType() == MusicFeelTypes::Red ? "OnlyBlue" : "OnlyRed");
    EXPECT_TRUE(player.SeesText("No song matches"));
    EXPECT_FALSE(player.Sees("ButtonDecide"));
    player.ShotAsItIs("empty");
    // The way out of an empty list: another category must bring back a selected song and its
    // figure, with the filter left as it is.
    ChooseCategory(player, "Standard Songs");
    EXPECT_EQ(SelectedSong()->TermType(), MusicTermTypes::Default);
    EXPECT_EQ(FigureCount(), 1);
  });
}

JOURNEY(song_list, the_wheel_reaches_down_to_the_bar_with_its_middle_row_in_place_on_any_screen) {
  Play({.width = 1280, .height = 720}, [](Player& player) {
    ReachSongList(player);
    // One size narrower than the starting one, one wider, and then the starting size again, to see
    // that the layout also finds its way back.
    for (const auto& [width, height] : {std::pair{960, 720}, {1440, 720}, {1280, 720}}) {
      Screen::SetSize(width, height);
      // The layout needs frames to follow the new size before its rectangles are read.
      player.Step(2);
      // Screen pixels per layout unit, set by the tighter side. At 960x720 it is min(0.75, 1) =
      // 0.75, so the 264 units expected below are 198 pixels; at 1440x720 it is min(1.125, 1) = 1.
      const float unit = std::min(static_cast<float>(width) / 1280, static_cast<float>(height) / 720);
      const Rect wheel = ScreenRectOf(player.WaitFor("SongList")->GetTransform());
      const Rect bar = ScreenRectOf(player.WaitFor("BottomSlide/Bar")->GetTransform());
      const Rect focus = ScreenRectOf(player.WaitFor("SongList/Focus")->GetTransform());
      const Rect term = ScreenRectOf(player.WaitFor("RightSlide/Term")->GetTransform());
      // Screen y grows upwards, so the wheel's lower edge is its min and the bar's upper edge is
      // its max.
      EXPECT_NEAR(wheel.min.y, bar.Max().y, 1) << "the wheel ends on the bar at " << width << "x" << height;
      EXPECT_LT(wheel.Max().y, term.min.y) << "the wheel starts below the buttons at " << width << "x" << height;
      EXPECT_NEAR((term.Center().y - focus.Center().y) / unit, 264, 1)
          << "the middle row keeps its place under the buttons at " << width << "x" << height;
      if (width == 960) player.ShotAsItIs("squarer");
    }
  });
}

JOURNEY(song_list, the_banners_all_take_their_turn_and_can_be_dragged_back) {
  Play([](Player& player) {
    ReachSongList(player);
    // The sample's four, and those of the events that run.
    const size_t count = Proxy<MusicSelectProxy>().Banners().size();
    // An assertion that stops the journey, since the indices below are computed from this count.
    ASSERT_GE(count, 4u);
    std::vector<const Texture*> shown{MiddleBanner()};
    // Collects two full rounds, the first banner included. With four banners that is seven turns
    // and eight entries, 0 to 3 for the first round and 4 to 7 for the second.
    for (size_t turn = 0; turn + 1 < 2 * count; ++turn) {
      // Null means that the carousel is between two banners, which must not be recorded as a new
      // one.
      player.WaitUntil("the next banner", [&] { return MiddleBanner() && MiddleBanner() != shown.back(); });
      shown.push_back(MiddleBanner());
    }
    // Banners are told apart by their texture alone, so this needs a different picture for each.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), count);
    EXPECT_EQ(shown[2 * count - 1], shown[count - 1]);
    // A moment after the last turn, well clear of the next one.
    player.Wait(0.5);
    // Dragging to the right goes back one banner, to the last but one entry of the list.
    player.Drag("Banners", {240, 0}, 1.5);
    // Well before the carousel's own turns, which come round to it too, would bring it.
    player.WaitUntil("the banner before", [&] { return MiddleBanner() == shown[2 * count - 2]; }, 2);
  });
}

JOURNEY(song_list, a_met_character_stands_in_for_the_opponent_until_the_contact_runs_out) {
  // The event itself ends far in the future, so that what runs out in this journey is the contact
  // with the character.
  Server().SetTable<EventMasterVO>({{.code = "meeting", .end_at = 4'000'000'000}});
  Server().SetTable<EventEncounterCharacterMasterVO>(
      {{.code = "guest", .event_encounter_master_code = "rules", .character_master_code = "chara_0203"}});
  Play([](Player& player) {
    SettleAtHome(player);
    RootProxy& root = Root::Get().Proxy();
    const EncounterCharacterVO guest{.event_master_code = "meeting",
                                     .event_encounter_master_code = "rules",
                                     .character_master_code = "chara_0203",
                                     .bonus_type = static_cast<int>(MusicFeelTypes::Red),
                                     .end_limit_at = root.ServerTime() + 8};
    // The encounter is handed to the proxy while home is showing, before the song list opens. The
    // eight seconds of contact have to cover opening the page and the checks made while the guest
    // is there.
    root.GetProxy<EncounterProxy>().UpdateEncounterInfo(MakeShared<EncounterVO>(EncounterVO{
        .event_master_code = "meeting", .current_event_encount_character = MakeShared<EncounterCharacterVO>(guest)}));
    player.Tap("MainButtons/Game");
    player.WaitFor("Encounter/Countdown");
    player.Shot("encounter");
    EXPECT_TRUE(player.Sees("UpArrow"));
    // Read while the guest still stands there, to compare with the figure that replaces it.
    const int guestFigure = Scene::FindComponent<ChibiCharaBase>()->ChibiCharaCode();

    player.WaitUntilGone("Encounter/Countdown");
    // The usual figure is built again.
    player.Settle();
    EXPECT_FALSE(player.Sees("UpArrow") || player.Sees("ScoreUp"));
    EXPECT_NE(Scene::FindComponent<ChibiCharaBase>()->ChibiCharaCode(), guestFigure);
  });
}

// The list goes once the opponent has spoken; a ranking asked for meanwhile must not leave its loading view behind.
JOURNEY(song_list, a_ranking_asked_for_while_the_opponent_speaks_leaves_no_loading_view_behind) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Settle();
    // The point is looked up before the page starts to leave; the later tap needs only the
    // position.
    const Vec2 ranking = player.PointOf("Frame/Ranking");
    // With the ranking's answer stalled, its loading view is still up when the order page arrives,
    // which is the case under test.
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/musics/ranking"); });
    player.Tap("ButtonDecide");
    // The loading view has to be down before the tap on the ranking, or the assertion after it
    // could pass on an earlier one.
    player.WaitUntil("the opponent's voice", [] { return !Root::Get().IsLoadingViewShowing(); });
    player.TapAt(ranking);
    ASSERT_TRUE(Root::Get().IsLoadingViewShowing());
    player.WaitFor("Challenge");
    player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); });
  });
}

JOURNEY(song_list, the_dialogs_show_the_selected_song) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Shot("list");
    player.Tap("Frame/Detail");
    player.WaitForTextOf("DetailDialog/Composer", SelectedSong()->Composer());
    player.Shot("detail");
    player.PressBack();
    player.WaitUntilGone("DetailDialog");

    player.Tap("Frame/Reward");
    player.WaitFor("RewardDialog/Score/Step4");
    player.Settle();
    EXPECT_FALSE(player.Sees("RewardDialog/Reached"));
    player.ShotAsItIs("rewards");
    // The text on the step is kept because the dialog opened by tapping it must name the same
    // score.
    const std::string threshold = player.TextOf("RewardDialog/Score/Step4");
    player.Tap("RewardDialog/Score/Step4");
    player.WaitForText("SCORE " + threshold);
    player.Shot("reward");
    player.Tap("AchievementDialog/Close");
    player.Tap("RewardDialog/Close");

    player.Tap("Frame/Ranking");
    player.WaitForText("(Score:---)");
    player.Shot("ranking");
    const std::string thisWeek = player.TextOf("RankingDialog/Players");
    player.Tap("LastWeek");
    player.Step(2);
    // Relies on the server giving different players for the two weeks; otherwise a tab that does
    // nothing could not be told from one that works.
    EXPECT_NE(player.TextOf("RankingDialog/Players"), thisWeek);
    player.Tap("ThisWeek");
    player.Step(2);
    EXPECT_EQ(player.TextOf("RankingDialog/Players"), thisWeek);
    player.TapAt(Sight::CenterOf(*player.WaitFor("RankRow/Card")));
    player.WaitForScene("Profile");
    // The tap on a row leaves the chosen player's code here for the profile page.
    EXPECT_FALSE(Profile::DisplayCode.empty());
    player.Settle();
    player.PressBack();
    player.WaitForScene("MusicSelect");
    // Coming back from the profile has to start the selected song's intro again.
    WaitForIntro(player);

    // The categories stay shut until the figure and the background have come.
    player.WaitUntilGone("TermCover");
    player.Tap("RightSlide/Term");
    player.Shot("categories");
    const int categories = player.WaitFor("Categories/Fold")->ChildCount();
    EXPECT_EQ(categories, 5) << "with the songs of the sample's point event";
    // The back key folds the list away, and leaves the song list as it was.
    player.PressBack();
    player.WaitUntilGone("Categories");
    player.Settle();
    EXPECT_EQ(CurrentScene(), "MusicSelect");
    // Opened again, each category is there once; the one shown cannot be chosen.
    player.Tap("RightSlide/Term");
    player.WaitFor("Categories/Fold");
    player.Settle();
    EXPECT_EQ(player.WaitFor("Categories/Fold")->ChildCount(), categories);
    // This category is the one already shown, so the tap must leave the list open.
    player.TapText("Standard Songs");
    player.Settle();
    EXPECT_TRUE(player.Sees("Categories/Fold"));
    // The first press of the back key closes the categories, and the second leaves the page for
    // home.
    player.PressBack();
    player.WaitUntilGone("Categories");
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(song_list, an_event_that_ends_as_a_page_leaves_leaves_no_loading_view_behind) {
  Server().SetTable<EventEncounterMasterVO>({{.code = "rules", .event_master_code = "meeting"}});
  Server().SetTable<EventEncounterCharacterMasterVO>(
      {{.code = "guest", .event_encounter_master_code = "rules", .character_master_code = "chara_0203"}});
  struct Leaving {
    bool fromOrderPage;
    const char* button;
    const char* nextPage;
  };
  // The song list for the order page, and the order page for the card picker.
  for (const Leaving leaving :
       {Leaving{false, "ButtonDecide", "Challenge"}, Leaving{true, "CardSlot2", "Grid/Content"}}) {
    SCOPED_TRACE(leaving.button);
    // The event's end has to be in the server's table before a run starts, so a first run only
    // measures at what time home is reached.
    const int64_t homeTime = Play([](Player& player) {
      SettleAtHome(player);
      return Time::UnixSeconds();
    });
    // Time enough for the way to the page in the next run.
    const int64_t end = homeTime + 90;
    Server().SetTable<EventMasterVO>(
        {{.code = "meeting", .event_type = static_cast<int>(EventMasterDTO::Types::ENCOUNTER), .end_at = end}});
    Play([end, leaving](Player& player) {
      SettleAtHome(player);
      RootProxy& root = Root::Get().Proxy();
      // The contact outlasts the event by 600 seconds, so here it is the end of the event that the
      // page runs into, and not the end of the contact.
      const EncounterCharacterVO guest{.event_master_code = "meeting",
                                       .event_encounter_master_code = "rules",
                                       .character_master_code = "chara_0203",
                                       .end_limit_at = end + 600};
      root.GetProxy<EncounterProxy>().UpdateEncounterInfo(MakeShared<EncounterVO>(EncounterVO{
          .event_master_code = "meeting", .current_event_encount_character = MakeShared<EncounterCharacterVO>(guest)}));
      player.Tap("MainButtons/Game");
      player.WaitFor("Encounter/Countdown");
      if (leaving.fromOrderPage) OpenOrderPage(player);
      // A page's timer sees the event over in the first frame of the second after its end; the page takes a few
      // frames to slide away once the button is tapped, and the tap lands three frames before that.
      player.WaitUntil("the last second of the event", [end] { return Time::UnixSeconds() >= end; }, 120);
      // The wait also passes if the end is long over. This makes sure that it stopped within the
      // very second of the end, on which the frame count below depends.
      ASSERT_EQ(Time::UnixSeconds(), end);
      // At a rate of 60, for example, this steps 55 frames and leaves five before the next second
      // begins.
      player.Step(FrameLoop::TargetRate() - 5);
      player.Tap(leaving.button);
      player.WaitFor(leaving.nextPage);
      // The next page alone does not prove enough: a loading view raised by the end of the event
      // could still lie over it.
      player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); }, 10);
    });
  }
}

}  // namespace
}  // namespace tunora::journey
