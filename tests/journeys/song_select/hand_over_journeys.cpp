#include <filesystem>
#include "engine/core/scene.h"
#include "local_server/local_server.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "server/load/load_proxy.h"
#include "tests/journeys/result/result_route.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

std::string SongPack() { return Song::GetSongCpkName(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName()); }

void ReachOrderPage(Player& player) {
  player.Tap("ButtonDecide");
  player.WaitFor("Challenge");
  player.Wait(1);
  while (player.Sees("Guide")) {  // the first visit explains the boosts
    if (Player::CanTap("Guide/Next")) player.Tap("Guide/Next");
    player.Wait(0.5);
  }
}

/// A pack that opens, so that the loader has nothing against it, but lacks the song.
void StoreDamagedSong(Player& player) {
  bool isStored = false;
  Scene::FindComponent<SceneBase>()->Download({SongPack()}, [&] { isStored = true; });
  player.WaitUntil("the song is stored", [&] { return isStored; });
  const std::filesystem::path downloads = Root::Get().Proxy().DownloadsPath();
  const std::string intro = Song::GetIntroCpkName(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName());
  copy_file(downloads / intro, downloads / SongPack(), std::filesystem::copy_options::overwrite_existing);
}

JOURNEY(song_list, the_choice_survives_the_order_page_and_the_play_and_gains_its_best_score) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Tap("Arrows/Next");
    player.Tap("Difficulties/Hard");
    const std::string code = Proxy<MusicSelectProxy>().PullSelectedMusic()->MusicMaster()->Code();
    const std::string level = player.TextOf("InfoGroup/Level");
    ReachOrderPage(player);
    player.PressBack();
    player.WaitFor("InfoGroup/Frame");
    EXPECT_EQ(player.TextOf("InfoGroup/Level"), level);
    ReachOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().MusicMasterCode(), code);

    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    player.Wait(1);
    player.Shot("played");
    const auto played = Proxy<MusicSelectProxy>().PullSelectedMusic();
    EXPECT_EQ(played->MusicMaster()->Code(), code);
    EXPECT_GT(played->BestScore(), 0);
    player.Tap("Frame/Reward");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("RewardDialog/Combo/Step4/Reached"));
    EXPECT_TRUE(player.Sees("RewardDialog/Clear/Step1/Reached"));
    EXPECT_FALSE(player.Sees("RewardDialog/Clear/Step2/Reached"));
    player.Shot("rewards_reached");
  });
}

JOURNEY(song_list, a_damaged_song_is_fetched_again_and_a_refusal_leaves_the_button_working) {
  Play([](Player& player) {
    ReachSongList(player);
    player.ExpectError("CantPlaySong");
    StoreDamagedSong(player);
    ReachOrderPage(player);
    player.Tap("Challenge");
    player.WaitForText("Download it again?");
    player.Wait(0.5);
    player.Shot("damaged");
    player.PressBack();
    player.WaitUntilGone("SystemDialog");
    EXPECT_TRUE(Proxy<LoadProxy>().NeedsToDownload(SongPack()));

    StoreDamagedSong(player);
    player.Tap("Challenge");
    player.TapText("Yes");
    player.WaitForScene("MusicalScene");
  });
}

JOURNEY(song_list, the_first_lesson_lets_only_the_next_control_through) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 10);
  Play({.firstScene = "MusicSelect"}, [](Player& player) {
    player.WaitForScene("MusicSelect");
    player.Wait(2);
    player.Shot("lesson");
    EXPECT_FALSE(Player::CanTap("Difficulties/Hard"));
    player.Tap("ButtonDecide");
    player.WaitFor("Challenge");
    player.Wait(2);
    player.Shot("lesson_tips");
    for (int page = 0; page < 5 && Player::CanTap("TutorialGuide/Next"); ++page) {
      player.Tap("TutorialGuide/Next");
      player.Wait(1);
    }
    player.Tap("TutorialGuide/Challenge");
    player.WaitForScene("MusicalScene");
  });
}

}  // namespace
}  // namespace tunora::journey
