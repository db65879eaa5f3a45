#include "engine/audio/audio.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

Shared<MusicDTO> SelectedSong() { return Root::Get().Proxy().GetProxy<MusicSelectProxy>().PullSelectedMusic(); }

JOURNEY(song_list, the_dialogs_show_the_selected_song) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Wait(1);
    player.Shot("list");
    player.Tap("Frame/Detail");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("DetailDialog/Composer"), SelectedSong()->Composer());
    player.Shot("detail");
    player.PressBack();
    player.WaitUntilGone("DetailDialog");

    player.Tap("Frame/Reward");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("RewardDialog/Reached"));
    player.Shot("rewards");
    const std::string threshold = player.TextOf("RewardDialog/Score/Step4");
    player.Tap("RewardDialog/Score/Step4");
    player.WaitForText("SCORE " + threshold);
    player.Wait(0.5);
    player.Shot("reward");
    player.Tap("AchievementDialog/Close");
    player.Tap("RewardDialog/Close");

    player.Tap("Frame/Ranking");
    player.WaitForText("(Score:---)");
    player.Wait(0.5);
    player.Shot("ranking");
    const std::string thisWeek = player.TextOf("RankingDialog/Players");
    player.Tap("LastWeek");
    player.Step(2);
    EXPECT_NE(player.TextOf("RankingDialog/Players"), thisWeek);
    player.Tap("ThisWeek");
    player.Step(2);
    EXPECT_EQ(player.TextOf("RankingDialog/Players"), thisWeek);
    player.Tap("RankingDialog/Close");
    player.WaitUntilGone("RankingDialog");

    player.Tap("RightSlide/Term");
    player.Wait(0.5);
    player.Shot("categories");
    player.PressBack();
    player.WaitUntilGone("Categories");
    player.PressBack();
    player.WaitForScene("Home");
  });
}

}  // namespace
}  // namespace tunora::journey
