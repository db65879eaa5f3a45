#include "engine/audio/audio.h"
#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/series.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "presentation/audio/sound_names.h"
#include "proxies/event/event_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/series.h"

namespace tunora::journey {
namespace {

constexpr char CHOICE[] = "/api/series/choice_music";
constexpr int REDRAW_GOLD = 50'000;

local::SeriesRun RunOf(local::LocalServer& server) {
  local::SeriesRun run;
  server.WithPlayer([&](local::Player& me) { run = local::SeriesRunOf(me, SERIES_EVENT); });
  return run;
}

int ActionPointsOf(local::LocalServer& server) {
  int points = 0;
  server.WithPlayer([&](local::Player& me) { points = local::ActionPoints(me); });
  return points;
}

/// From Home by the top's game button through the supporters of the first entry, and their Next, to the lottery.
void EnterThroughTheSupporters(Player& player) {
  OpenEventTop(player, SERIES_EVENT);
  player.Tap("Series/Game");
  player.WaitForScene("SelectSupporter");
  player.WaitFor("SelectSupporterPage/Page/FirstButtons/Next");
  player.Settle();
  player.Tap("SelectSupporterPage/Page/FirstButtons/Next");
  player.WaitForScene("SeriesMusicList");
  player.WaitFor("Page/Cost/Draw");
}

/// At home with the series' decks and the gold for a redraw, and 1,000 more.
void SettleWithRedrawGold(Player& player) {
  SettleAtHome(player);
  player.OnServer([](local::LocalServer& server) {
    GiveSeriesDecks(server);
    server.WithPlayer([](local::Player& me) { me.State<local::UserState>().gold = REDRAW_GOLD + 1'000; });
  });
}

/// The next song from the interval, played to its end.
void PlayNextSong(Player& player) {
  player.Tap("Actions/Challenge");
  player.WaitForScene("MusicalScene");
  FinishSong(player);
  player.WaitForScene("MusicInterval");
  player.WaitFor("Actions/Challenge");
  player.Settle();
}

JOURNEY(series_run, a_whole_run_draws_plays_its_four_songs_and_ends_at_the_result_with_its_points) {
  Play([](Player& player) {
    // A new player: the banner, the top, and the supporters of the first entry before the lottery.
    EnterThroughTheSupporters(player);
    player.Settle();
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) {
      return static_cast<int>(server.Calls("/api/series/update_deck").size());
    }),
              1);
    player.ShotAsItIs("lottery");
    // The lower level pushed as far as it goes: 3 below the upper one.
    player.Drag("Page/Range/Lower/Slider/Face/Groove/Handle", {500, 0});
    player.WaitForTextOf("Page/Range/Chosen/Lower", "12");
    const int apBefore = player.OnServer([](local::LocalServer& server) { return ActionPointsOf(server); });

    player.Tap("Page/Cost/Draw");
    player.WaitFor("Frame/Songs/Song4");
    // A moment of the reveal, which the skip then brings to its end.
    player.Wait(0.4);
    player.ShotAsItIs("reveal");
    player.Tap("Frame/Skip");
    player.WaitFor("Page/Footer/Start");
    player.Shot("list");
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return ActionPointsOf(server); }),
              apBefore - SERIES_DRAW_AP);
    // The special match comes last, whatever the record's order.
    EXPECT_EQ(Sight::TextsOf(*Sight::FindAll("Page/Rows/Row/Title").back()), "Special Match");
    EXPECT_EQ(player.TextOf("Page/Bonus/Value"), "0%");

    // Too little gold covers the redraw.
    player.Tap("Page/Footer/Redraw");
    player.Shot("redraw_short_of_gold");
    EXPECT_EQ(player.TextOf("Dialog/After/Value"), "Not enough gold");
    player.Tap("Dialog/Cancel");
    player.Settle();

    const auto first = player.OnServer([](local::LocalServer& server) { return RunOf(server).songs; });
    StartSeries(player);
    FinishSong(player);
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Challenge");
    player.Shot("interval");
    EXPECT_THAT(player.TextOf("Song/Title"), testing::StartsWith("2nd Match"));
    EXPECT_THAT(player.TextOf("Score/Description"), testing::HasSubstr("to reach rank C"));
    const auto afterFirst = player.OnServer([](local::LocalServer& server) { return RunOf(server); });
    EXPECT_EQ(afterFirst.playIndex, 1);
    EXPECT_EQ(afterFirst.songs, first);

