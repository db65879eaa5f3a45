#include "engine/core/log.h"
#include "foundation/files/file_utils.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/tips/first_time_tip_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/system_master_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/faults/small_file_system.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"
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

/// The values that the game could not keep while it lives, as the log names them, each as often as it was named.
class PassedOver {
 public:
  PassedOver()
      : m_listener(Log::AddListener([this](LogLevel level, const std::string& message) {
          const size_t end = message.find(" could not be kept");
          if (level == LogLevel::Warning && end != std::string::npos) ++m_names[message.substr(0, end)];
        })) {}
  ~PassedOver() { Log::RemoveListener(m_listener); }
  PassedOver(const PassedOver&) = delete;
  PassedOver& operator=(const PassedOver&) = delete;

  const std::map<std::string, int>& Names() const { return m_names; }
  /// Whether each was named once.
  void ExpectEachOnce() const {
    for (const auto& [name, count] : m_names) EXPECT_EQ(count, 1) << name;
  }

 private:
  std::map<std::string, int> m_names;
  int m_listener;
};

/// A table that the next start fetches.
void ChangeATable(Journey& journey, const std::string& code) {
  journey.Server().SetTable<HelpMasterVO>({{.code = code}});
}

// The start's answers are stored as they come, the tables that have changed among them; one that finds no room is
// read again once there is, and not asked for again. What else the start keeps, such as the notifications' schedule,
// is passed over.
JOURNEY(storage, a_title_start_on_a_full_or_read_only_store_says_so_and_goes_on_once_it_can_write) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  const int userId = Play(ReachHomeAsSomeone);
  ChangeATable(*this, "first");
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
  ChangeATable(*this, "second");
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

/// Presents of gems, the oldest of 1001, and an empty purse.
void FillPresentBox(local::Player& player, int count) {
  player.State<local::PresentsState>().presents.clear();
  player.State<local::UserState>().freeGems = 0;
  for (int n = 1; n <= count; ++n) local::SendPresent(player, {"ItemMaster", "PULSE_GEM", 1000 + n}, "For the week");
}

