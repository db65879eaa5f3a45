#include "local_server/core/database.h"
#include "local_server/rules/songs.h"
#include "proxies/play/musical_proxy.h"
#include "rhythm/chart/rhythm_icon_time.h"
#include "rhythm/play/musical_sound_player.h"
#include "server/vo/music_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr char PLAY_PATH[] = "/api/musics";
constexpr int EASY_SONG_NOTES = 66;
constexpr int EASY_SONG_SECONDS = 69;
const PlayOptions ANY_SCENE{.firstScene = "Unavailable"};

void SkipTutorial(local::LocalServer& server) { server.SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }

int CountPlayCalls(local::LocalServer& server, const std::string& method) {
  return static_cast<int>(std::ranges::count(server.Calls(PLAY_PATH), method, &local::Request::method));
}

local::SongRecord RecordOfEasySong(local::LocalServer& server) {
  local::SongRecord record;
  server.WithPlayer([&](local::Player& player) { record = local::RecordOf(player, EASY_SONG); });
  return record;
}

/// Score, combo, tension and the skills' timetables.
Json StateOfPlay() {
  const MusicalGameData& data = *Musical::SI()->GameData();
  return JsonArray{data.Score(), data.GetCombo(), data.Tension(), ToJson(data.Skills().GetSkillTimetables())};
}

/// The times of its start and its end.
std::pair<float, float> FirstLongNote(const MidiFile& chart) {
  std::set<std::pair<float, float>> notes;
  for (const MidiTrack& track : chart.Tracks) {
    for (size_t i = 0; i < track.Datas.size(); i += 2) {
      const MidiData& start = track.Datas[i];
      const MidiData& end = track.Datas[i + 1];
      if (!RhythmIconTime::IsSixteenNote(chart.Division, end.IntTime - start.IntTime))
        notes.emplace(start.Time, end.Time);
    }
  }
  return *notes.begin();
}

JOURNEY(rhythm, resumes_a_play_that_was_killed_inside_a_hold) {
  SkipTutorial(Server());
  const std::string before = Play([](Player& player) -> std::string {
    SettleAtHome(player);
    EnterSong(player);
    SongPlayer song(player);
    song.PlayTo(20);
    song.PlayUntil("a long note is held", [&] { return song.IsHolding(); });
    song.PlayTo(SongPlayer::ChartTime() + 0.2f);
    player.Kill(Json(SerializeJson(StateOfPlay())));
  });

  const int score = Play([&](Player& player) {
    ReachHome(player);
    player.WaitForText("cut off");
    player.Tap("Yes");
    player.WaitForScene("MusicalScene");
    player.WaitUntil("the countdown runs", [] { return Musical::IsInstanced(); });
    player.Wait(1);  // a moment of the countdown, which runs by the play's clock
    player.ShotAsItIs("resumed");
    EXPECT_EQ(SerializeJson(StateOfPlay()), before);
    EXPECT_GT(Musical::SI()->MusicalSoundPlayer()->PlayTime(), 19);
    const Ref<MusicalProxy> proxy = &Musical::SI()->GetProxy<MusicalProxy>();

    const Shared<MusicalGameData> data = FinishSong(player);
    EXPECT_EQ(data->MaxCombo(), EASY_SONG_NOTES);
    EXPECT_EQ(std::ssize(data->TapLogs()), EASY_SONG_NOTES);
    EXPECT_EQ(data->GetDetail().total_time, EASY_SONG_SECONDS);
    EXPECT_FALSE(proxy->HasResumeData());
    return data->Score();
  });
  EXPECT_EQ(CountPlayCalls(Server(), "POST"), 1) << "the play is paid for once";
  EXPECT_EQ(RecordOfEasySong(Server()).bestScore, score);
}

