#include <random>

#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "engine/platform/screen.h"
#include "foundation/files/file_utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "tests/journeys/faults/small_file_system.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

/// A full disk, a damaged database and a damaged pack: each gives a dialog that says so, or heals itself, and none of
/// them costs the player the account.
namespace tunora::journey {
namespace {

namespace fs = std::filesystem;

constexpr int64_t FULL_DISK_BYTES = 1 << 20;
constexpr int MAX_STEPS = 1000;

int UserId() { return Proxy<UserProxy>().LoginInfo()->User()->InquiryId(); }

int ReachHomeAsSomeone(Player& player) {
  ReachHome(player);
  return UserId();
}

/// From the title, as far as the first download's dialog.
void StartFirstDownload(Player& player) {
  ReachTitle(player);
  player.Tap("StartButton");
  player.Tap("Agreement/Agree");
}

void Spoil(const fs::path& file) {
  const std::string rubbish(std::max<uintmax_t>(fs::file_size(file), 64), 'x');
  std::ofstream(file, std::ios::binary | std::ios::trunc) << rubbish;
}

JOURNEY(storage, a_full_disk_stops_the_first_download_with_a_dialog_and_a_retry) {
  const int userId = Play([](Player& player) {
    RecordingDevice::Current().freeBytes = FULL_DISK_BYTES;
    StartFirstDownload(player);
    player.WaitForText("There is not enough free space");
    // The download and what must stay free after it, less what there is.
    EXPECT_TRUE(player.SeesText("MB more on this device"));
    player.Shot("full_disk");
    player.Tap("SystemDialog/Yes");
    player.Shot("full_disk_again");
    player.WaitForText("There is not enough free space");

    RecordingDevice::Current().freeBytes.reset();
    player.Tap("SystemDialog/Yes");
    return ReachHomeAsSomeone(player);
  });
  EXPECT_EQ(Play(ReachHomeAsSomeone), userId);
}

// On a disk that is really full, rather than one that says so. Once the check is passed, the disk fills up during the
// download, as when another program takes the space. Without root, it runs as root of a namespace of its own.
JOURNEY(storage, a_disk_that_fills_up_gives_a_dialog_and_keeps_the_player) {
  auto disk = MountSmall(DeviceFolder() / "cache/downloads", 256);
  if (!disk) return;
  const std::string uniqueId = Play([](Player& player) -> std::string {
    StartFirstDownload(player);
    player.WaitForText("There is not enough free space");
    RecordingDevice::Current().freeBytes = int64_t{1} << 40;
    player.Tap("SystemDialog/Yes");
    player.WaitForText("The data could not be downloaded");
    player.Shot("disk_filled_up");
    player.Kill(ToJson(Root::Get().Proxy().UniqueId()));
  });
  disk.reset();
  EXPECT_EQ(Play([](Player& player) {
              ReachHome(player);
              return Root::Get().Proxy().UniqueId();
            }),
            uniqueId);
  Server().WithWorld([](local::World& world) { EXPECT_EQ(world.Players().size(), 1u); });
}

/// Once told that the settings were not saved, the player goes on playing.
void LeaveTheMenuForTheSongList(Player& player) {
  player.Tap("SystemDialog/Ok");
  player.WaitUntilGone("SystemDialog");
  player.PressBack();
  player.WaitUntilGone("MenuDialog");
  player.Tap("MainButtons/Game");
  player.WaitForScene("MusicSelect");
}

// The device's settings are stored as the page closes; a disk that has filled up meanwhile keeps them from the next
// start, and the player is told so.
JOURNEY(storage, settings_left_on_a_full_disk_apply_and_say_that_they_were_not_saved) {
  const auto disk = MountSmall(DeviceFolder() / "data", 4096);
  if (!disk) return;
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("MenuDialog/SystemSetting");
    player.Tap("Se/Mute");
    FillFolder(FileUtils::PersistentDataPath());
    player.Tap("SystemSettingManager/Dialog/Ok");
    player.WaitForText("could not be saved");
    player.Shot("settings_not_saved");
    EXPECT_FALSE(Player::Sees("SystemSettingManager"));
    EXPECT_EQ(GameAudioManager::Instance()->GetSeVolume(), 0);
    LeaveTheMenuForTheSongList(player);
  });
}

// The play's settings likewise, as their dialog closes.
JOURNEY(storage, play_settings_left_on_a_full_disk_apply_and_say_that_they_were_not_saved) {
  const auto disk = MountSmall(DeviceFolder() / "data", 4096);
  if (!disk) return;
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("MenuDialog/GameSetting");
    const GameSettingDTO& settings = *Proxy<GameSettingProxy>().GameSetting();
    const int speed = settings.MusicSpeed();
    player.Tap("Speed/Add");
    FillFolder(FileUtils::PersistentDataPath());
    player.Tap("GameSettingManager/Dialog/Ok");
    player.WaitForText("could not be saved");
    player.Shot("play_settings_not_saved");
    EXPECT_FALSE(Player::Sees("GameSettingManager"));
    EXPECT_EQ(settings.MusicSpeed(), speed + 1);
    LeaveTheMenuForTheSongList(player);
  });
}

std::vector<fs::path> FilesNamed(const fs::path& folder, const std::function<bool(const std::string&)>& isWanted) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (isWanted(entry.path().filename().string())) files.push_back(entry.path());
  }
  return files;
}

JOURNEY(storage, damaged_caches_are_made_again_and_the_player_stays) {
  const int userId = Play(ReachHomeAsSomeone);
  const auto caches =
      FilesNamed(DeviceFolder(), [](const std::string& name) { return name == "assets" || name.ends_with("_cache"); });
  ASSERT_THAT(caches, testing::SizeIs(2));
  for (const fs::path& cache : caches) Spoil(cache);
  EXPECT_EQ(Play(ReachHomeAsSomeone), userId);
  EXPECT_EQ(Play(ReachHomeAsSomeone), userId);
}

