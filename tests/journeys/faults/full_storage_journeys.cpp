#include "foundation/files/file_utils.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/faults/small_file_system.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

/// A device whose storage fills up, or can only be read: a write that the game can do without is passed over, and one
/// that it cannot is held until the player, told why, has made room and tries again. Nothing is lost, and nothing is
/// counted twice.
namespace tunora::journey {
namespace {

/// Room for the game's data and downloads, on a file system that the journey fills.
constexpr int DEVICE_KILOBYTES = 128 * 1024;
constexpr int DATA_KILOBYTES = 4096;
/// Files and folders enough for the game's data and downloads.
constexpr int DEVICE_FILES = 4096;
constexpr char FULL[] = "This device's storage is full";
constexpr char READ_ONLY[] = "This device's storage cannot be written";

int UserId() { return Proxy<UserProxy>().LoginInfo()->User()->InquiryId(); }

int ReachHomeAsSomeone(Player& player) {
  ReachHome(player);
  return UserId();
}

void FillDevice() { FillFolder(FileUtils::PersistentDataPath()); }
void FreeDevice() { FreeFolder(FileUtils::PersistentDataPath()); }

/// Of the one player on the server.
template <class Read>
auto OnThePlayer(Journey& journey, Read read) {
  std::invoke_result_t<Read, local::Player&> value{};
  journey.Server().WithWorld([&](local::World& world) { value = read(*world.Players().at(0)); });
  return value;
}

int Plays(Journey& journey) {
  return OnThePlayer(journey, [](local::Player& player) { return local::RecordOf(player, EASY_SONG).playCount; });
}

int PaidGems(Journey& journey) {
  return OnThePlayer(journey, [](local::Player& player) { return player.State<local::UserState>().paidGems; });
}

// The start's answers are stored as they come; one that finds no room is read again once there is, and not asked for
// again. The notifications' schedule, which the start also keeps, is passed over.
JOURNEY(storage, a_title_start_on_a_full_or_read_only_store_says_so_and_goes_on_once_it_can_write) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  const int userId = Play(ReachHomeAsSomeone);
  EXPECT_EQ(Play([](Player& player) {
              ReachTitle(player);
              FillDevice();
              player.Tap("StartButton");
              player.WaitForText(FULL);
              player.Shot("start_on_a_full_store");
              EXPECT_FALSE(player.SeesText("Connection error"));
              FreeDevice();
              player.Tap("SystemDialog/Yes");
              return ReachHomeAsSomeone(player);
            }),
            userId);

  // Read-only from the start, as after the system remounted it; the player makes it writable meanwhile.
  disk->SetReadOnly(true);
  EXPECT_EQ(Play([&](Player& player) {
              ReachTitle(player);
              player.Tap("StartButton");
              player.WaitForText(READ_ONLY);
              player.Shot("start_on_a_read_only_store");
              disk->SetReadOnly(false);
              player.Tap("SystemDialog/Yes");
              return ReachHomeAsSomeone(player);
            }),
            userId);
  Server().WithWorld([](local::World& world) { EXPECT_EQ(world.Players().size(), 1u); });
}

// A first start on a device that is full already, or read-only: the settings that have their defaults (where downloads
// go, the language) are passed over, and the player's store, which the game cannot do without, is told, with a try
// again.
JOURNEY(storage, a_first_start_on_a_full_or_read_only_device_says_so_and_goes_on_once_it_can_write) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  std::filesystem::create_directories(DeviceFolder() / "data");
  FillFolder(DeviceFolder() / "data");
  Play([](Player& player) {
    player.WaitForText(FULL);
    player.Shot("first_start_on_a_full_device");
    FreeDevice();
    player.Tap("SystemDialog/Yes");
    ReachHome(player);
  });
  Server().WithWorld([](local::World& world) { EXPECT_EQ(world.Players().size(), 1u); });
  // Nothing of the start that could not begin is left to be taken for a store that has lost its account.
  Play([](Player& player) {
    ReachHome(player);
    EXPECT_FALSE(player.SeesText("Data Cannot Be Read"));
  });