    PlayNextSong(player);
    PlayNextSong(player);
    player.ShotAsItIs("interval_before_the_special_match");
    EXPECT_THAT(player.TextOf("Song/Title"), testing::StartsWith("Special Match"));
    player.Tap("Score/Difficulties/Toggles/Easy");
    player.Shot("special_match_easy");
    EXPECT_EQ(player.TextOf("Song/Level"), "6");
    player.Tap("Actions/Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("Result");
    player.Shot("result");
    // The pages after the score, the event's points among them, up to the rewards that they have earned.
    for (int page = 2; page <= 4 && CurrentScene() == "Result" && !Player::CanTap("Dialogs/Ok"); ++page) {
      TapResultPage(player);
      player.Shot("result_" + std::to_string(page));
    }
    LeaveResults(player);

    const auto finished = player.OnServer([](local::LocalServer& server) { return RunOf(server); });
    EXPECT_EQ(finished.status, static_cast<int>(local::SeriesStatus::FINISH));
    EXPECT_GT(player.OnServer([](local::LocalServer& server) {
      int points = 0;
      server.WithPlayer([&](local::Player& me) { points = local::EventPoints(me, SERIES_EVENT); });
      return points;
    }),
              0);
    EXPECT_EQ(Proxy<SeriesProxy>().LoadDifficultySetting(SeriesProxy::SelectedSPDifficultyKey),
              static_cast<int>(MusicDifficulties::Easy))
        << "the chosen difficulty is kept for the next run";
  });
  EXPECT_EQ(Server().LastCall(CHOICE).payload.at("lower_level"), ParseJson("12"));
  // The next run's lottery opens on the levels of the last draw.
  Play([](Player& player) {
    OpenSeriesSongs(player);
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Lower"), "12");
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Upper"), "15");
  });
  // Levels saved high come back as they were, neither pushed by the other's place in the layout.
  Play([](Player& player) {
    SettleAtHome(player);
    Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::MinDifficultyKey, 17);
    Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::MaxDifficultyKey, -20);
    OpenSeriesSongs(player);
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Lower"), "17");
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Upper"), "20");
  });
}

JOURNEY(series_run, the_levels_keep_their_gap_the_boost_multiplies_the_cost_and_too_few_points_draw_nothing) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Lower"), "10");
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Upper"), "15");
    // The lower level cannot come within 3 of the upper one.
    player.Drag("Page/Range/Lower/Slider/Face/Groove/Handle", {500, 0});
    player.WaitForTextOf("Page/Range/Chosen/Lower", "12");
    player.Drag("Page/Range/Upper/Slider/Face/Groove/Handle", {-600, 0});
    player.Wait(0.3);
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Upper"), "15");
    player.ShotAsItIs("levels_kept_apart");

    EXPECT_EQ(player.TextOf("Page/Cost/Required"), "(-20)");
    player.Tap("Page/Cost/Boost");
    player.WaitFor("BoostDialog/Ok");
    player.Settle();
    player.TapAt(Sight::CenterOf(*Sight::FindAll("BoostDialog/Select").at(1)));
    player.ShotAsItIs("boost");
    player.Tap("BoostDialog/Ok");
    player.WaitUntilGone("BoostDialog/Ok");
    EXPECT_EQ(player.TextOf("Page/Cost/Required"), "(-60)");
    EXPECT_EQ(player.TextOf("Page/Cost/After"), "---");
    player.ShotAsItIs("boosted_beyond_the_points");

    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Page/Cost/Draw");
    player.WaitFor("LackAP");
    player.Shot("lack_ap");
    EXPECT_TRUE(player.OnServer([](local::LocalServer& server) { return server.Calls(CHOICE).empty(); }));
    EXPECT_EQ(Proxy<SeriesProxy>().LoadDifficultySetting(SeriesProxy::MinDifficultyKey), SeriesProxy::KEY_NOT_FOUND)
        << "nothing is saved of a draw that is not sent";
  });
  // Levels saved closer than the gap, as the page itself never saves them: the lower one is restored as it was, and
  // the upper one moves up to keep the gap.
  Play([](Player& player) {
    SettleAtHome(player);
    Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::MinDifficultyKey, 14);
    Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::MaxDifficultyKey, -15);
    OpenSeriesSongs(player);
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Lower"), "14");
    EXPECT_EQ(player.TextOf("Page/Range/Chosen/Upper"), "17");
  });
}

