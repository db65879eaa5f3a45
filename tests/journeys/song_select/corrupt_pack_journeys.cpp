/*
 * Plays a song so that its pack is stored, overwrites the stored file with rubbish and starts the
 * song again. The game must ask, fetch the pack once more and play it to the end. The number of
 * requests for the pack, read from the local server's record of calls, shows that the fetch took
 * place.
 */
#include <filesystem>
#include <fstream>
#include "local_server/local_server.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "server/load/load_proxy.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

std::string SongPack() { return Song::GetSongCpkName(Proxy<MusicSelectProxy>().PullSelectedMusic()->SongName()); }

// The pack's name is handed over as an argument and taken by value, so the lambda captures nothing
// from this thread's stack.
int PackFetches(Player& player, const std::string& pack) {
  return player.OnServer(
      [](local::LocalServer& server, std::string name) { return static_cast<int>(server.Calls(name).size()); }, pack);
}

/// Plays the chosen song once, so that its pack is stored, and then spoils the stored file as a broken disk would.
void SpoilStoredSong(Player& player) {
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  FinishSong(player);
  LeaveResults(player);
  player.WaitForScene("MusicSelect");
  const std::filesystem::path stored = std::filesystem::path(Root::Get().Proxy().DownloadsPath()) / SongPack();
  ASSERT_TRUE(std::filesystem::exists(stored));
  const auto size = std::filesystem::file_size(stored);
  // Truncates the file and fills half its former length with one repeated byte: 4,000 bytes become
  // 2,000. The file still exists, so mere presence cannot tell that it is spoilt.
  std::ofstream(stored, std::ios::binary | std::ios::trunc) << std::string(size / 2, '\x5a');
}

JOURNEY(corrupt_pack, a_spoilt_song_is_fetched_again_after_the_question_and_played) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    SpoilStoredSong(player);
    const std::string pack = SongPack();
    // Counted after the first play and the spoiling, so that the later difference is due to the
    // second start alone.
    const int fetched = PackFetches(player, pack);
    EXPECT_GE(fetched, 1);

    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForText("is damaged");
    player.Shot("spoilt_song");
    player.TapText("Yes");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(PackFetches(player, pack), fetched + 1);
    // After the repair the loader must regard the stored pack as good, or the next start would
    // fetch it again.
    EXPECT_FALSE(Proxy<LoadProxy>().NeedsToDownload(pack));
    const Shared<MusicalGameData> played = FinishSong(player);
    EXPECT_TRUE(played->IsFullCombo());
    EXPECT_GT(played->Score(), 0);
  });
}

}  // namespace
}  // namespace tunora::journey
