/*
 * Plays songs whose chart or timeline text is damaged on the local server, and checks that a bad
 * chart stops the play before it starts while a bad timeline does not. Each journey first swaps
 * the text in the song's pack, then starts a play that loads it. Errors that are expected are
 * named before the song is entered, and the calls the server received are counted last.
 */
#include "engine/core/scene.h"
#include "engine/format/strings.h"
#include "proxies/settings/game_setting_proxy.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr char STAGE_MUSICAL[] = "music_30_5001_0001_1";
const PlayOptions ANY_SCENE{.firstScene = "Unavailable"};

/// The server hands out the pack of a piece of music with one file's text replaced. In `text`, ";" ends a line.
void ServeDamaged(local::LocalServer& server, const std::string& piece, const std::string& file,
                  std::string_view text) {
  // The qualified name reaches the function in the enclosing namespace, which this one of the same
  // name hides from a plain call.
  journey::ServeDamaged(
      server, "contents/musical/music/" + piece + ".orvex3d.e",
      {{"contents/musical/music/" + piece + "/bm/bm_" + piece + "_" + file, ReplaceAll(text, ";", "\n")}});
  server.SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
}

void GiveUp(Player& player) {
  player.Tap("Pause");
  player.Tap("PauseDialog/Left");
  player.Tap("NoGameDialog/Right");
  player.WaitUntil("the play is left", [] { return CurrentScene() != "MusicalScene"; });
}

JOURNEY(rhythm, leaves_a_malformed_chart_before_it_is_paid_for) {
  const std::pair<const char*, const char*> charts[] = {
      {"cut_short", "MFile 1 5 480;MTrk;0 Tempo"},
      {"three_lanes", "BPM 120;TRACK a;24 1 1 Normal;TRACK b;TRACK c"},
      {"no_such_channel",
       "MFile 1 5 480;MTrk;0 Meta Header;0 Tempo 500000;TrkEnd;MTrk;0 On ch=5 n=60;40 Off ch=5 n=60;TrkEnd;"
       "MTrk;TrkEnd;MTrk;TrkEnd;MTrk;TrkEnd"}};
  for (const auto& [name, chart] : charts) {
    SCOPED_TRACE(name);
    ServeDamaged(Server(), "music_0001", "easy.txt", chart);
    Play({.firstScene = "Unavailable", .device = name}, [](Player& player) {
      player.ExpectError("bm_music_0001_easy.txt: ");
      player.ExpectError("The play cannot be loaded");
      EnterSong(player);
      player.WaitForText("could not be loaded");
      player.Tap("Ok");
      ReachTitle(player);
    });
  }
  // Looked at after the loop, so a call made for any one of the three charts is enough to fail.
  EXPECT_THAT(Server().Calls("/api/musics"), testing::IsEmpty());
}

JOURNEY(rhythm, plays_on_through_a_malformed_timeline) {
  // The bad rows include a time with no command, a negative number, one too large for 32 bits, a
  // time that is not a number and a tempo of zero. The row at 32 is well formed.
  ServeDamaged(Server(), "music_0001", "easy_bg.txt",
               "BPM 120;0 p_nonsense;8;16 p_stay -5;24 e_stay 99999999999;x y;32 p_stay 1;BPM 0;40 e_stay");
  Play(ANY_SCENE, [](Player& player) {
    player.ExpectError("p_nonsense");
    player.ExpectError("背景ID");
    player.ExpectError("effectId");
    EnterSong(player);
    SongPlayer(player).PlayTo(10);
    // Notes still count, so the chart goes on although its timeline is broken.
    EXPECT_GT(Musical::SI()->GameData()->GetCombo(), 0);
    GiveUp(player);
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
}

JOURNEY(rhythm, a_stage_musical_whose_timeline_names_no_picture_can_be_paused_and_left) {
  ServeDamaged(Server(), "music_0005", "easy_bg.txt", "BPM 120;0 g_gallery");
  Play(ANY_SCENE, [](Player& player) {
    // Waits for whichever scene came first, as the settings are reached through its SceneBase.
    player.WaitForScene(CurrentScene());
    // The plain stage then stands in for the pictures.
    Scene::FindComponent<SceneBase>()->GetProxy<GameSettingProxy>().GameSetting()->SetShouldShowNormalEffect(false);
    EnterSong(player, STAGE_MUSICAL);
    SongPlayer(player).PlayTo(2);
    GiveUp(player);
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