// The box keeps the page and the order that the player last looked at; on a full store it goes without them, and lists
// and receives as it does with room.
JOURNEY(storage, the_present_box_on_a_full_store_lists_and_receives_as_with_room) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) { FillPresentBox(player, 8); });
  Play([](Player& player) {
    SettleAtHome(player);
    const PassedOver passedOver;
    FillDevice();
    OpenPresentBox(player);
    player.WaitForText("Pulse Gem  x1008");
    EXPECT_EQ(player.TextOf("Controls/Page"), "1/1");
    EXPECT_FALSE(player.SeesText("You have not received any presents yet."));
    player.Shot("present_box_on_a_full_store");
    player.Tap("Controls/All");
    player.WaitForText("Presents received: 8");
    player.Tap("ReceivedDialog/Ok");
    player.WaitForText("No presents are waiting.");
    EXPECT_FALSE(player.SeesText("Pulse Gem  x1001")) << "a present received is still offered";
    EXPECT_TRUE(player.SeesText("8,036")) << "the header's gems";
    player.Shot("present_box_received_on_a_full_store");
    EXPECT_TRUE(passedOver.Names().contains("The present box's page and order"));
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

// The song list keeps the songs' marks on the device; on a full store it goes without them, and opens as with room,
// with nothing to tell the player.
JOURNEY(storage, the_song_list_on_a_full_store_opens_as_with_room) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    // Its pictures come with room.
    ReachSongList(player);
    player.PressBack();
    player.WaitFor("InfoGroup/Frame");
    player.PressBack();
    player.WaitForScene("Home");
    player.WaitUntil("the home screen's buttons", [] { return Player::CanTap("MainButtons/Game"); });
    const PassedOver passedOver;
    FillDevice();
    player.Tap("MainButtons/Game");
    player.WaitForScene("MusicSelect");
    player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
    EXPECT_FALSE(player.SeesText(FULL));
    EXPECT_FALSE(player.Sees("SystemDialog"));
    player.Shot("song_list_on_a_full_store");
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

// The switch of auto play keeps its last place on the device; on a full store the game goes without it, and the play
// button still wears its badge.
JOURNEY(storage, auto_play_turned_on_on_a_full_store_keeps_its_badge) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    const PassedOver passedOver;
    FillDevice();
    player.Tap("AutoSetting/Switch/On");
    player.WaitFor("AutoBalloon");
    player.Shot("auto_on_on_a_full_store");
    player.Tap("AutoSetting/Switch/Off");
    player.WaitUntilGone("AutoBalloon");
    player.Tap("AutoSetting/Switch/On");
    player.WaitFor("AutoBalloon");
    EXPECT_EQ(passedOver.Names().size(), 1u);
    EXPECT_TRUE(passedOver.Names().contains("The last choice of auto play"));
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

// The decks' screen keeps the deck shown last, which comes first the next time; on a full store it is held for the run.
JOURNEY(storage, the_deck_shown_last_on_a_full_store_comes_first_again) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    OpenDecks(player);
    const PassedOver passedOver;
    FillDevice();
    player.Tap("DeckTab3");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CardMenu");
    player.WaitFor("Buttons/OrderFormation");
    OpenDecksFromCardMenu(player);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "3");
    EXPECT_TRUE(passedOver.Names().contains("The deck last chosen"));
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

// The costume shop's guide opens on the first visit only; closed on a full store, it stays closed for the run.
JOURNEY(storage, the_costume_shop_guide_closed_on_a_full_store_stays_closed) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    SettleAtHome(player);
    const auto enterAgain = [&] {
      player.PressBack();
      player.WaitForScene("GameShop");
      player.WaitFor("Shops/ChibiCostumes");
      player.Settle();
      player.Tap("Shops/ChibiCostumes");
      player.WaitForScene("ChibiCharaCostumeShop");
      player.WaitFor("CostumeList/List/shop_chibi");
      player.Settle();
    };
    // Its pictures come with room, and the guide is offered again.
    ReachGameShopTop(player);
    EnterChibiCostumeShop(player);
    Proxy<GameShopProxy>().SaveShowChibiCosGuideState(false);
    const PassedOver passedOver;
    FillDevice();
    enterAgain();
    ASSERT_TRUE(player.Sees("Guide/Next"));
    CloseCostumeGuide(player);
    enterAgain();
    EXPECT_FALSE(player.Sees("Guide/Next")) << "the guide opened again";
    EXPECT_TRUE(passedOver.Names().contains("The chibi costume shop's guide seen"));
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

// An event's information opens on the first visit of its top page only; seen on a full store, it is not shown again
// in the run.
JOURNEY(storage, an_events_information_seen_on_a_full_store_is_not_shown_again) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  constexpr char EVENT[] = "event_point_01";
  Play([&](Player& player) {
    // Its pictures come with room, and the information is offered again.
    OpenEventTop(player, EVENT);
    player.PressBack();
    Proxy<EventProxy>().SetWritableMaster({"An event's display state"}, "DispStatePointEventInfo", "");
    const PassedOver passedOver;
    FillDevice();
    OpenEventTop(player, EVENT);
    EXPECT_TRUE(passedOver.Names().contains("An event's display state")) << "the information was not offered";
    player.PressBack();
    SettleAtHome(player);
    TapEventBanner(player, EVENT);
    player.WaitForScene("EventPage");
    player.WaitFor("EventPage");
    player.Settle();
    EXPECT_FALSE(player.Sees("Info/Next") || player.Sees("Info/Done")) << "the information opened again";
    passedOver.ExpectEachOnce();
    FreeDevice();
  });
}

/// A value that the game keeps, written on a full store, and how the game reads it back.
struct KeptCase {
  std::string what;
  std::function<void()> write;
  std::function<bool()> holds;
};

