#include "engine/core/scene.h"
#include "engine/widgets/selectable.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "scenes/root/root.h"
#include "screens/song_select/parade/parade_music_list.h"
#include "tests/journeys/result/result_route.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

constexpr char CONFETTI_MARCH[] = "music_profile_30_6001_0001";
constexpr char VICTORY_LAP[] = "music_profile_30_6002_0001";

template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

std::string SelectedParadeSong() {
  return Proxy<ParadeMusicSelectProxy>().PullSelectedParadeMusic()->MusicProfileMaster()->Code();
}

bool IsEnabled(Player& player, const std::string& path) {
  return player.WaitFor(path)->GetComponentInChildren<Selectable>()->Interactable();
}

void WaitForRest(Player& player) {
  player.WaitUntil("the songs at rest", [] { return !Scene::FindComponent<ParadeMusicList>()->IsSliding(); });
  player.Wait(0.5);
}

/// From the song list's categories, to a parade page at rest.
void ReachParade(Player& player) {
  ReachSongList(player);
  player.Wait(1);  // the category waits for the opponent's figure
  player.Tap("RightSlide/Term");
  player.Tap("Categories/Parade");
  player.WaitForScene("MusicSelectParade");
  player.WaitFor("Songs/Cards");
  player.Wait(1.5);
}

void ReachOrderPage(Player& player) {
  player.Tap("ButtonDecide");
  player.WaitFor("Challenge");
  player.Wait(1);
  while (player.Sees("Guide")) {  // the first visit explains the boosts
    if (Player::CanTap("Guide/Next")) player.Tap("Guide/Next");
    player.Wait(0.5);
  }
}

JOURNEY(parade, shows_a_locked_song_and_plays_an_open_one_for_its_mission) {
  Play([](Player& player) {
    ReachParade(player);
    player.Shot("parade");
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    EXPECT_TRUE(player.CanTap("ButtonDecide"));

    player.Tap("Arrows/RightArrow");
    WaitForRest(player);
    player.Shot("locked");
    EXPECT_EQ(SelectedParadeSong(), VICTORY_LAP);
    EXPECT_TRUE(player.Sees("LockJacket"));
    EXPECT_EQ(player.TextOf("Release"), "2026/01/01 12:00 release");
    EXPECT_FALSE(IsEnabled(player, "ButtonDecide"));
    EXPECT_FALSE(IsEnabled(player, "Difficulties/Normal"));
    EXPECT_FALSE(IsEnabled(player, "Missions"));
    EXPECT_EQ(player.TextOf("InfoGroup/Cost"), "-");

    player.Tap("Dots/Row/UnlockSmall");
    WaitForRest(player);
    EXPECT_EQ(SelectedParadeSong(), CONFETTI_MARCH);
    player.Tap("Missions");
    player.WaitFor("ParadeRewardDialog/Ok");
    player.Wait(0.5);
    player.Shot("missions");
    player.Tap("ParadeRewardDialog/Ok");
    player.WaitUntilGone("ParadeRewardDialog");

    ReachOrderPage(player);
    player.Shot("order");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().MusicMasterCode(), "music_30_6001_0001_1");
    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);

    player.WaitForScene("MusicSelectParade");
    player.WaitFor("ParadeRewardDialog/Ok");
    player.Wait(0.5);
    player.Shot("missions_completed");
    EXPECT_TRUE(player.SeesText("Victory Lap"));
    player.Tap("ParadeRewardDialog/Ok");
    player.WaitUntilGone("ParadeRewardDialog");
    player.WaitFor("Clear/Stamp");
    player.Wait(1.5);
    player.Shot("first_clear");

    // The mission's reward opened the second song.
    player.Tap("Arrows/RightArrow");
    WaitForRest(player);
    EXPECT_FALSE(player.Sees("LockJacket"));
    EXPECT_TRUE(IsEnabled(player, "ButtonDecide"));
    player.Shot("unlocked");

    player.Tap("RightSlide/Term");
    player.WaitFor("Categories/Fold");
    player.Wait(0.5);
    player.Shot("categories");
    player.TapText("Standard Songs");
    player.WaitForScene("MusicSelect");
  });
}

}  // namespace
}  // namespace tunora::journey