  // Read-only before the first start, as a device whose system has remounted it so; the player makes it writable.
  const auto other = MountSmall(DeviceFolder("read_only"), DEVICE_KILOBYTES);
  if (!other) return;
  std::filesystem::create_directories(DeviceFolder("read_only") / "data");
  std::filesystem::create_directories(DeviceFolder("read_only") / "cache");
  other->SetReadOnly(true);
  Play({.device = "read_only"}, [&](Player& player) {
    player.WaitForText(READ_ONLY);
    other->SetReadOnly(false);
    player.Tap("SystemDialog/Yes");
    ReachHome(player);
  });
  Server().WithWorld([](local::World& world) { EXPECT_EQ(world.Players().size(), 2u); });
}

// A first start on a device that cannot make the game's folders, read-only or with room for no more files: the window
// opens and asks as for any write that the storage refuses, and once the player has made it writable, or made room,
// the folders are made and the first start goes on. The account is kept in them.
JOURNEY(storage, a_first_start_that_cannot_make_its_folders_asks_and_makes_them_once_it_can_write) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  disk->SetReadOnly(true);
  const int userId = Play([&](Player& player) {
    player.WaitForText(READ_ONLY);
    player.Shot("first_start_without_folders_on_a_read_only_device");
    disk->SetReadOnly(false);
    player.Tap("SystemDialog/Yes");
    return ReachHomeAsSomeone(player);
  });
  EXPECT_EQ(Play(ReachHomeAsSomeone), userId);

  const std::filesystem::path full = DeviceFolder("full");
  const auto other = MountSmall(full, DEVICE_KILOBYTES, DEVICE_FILES);
  if (!other) return;
  FillFolderWithFiles(full);
  Play({.device = "full"}, [&](Player& player) {
    player.WaitForText(FULL);
    player.Shot("first_start_without_folders_on_a_full_device");
    FreeFolderOfFiles(full);
    player.Tap("SystemDialog/Yes");
    ReachHome(player);
  });
  Server().WithWorld([](local::World& world) { EXPECT_EQ(world.Players().size(), 2u); });
}

// An answer that cannot be stored is told for what it is, not as a server out of reach.
JOURNEY(storage, a_song_list_that_cannot_be_stored_says_so_and_comes_once_there_is_room) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    SettleAtHome(player);
    FillDevice();
    player.Tap("MainButtons/Game");
    player.WaitForText(FULL);
    EXPECT_FALSE(player.SeesText("Connection error"));
    EXPECT_FALSE(player.SeesText("could not be reached"));
    FreeDevice();
    player.Tap("SystemDialog/Yes");
    player.WaitForScene("MusicSelect");
  });
}

/// Plays the easy song from home to its end, with the storage filled halfway: its taps' rows are passed over, and its
/// end is held until it can be kept.
void EndTheSongOnAFullStore(Player& player) {
  SettleAtHome(player);
  EnterSong(player);
  SongPlayer song(player);
  song.PlayTo(5);
  FillDevice();
  song.PlayToEnd();
  player.WaitForText(FULL);
}

// The end of a song goes only once it is kept, so that a cut cannot count it twice. Tried again with room, it counts
// once and leads to its result; left for later, the song is offered again at the next start, and counts once then.
JOURNEY(storage, a_song_end_on_a_full_store_waits_until_it_is_kept_and_counts_once) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    EndTheSongOnAFullStore(player);
    player.Shot("song_end_on_a_full_store");
    FreeDevice();
    player.Tap("SystemDialog/Yes");
    player.WaitForScene("Result");
  });
  EXPECT_EQ(Plays(*this), 1);
  Play([](Player& player) {
    const EndAfterTheKill end = ReachHomeAfterAKilledEnd(player, true);
    EXPECT_FALSE(end.isLeft) << "the rows of a play that went stayed";
  });

  Play([](Player& player) {
    EndTheSongOnAFullStore(player);
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
    FreeDevice();
  });
  EXPECT_EQ(Plays(*this), 1) << "a song end that was not kept went";
  Play([](Player& player) {
    const EndAfterTheKill end = ReachHomeAfterAKilledEnd(player, false);
    ASSERT_TRUE(end.isOffered);
    player.Tap("Yes");
    FinishSong(player);
    player.WaitForScene("Result");
  });
  EXPECT_EQ(Plays(*this), 2);
}

/// From home as far as the store's sheet for the first product on sale.
void AskTheStore(Player& player) {
  SettleAtHome(player);
  player.Tap("BuyButton");
  player.Tap("Products/Buy");
  player.WaitFor("StoreSheet/Buy");
}