/// Gives what it wrote.
std::string OverwriteWithRandomBytes(const fs::path& file, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(100, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  return bytes;
}

/// From the start, as far as the question about the data that could not be read.
void ReachTheQuestion(Player& player) {
  for (int step = 0; step < MAX_STEPS && !Player::SeesText("cannot be read"); ++step) {
    CurrentScene() == "GameBoot" ? player.TapAt(Screen::Size() / 2.0f) : player.Step();
  }
  player.WaitForText("cannot be read");
}

std::vector<fs::path> SetAsideStores(const fs::path& folder) {
  return FilesNamed(folder, [](const std::string& name) { return name.starts_with("link_data.damaged-"); });
}

// The store that links this device to the account, damaged: the player is told and chooses how to go on, and the
// damaged file is kept.
JOURNEY(storage, an_unreadable_player_store_is_kept_and_the_account_comes_back_by_its_code_or_the_player_starts_anew) {
  constexpr char PASSWORD[] = "eight888";
  const auto account = Play([&](Player& player) {
    SettleAtHome(player);
    const int id = UserId();
    return std::vector<std::string>{std::to_string(id), GetTransferCode(player, PASSWORD)};
  });
  const int userId = std::stoi(account.at(0));
  const std::string& code = account.at(1);
  const fs::path data = DeviceFolder() / "data";
  const std::string firstDamage = OverwriteWithRandomBytes(data / "link_data", 1);

  Play([&](Player& player) {
    ReachTheQuestion(player);
    player.Shot("unreadable_data");
    player.Tap("SystemDialog/No");
    player.WaitForText("Start again as a new player?");
    player.Shot("start_anew_check");
    player.Tap("SystemDialog/No");
    player.WaitForText("cannot be read");
    player.Tap("SystemDialog/Yes");
    player.Tap("Input/Cancel");
    player.WaitForText("cannot be read");
    player.Tap("SystemDialog/Yes");
    Enter(player, "Input/Code", code);
    Enter(player, "Input/Password", PASSWORD);
    player.Tap("Input/Ok");
    player.Tap("Success/Ok");
    player.WaitUntilGone("InheritanceManager");
    ReachHome(player);
    EXPECT_EQ(UserId(), userId);
    // What the account leaves in the cache: a choice of its own, and a story's play to take up again.
    Proxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::MinDifficultyKey, 14);
    Proxy<MusicalProxy>().SaveResumeData("story_00_0001_0001");
  });
  ASSERT_THAT(SetAsideStores(data), testing::SizeIs(1));
  EXPECT_EQ(ReadFileText(SetAsideStores(data).front()), firstDamage);

  OverwriteWithRandomBytes(data / "link_data", 2);
  Play(ReachTheQuestion);  // and the game is closed unanswered
  const int newUserId = Play([](Player& player) {
    ReachTheQuestion(player);
    player.Tap("SystemDialog/No");
    player.WaitForText("Start again as a new player?");
    player.Tap("SystemDialog/Yes");
    player.WaitUntilGone("SystemDialog");
    EXPECT_EQ(Proxy<SeriesProxy>().LoadDifficultySetting(SeriesProxy::MinDifficultyKey), SeriesProxy::KEY_NOT_FOUND)
        << "the new player has chosen nothing yet";
    EXPECT_FALSE(Proxy<MusicalProxy>().HasResumeData());
    ReachHome(player);
    return UserId();
  });
  EXPECT_NE(newUserId, userId);
  EXPECT_EQ(Play(ReachHomeAsSomeone), newUserId);
  EXPECT_THAT(SetAsideStores(data), testing::SizeIs(2));
}

// Cut to nothing, it has lost the account as surely as when it is cut short, while a first start has no store at all.
JOURNEY(storage, an_emptied_player_store_is_kept_and_the_player_asked_as_for_a_damaged_one) {
  const fs::path data = DeviceFolder() / "data";
  Play(ReachHomeAsSomeone);
  EXPECT_THAT(SetAsideStores(data), testing::IsEmpty()) << "a first start found a store to set aside";
  fs::resize_file(data / "link_data", 0);
  Play([](Player& player) {
    ReachTheQuestion(player);
    player.Shot("emptied_data");
  });
  ASSERT_THAT(SetAsideStores(data), testing::SizeIs(1));
  EXPECT_EQ(fs::file_size(SetAsideStores(data).front()), 0u);
}

JOURNEY(storage, a_damaged_pack_on_disk_is_fetched_again) {
  const std::string downloads = Play([](Player& player) {
    ReachHome(player);
    return Root::Get().Proxy().DownloadsPath();
  });
  const fs::path pack = fs::path(downloads) / "out_game/out_game_ui.orvex3d";
  ASSERT_TRUE(fs::exists(pack));
  Spoil(pack);
  Server().ClearCalls();
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    bool isToldOfDamage = false;
    for (int step = 0; step < MAX_STEPS && !Player::Sees("HomeManager"); ++step) {
      if (Player::SeesText("The file out_game_ui is damaged") && !std::exchange(isToldOfDamage, true)) {
        player.Shot("damaged_pack");
      }
      if (Player::CanTap("SystemDialog/Yes"))
        player.TapAt(Sight::CenterOf(*Sight::FindAll("SystemDialog/Yes").front()));
      player.Step();
    }
    EXPECT_TRUE(isToldOfDamage);
    SettleAtHome(player);
    player.Shot("home_after_damaged_pack");
  });
  EXPECT_THAT(Server().Calls("out_game_ui.orvex3d"), testing::SizeIs(1));
}

}  // namespace
}  // namespace tunora::journey