JOURNEY(series_run, a_rest_leads_home_where_the_song_list_and_the_top_go_on_with_the_same_song_and_a_draw_is_refused) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    DrawSeriesSongs(player);
    StartSeries(player);
    FinishSong(player);
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Rest");
    player.Settle();
    const std::string nextSong = player.TextOf("Song/Title");
    player.Tap("Actions/Rest");
    player.WaitForScene("Home");
    SettleAtHome(player);

    // The song selection asks first: no stays at home, yes opens the interval of the same song.
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Game");
    player.WaitForText("between two songs of a series");
    player.Shot("resume_question");
    player.TapText("No");
    player.Wait(1);  // time for the series to go on, had the No resumed it
    EXPECT_EQ(CurrentScene(), "Home");
    player.Tap("MenuDialog/Game");
    player.WaitForText("between two songs of a series");
    player.TapText("Yes");
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Rest");
    player.WaitForTextOf("Song/Title", nextSong);
    player.Shot("resumed_interval");
    player.Tap("Actions/Rest");
    player.WaitForScene("Home");

    // So does the series top's game button, while its supporters are closed.
    OpenEventTop(player, SERIES_EVENT);
    EXPECT_TRUE(player.Sees("Series/Supporters/Closed"));
    player.Tap("Series/Game");
    player.WaitForText("between two songs");
    player.Shot("top_resume_question");
    player.TapText("No");
    player.Wait(1);  // time for the series to go on, had the No resumed it
    EXPECT_EQ(CurrentScene(), "EventPage");
    player.Tap("Series/Game");
    player.WaitForText("between two songs");
    player.TapText("Yes");
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Rest");
    player.WaitUntil("the next song", [&] { return player.TextOf("Song/Title") == nextSong; }, 1);
    player.Tap("Actions/Rest");
    player.WaitForScene("Home");
  });

  // After a restart the game knows of the resting run from the start: the menu's game jump offers it, and so does
  // the top's game button.
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Game");
    player.WaitForText("between two songs of a series");
    player.TapText("Yes");
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Rest");
    player.Settle();
    player.Tap("Actions/Rest");
    player.WaitForScene("Home");
    OpenEventTop(player, SERIES_EVENT);
    player.Tap("Series/Game");
    player.WaitForText("between two songs");
    player.TapText("Yes");
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Rest");
    player.Settle();
    player.Tap("Actions/Rest");
    player.WaitForScene("Home");
  });

  // Without saved decks the entry comes first even while a run rests, and its Next reaches the lottery, whose draw
  // the server refuses: declined, the refusal leads out, as any failed request does, with nothing paid.
  Server().WithPlayer([](local::Player& me) { me.State<local::SeriesDecks>().byEvent.erase(SERIES_EVENT); });
  const int apBefore = ActionPointsOf(Server());
  Play([](Player& player) {
    EnterThroughTheSupporters(player);
    player.Settle();
    player.Tap("Page/Cost/Draw");
    player.WaitForText("still under way");
    player.Shot("draw_refused_while_resting");
    player.TapText("No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(ActionPointsOf(Server()), apBefore);
  EXPECT_EQ(RunOf(Server()).playIndex, 1);
  EXPECT_EQ(RunOf(Server()).status, static_cast<int>(local::SeriesStatus::INTERVAL));
}

JOURNEY(series_run, a_failed_song_ends_the_run_at_the_result) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    DrawSeriesSongs(player);
    StartSeries(player);
    player.WaitUntil("the play runs", [] {
      return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING;
    });
    player.Tap("Pause");
    player.Tap("PauseDialog/Left");
    player.Tap("NoGameDialog/Right");
    player.WaitForScene("Result");
    player.Shot("result_of_a_failed_run");
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return RunOf(server).status; }),
              static_cast<int>(local::SeriesStatus::FINISH));
    LeaveResults(player);
  });
}

/// The second song starts from the first one's score: given up before its first note, its end still adds up to it.
JOURNEY(series_run, a_song_given_up_before_its_first_note_after_a_cleared_one_ends_the_run_at_the_result) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    DrawSeriesSongs(player);
    StartSeries(player);
    FinishSong(player);
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Challenge");
    player.Settle();
    player.Tap("Actions/Challenge");
    player.WaitForScene("MusicalScene");
    player.WaitUntil("the play runs", [] {
      return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING;
    });
    player.Tap("Pause");
    player.Tap("PauseDialog/Left");
    player.Tap("NoGameDialog/Right");
    player.WaitForScene("Result");
    player.Shot("result_of_a_run_given_up_in_its_second_song");
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return RunOf(server).status; }),
              static_cast<int>(local::SeriesStatus::FINISH));
    LeaveResults(player);
  });
}

JOURNEY(series_run, a_redraw_pays_its_gold_for_three_new_songs) {
  Play(SettleWithRedrawGold);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenSeriesSongs(player);
    DrawSeriesSongs(player);
    player.Tap("Page/Footer/Redraw");
    player.WaitForTextOf("Dialog/After/Value", "1,000");
    player.Shot("redraw");
    player.Tap("Dialog/Decide");
    player.WaitFor("Frame/Skip");
    player.Tap("Frame/Skip");
    player.WaitFor("Page/Footer/Start");
    player.Shot("redrawn");
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->Gold(), 1'000);
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) {
      return static_cast<int>(server.Calls("/api/series/rechoice_music").size());
    }),
              1);
  });
}