void TryAgainAndWaitUntilConsumed(Player& player, const std::string& gotten) {
  player.Tap("StoreSheet/Buy");
  player.WaitForText(gotten);
  player.Tap("Success/Ok");
  player.WaitUntil("the purchase to be consumed", [] { return ReadStoreLedger().owned.empty(); });
}

// The store keeps its ledger in the data folder. A purchase that it cannot record is not taken: its sheet says why,
// and takes the payment once the player tries again with room; the server credits it once.
JOURNEY(storage, a_purchase_on_a_full_or_read_only_store_is_taken_only_once_it_is_recorded_and_credited_once) {
  const auto disk = MountSmall(DeviceFolder() / "data", DATA_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    AskTheStore(player);
    FillDevice();
    player.Tap("StoreSheet/Buy");
    player.WaitForText("not enough free space on this device to record the purchase");
    player.Shot("purchase_on_a_full_store");
    EXPECT_TRUE(player.SeesText("You have not been charged."));
    EXPECT_EQ(ReadStoreLedger().orderCount, 0);
    FreeDevice();
    TryAgainAndWaitUntilConsumed(player, "You got 250 gems");
  });
  EXPECT_EQ(PaidGems(*this), STARTER_GEMS);

  disk->SetReadOnly(true);
  Play([&](Player& player) {
    AskTheStore(player);
    player.Tap("StoreSheet/Buy");
    player.WaitForText("cannot be written, so the purchase cannot be recorded");
    player.Shot("purchase_on_a_read_only_store");
    disk->SetReadOnly(false);
    TryAgainAndWaitUntilConsumed(player, "You got 100 gems");
    EXPECT_EQ(ReadStoreLedger().orderCount, 2);
  });
  EXPECT_EQ(PaidGems(*this), STARTER_GEMS + 100);
}

/// Buys the first product on sale, with the storage filled up while the server credits it: the gems come, and the
/// store cannot record that the purchase is done.
void BuyAsTheStorageFillsUp(Player& player, const std::string& gotten) {
  AskTheStore(player);
  player.OnServer([](local::LocalServer& server) { server.StallNext("/api/shop/buy_pulse_gem"); });
  player.Tap("StoreSheet/Buy");
  player.WaitUntil("the purchase to be sent", [&] {
    return player.OnServer([](local::LocalServer& server) { return server.StalledCount(); }) == 1;
  });
  FillDevice();
  player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
  player.WaitForText(gotten);
  EXPECT_TRUE(player.SeesText("storage is full, so the purchase could not be closed"));
  EXPECT_FALSE(player.SeesText("Purchase failed"));
  EXPECT_EQ(ReadStoreLedger().owned.size(), 1u);
}

// A purchase credited as the storage fills up is told as done, with what is wrong. With room again in the same run,
// the store closes it at its next use and asks nothing; after a restart it is completed as one that was cut off, and
// the server credits it once.
JOURNEY(storage, gems_credited_as_the_storage_fills_up_are_told_as_come_and_counted_once) {
  const auto disk = MountSmall(DeviceFolder() / "data", DATA_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    BuyAsTheStorageFillsUp(player, "You got 250 gems");
    player.Shot("gems_come_on_a_full_store");
    FreeDevice();
    player.Tap("Success/Ok");
    player.WaitUntil("the purchase to be closed", [] { return ReadStoreLedger().owned.empty(); });
    player.Settle();
    EXPECT_FALSE(player.SeesText("Unfinished purchase"));
  });
  EXPECT_EQ(PaidGems(*this), STARTER_GEMS);

  Play([](Player& player) {
    BuyAsTheStorageFillsUp(player, "You got 100 gems");
    player.Tap("Success/Ok");
    player.Settle();
    EXPECT_FALSE(player.SeesText("Unfinished purchase")) << "a purchase done in this run is offered again";
  });
  EXPECT_EQ(PaidGems(*this), STARTER_GEMS + 100);
  Play([](Player& player) {
    FreeDevice();
    SettleAtHome(player);
    player.Tap("BuyButton");
    player.WaitForText("Unfinished purchase");
    player.Tap("SystemDialog/Ok");
    player.WaitForText("You got 100 gems");
    EXPECT_FALSE(player.SeesText("could not be closed"));
    player.Tap("Success/Ok");
    player.WaitUntil("the purchase to be closed", [] { return ReadStoreLedger().owned.empty(); });
  });
  EXPECT_EQ(PaidGems(*this), STARTER_GEMS + 100) << "a purchase restored was credited twice";
}

}  // namespace
}  // namespace tunora::journey