// The end of a song reaches the server, and the game is killed before it reads the answer. After the restart the song
// is over and is not offered again: its end goes again as the same call, which the server answers as it answered the
// first, and the result comes, with the song counted once. Once the server no longer keeps that answer, the player is
// told that the end was counted before, and comes to the song list, where a result leads.
JOURNEY(rhythm, a_song_killed_after_its_end_reached_the_server_comes_to_its_result_and_is_counted_once) {
  SkipTutorial(Server());
  const auto killAfterTheEnd = [](Player& player) {
    SettleAtHome(player);
    EnterSong(player);
    SongPlayer song(player);
    player.OnServer([](local::LocalServer& server) { server.LoseNext(PLAY_PATH); });
    song.PlayToEnd();
    player.WaitForText("Try again?");
    player.Kill();
  };

  Play(killAfterTheEnd);
  Play([](Player& player) {
    ReachSceneStart(player, "Home");
    player.WaitUntil(
        "the result, or a dialog", [] { return CurrentScene() == "Result" || Player::Sees("SystemDialog"); }, 30);
    EXPECT_FALSE(player.Sees("SystemDialog")) << "the song is offered again, or its end was refused";
    player.WaitForScene("Result");
  });
  EXPECT_EQ(RecordOfEasySong(Server()).playCount, 1);

  Play(killAfterTheEnd);
  Server().WithWorld([](local::World& world) { world.Storage().Query("delete from answers"); });
  Play([](Player& player) {
    ReachSceneStart(player, "Home");
    player.WaitForText("had already reached the server");
    player.Shot("counted_before_the_cut");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("MusicSelect");
  });
  EXPECT_EQ(RecordOfEasySong(Server()).playCount, 2);
  EXPECT_EQ(CountPlayCalls(Server(), "POST"), 2) << "each play is paid for once";
}

JOURNEY(rhythm, skips_back_while_a_long_note_is_half_in_view) {
  SkipTutorial(Server());
  Play(ANY_SCENE, [](Player& player) {
    EnterSong(player);
    SongPlayer(player).PlayTo(0);
    Musical& play = *Musical::SI();
    const auto hitsFromStartTo = [&](float seconds) {
      play.MusicalSoundPlayer()->SkipTo(0);
      play.Skip(0);
      const int before = play.GameData()->GetCombo();
      SongPlayer(player).PlayTo(seconds);
      return play.GameData()->GetCombo() - before;
    };
    const auto [start, end] = FirstLongNote(play.Param()->MidiFile());
    const float travel = RhythmIconTime::GetTimeToTapPoint(play.Param()->GameSetting().MusicSpeedRate());

    const int hits = hitsFromStartTo(end + 0.1f);
    hitsFromStartTo((start + end) / 2 - travel);
    EXPECT_EQ(hitsFromStartTo(end + 0.1f), hits);
    EXPECT_EQ(play.GameData()->MissCount(), 0);

    // A skip by an offset counts from where the song stands.
    const int64_t at = play.MusicalSoundPlayer()->PlaySongTime();
    play.MusicalSoundPlayer()->SkipWithOffset(-500);
    EXPECT_NEAR(play.MusicalSoundPlayer()->PlaySongTime(), at - 500, 40);
  });
}

JOURNEY(rhythm, counts_a_retried_end_once) {
  SkipTutorial(Server());
  Play(ANY_SCENE, [](Player& player) {
    EnterSong(player);
    SongPlayer song(player);
    // The first try is refused; the second is carried out, but its answer is lost.
    player.OnServer([](local::LocalServer& server) { server.FailNext(PLAY_PATH); });
    song.PlayToEnd();
    player.WaitFor("Yes");
    player.OnServer([](local::LocalServer& server) { server.LoseNext(PLAY_PATH); });
    player.Tap("Yes");
    player.WaitUntil("the second try has failed", [&] {
      return player.OnServer([](local::LocalServer& server) { return CountPlayCalls(server, "PUT"); }) >= 2;
    });
    player.Shot("end_failed");
    player.Tap("Yes");
    player.WaitUntil("the rhythm scene is left", [] { return CurrentScene() != "MusicalScene"; });
  });
  EXPECT_EQ(CountPlayCalls(Server(), "PUT"), 3);
  EXPECT_EQ(RecordOfEasySong(Server()).playCount, 1);
  EXPECT_EQ(RecordOfEasySong(Server()).clearCount, 1);
}

JOURNEY(rhythm, leaves_a_song_without_a_chart_before_it_is_paid_for) {
  SkipTutorial(Server());
  // No pack has a chart or a timeline for this difficulty.
  std::vector<MusicMasterVO> songs;
  Server().WithWorld([&](local::World& world) { songs = world.masters.All<MusicMasterVO>(); });
  std::ranges::find(songs, EASY_SONG, &MusicMasterVO::code)->difficulty = 0;
  Server().SetTable(songs);

  Play(ANY_SCENE, [](Player& player) {
    player.ExpectError("/bm/bm_");
    player.ExpectError("The play cannot be loaded");
    EnterSong(player);
    player.WaitForText("could not be loaded");
    player.Shot("unplayable");
    player.Tap("Ok");
    ReachTitle(player);
  });
  EXPECT_EQ(CountPlayCalls(Server(), "POST"), 0);
}

}  // namespace
}  // namespace tunora::journey