JOURNEY(series_run, the_list_plays_its_songs_intros_in_turn_and_the_event_music_again_once_a_redraw_is_decided) {
  Play(SettleWithRedrawGold);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenSeriesSongs(player);
    DrawSeriesSongs(player);
    // The drawn songs in their order, then the special match, and round to the first again.
    const SeriesMusicListDTO& songs = *Proxy<SeriesProxy>().SeriesDTO()->SeriesMusicList();
    std::vector<std::string> intros;
    for (const auto& song : songs.MusicList())
      intros.push_back(Song::GetShortSongName(song->MusicProfileMaster()->FileName()));
    ASSERT_TRUE(songs.SPMusic());
    intros.push_back(Song::GetShortSongName(songs.SPMusic()->MusicProfileMaster()->FileName()));
    const auto intro = [&]() -> std::string {
      for (const std::string& cue : Audio::PlayingCues()) {
        if (std::ranges::find(intros, cue) != intros.end()) return cue;
      }
      return "";
    };
    // A song drawn twice in a row is heard as one intro that starts again.
    std::vector<std::string> expected = intros;
    expected.push_back(intros.front());
    expected.erase(std::ranges::unique(expected).begin(), expected.end());
    std::vector<std::string> heard;
    player.WaitUntil(
        "a round of intros",
        [&] {
          if (const std::string now = intro(); !now.empty() && (heard.empty() || heard.back() != now))
            heard.push_back(now);
          return heard.size() == expected.size();
        },
        120);
    EXPECT_EQ(heard, expected);

    // A decided redraw leaves the list: the intros stop for the event's music.
    player.Tap("Page/Footer/Redraw");
    player.WaitForTextOf("Dialog/After/Value", "1,000");
    player.Tap("Dialog/Decide");
    player.WaitFor("Frame/Skip");
    const std::string music = Proxy<EventProxy>().EventMasterData()->BgmName();
    // The music changes as the redraw is decided, not some time later.
    player.WaitUntil(
        "the event's music and no intro",
        [&] { return intro().empty() && testing::Value(Audio::PlayingCues(), testing::Contains(music)); }, 4);
  });
}

JOURNEY(series_run, a_song_cut_off_by_a_kill_goes_on_after_the_restart_and_its_end_counts_once) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    DrawSeriesSongs(player);
    StartSeries(player);
    SongPlayer song(player);
    song.PlayTo(15);
    player.Kill();
  });
  const std::string firstSong = RunOf(Server()).songs.front();
  Play([](Player& player) {
    ReachHome(player);
    player.WaitForText("series was cut off");
    player.Shot("series_resume");
    player.Tap("Yes");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("MusicInterval");
    player.WaitFor("Actions/Challenge");
    player.Shot("interval_after_the_restart");
    EXPECT_THAT(player.TextOf("Song/Title"), testing::StartsWith("2nd Match"));
  });
  EXPECT_EQ(RunOf(Server()).playIndex, 1);
  EXPECT_EQ(RunOf(Server()).status, static_cast<int>(local::SeriesStatus::INTERVAL));
  EXPECT_EQ(Server().Calls("/api/series/start_music").size(), 1U);
  EXPECT_EQ(Server().Calls("/api/series/finish_music").size(), 1U);
  int plays = 0;
  Server().WithPlayer([&](local::Player& me) { plays = local::RecordOf(me, firstSong).playCount; });
  EXPECT_EQ(plays, 1);
}

// A series given up at the resume question stays to be taken up until the server has cancelled it.
JOURNEY(series_run, a_series_given_up_after_a_kill_is_asked_about_again_until_its_cancel_is_answered) {
  Play([](Player& player) {
    OpenSeriesSongsWithDecks(player);
    DrawSeriesSongs(player);
    StartSeries(player);
    SongPlayer song(player);
    song.PlayTo(5);
    player.Kill();
  });
  const auto giveUp = [](Player& player) {
    ReachHome(player);
    player.WaitForText("series was cut off");
    player.Tap("SystemDialog/No");
    player.WaitForText("Give the whole series up?");
    player.Tap("SystemDialog/Yes");
  };
  Server().FailNext("/api/series/cancel");
  Play([&](Player& player) {
    giveUp(player);
    player.WaitForText("Try again?");
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(RunOf(Server()).status, static_cast<int>(local::SeriesStatus::IN_PLAY));
  Play([&](Player& player) {
    giveUp(player);
    player.WaitUntil("the cancel", [] { return !Proxy<MusicalProxy>().HasResumeData(); });
    SettleAtHome(player);
  });
  EXPECT_EQ(Server().Calls("/api/series/cancel").size(), 2U);
}

}  // namespace
}  // namespace tunora::journey