// Each value that the game keeps for itself is written through one store, which passes over those that it can do
// without: written on a full store, they hold until the game ends, and the log names each once however often it is
// written. None of them is there after a restart.
JOURNEY(storage, the_values_kept_on_a_full_store_hold_for_the_run_and_are_named_once) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  const std::vector<KeptCase> cases{
      {"The deck last chosen", [] { Proxy<DeckProxy>().SaveOrderIndex(3); },
       [] { return Proxy<DeckProxy>().GetWritableMaster("DeckProxyOrderIndex") == "3"; }},
      {"The event banners' pages seen", [] { Proxy<HomeProxy>().SaveDescriptionFileName("banner_9"); },
       [] { return Proxy<HomeProxy>().IsAlreadyOpenedInfo("banner_9"); }},
      {"The chibi costume shop's guide seen", [] { Proxy<GameShopProxy>().SaveShowChibiCosGuideState(true); },
       [] { return Proxy<GameShopProxy>().IsAlreadyShowChibiCosGuide(); }},
      {"A series' choice of difficulty",
       [] { Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::SelectedSPDifficultyKey, 2); },
       [] { return Proxy<SeriesProxy>().LoadDifficultySetting(SeriesProxy::SelectedSPDifficultyKey) == 2; }},
      {"The first-time tips seen", [] { Proxy<FirstTimeTipProxy>().AddTips(SceneName::Gacha); },
       [] { return !Proxy<FirstTimeTipProxy>().IsFirstTime(SceneName::Gacha); }},
      // A user default, which the store reads from the disk.
      {"That the rooms are saved in the present format", [] { Proxy<CampProxy>().SetVer190Initialized(); },
       [] { return Proxy<CampProxy>().CheckVer190Initialized(); }},
  };
  Play([&](Player& player) {
    SettleAtHome(player);
    for (const KeptCase& kept : cases) EXPECT_FALSE(kept.holds()) << kept.what << " before it is written";
    const PassedOver passedOver;
    FillDevice();
    for (const KeptCase& kept : cases) {
      kept.write();
      kept.write();
      EXPECT_TRUE(kept.holds()) << kept.what;
      EXPECT_EQ(passedOver.Names().contains(kept.what) ? passedOver.Names().at(kept.what) : 0, 1) << kept.what;
    }
    FreeDevice();
  });
  Play([&](Player& player) {
    SettleAtHome(player);
    for (const KeptCase& kept : cases) EXPECT_FALSE(kept.holds()) << kept.what << " after a restart";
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

// An account brought to a device whose store is full comes all the same: what the device knew of its own account is
// passed over, the player is told of the move, and the game starts again as the account moved.
JOURNEY(storage, an_account_moved_to_a_full_device_is_told_as_moved_and_comes) {
  constexpr char PASSWORD[] = "eight888";
  const int userId = Play(ReachHomeAsSomeone);
  const std::string code = Play([&](Player& player) {
    SettleAtHome(player);
    return GetTransferCode(player, PASSWORD);
  });
  const auto disk = MountSmall(DeviceFolder("new device"), DEVICE_KILOBYTES);
  if (!disk) return;
  // The device has an account of its own, which the moved one replaces.
  Play({.device = "new device"}, ReachHome);
  EXPECT_EQ(Play({.device = "new device"},
                 [&](Player& player) {
                   ReachTitle(player);
                   const PassedOver passedOver;
                   FillDevice();
                   if (!Player::Sees("TitleMenu")) player.Tap("MenuButton");
                   player.Tap("TitleMenu/Transfer");
                   Enter(player, "Input/Code", code);
                   Enter(player, "Input/Password", PASSWORD);
                   player.Tap("Input/Ok");
                   player.WaitFor("Success");
                   player.Shot("transferred_on_a_full_store");
                   player.Tap("Success/Ok");
                   player.WaitUntilGone("InheritanceManager");
                   const int movedId = ReachHomeAsSomeone(player);
                   EXPECT_TRUE(passedOver.Names().contains("The player's display code"));
                   passedOver.ExpectEachOnce();
                   FreeDevice();
                   return movedId;
                 }),
            userId);
}

// The end of a song goes only once it is kept, so that a cut cannot count it twice. Tried again with room, it counts
// once and leads to its result; left for later, the song is offered again at the next start, and counts once then.
JOURNEY(storage, a_song_end_on_a_full_store_waits_until_it_is_kept_and_counts_once) {
  const auto disk = MountSmall(DeviceFolder(), DEVICE_KILOBYTES);
  if (!disk) return;
  Play([](Player& player) {
    const PassedOver passedOver;
    EndTheSongOnAFullStore(player);
    player.Shot("song_end_on_a_full_store");
    // Tried again with no more room, it is told again, and named once.
    player.Tap("SystemDialog/Yes");
    player.Settle();
    EXPECT_TRUE(player.SeesText(FULL));
    EXPECT_EQ(passedOver.Names().at("The end of the play"), 1);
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
