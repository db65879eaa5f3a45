#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "local_server/local_server.h"
#include "tests/journeys/rig/player.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"

/// A test, "journey.<area>.<name>", that plays the real game against its own local server:
///
///   JOURNEY(present_box, receives_all) {
///     Play([](Player& player) {
///       player.Tap("PresentButton");
///       player.WaitForScene("PresentBox");
///       player.ShotAsItIs("list");
///     });
///     Play([](Player& player) { ... });  // a restart, on the same data
///   }
#define JOURNEY(area, name) GTEST_TEST_(area, name, ::tunora::journey::Journey, ::testing::internal::GetTestTypeId())

namespace tunora::journey {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

/// The screen that a run has unless its journey names another: 1280x720, or the size that TUNORA_JOURNEY_SCREEN
/// gives, such as 1440x720, to look at every scene in that shape. The screenshots of such a size go to
/// build/shots-1440x720/ instead of build/shots/.
ScreenSize JourneyScreen();

/// The number that the environment variable holds, or the fallback when it is unset or empty: the length and the seed
/// of a long run made by hand.
int FromEnvironment(const char* name, int fallback);

/// For a journey that mounts a file system of its own, which only root may do: runs that journey again in a process of
/// its own that is root inside a new user and mount namespace, and passes, fails or skips as that run does. It skips
/// only where the kernel lets no user without root make a user namespace.
void RunAsRootOfOwnNamespace();

/// Whether this process is such a run.
bool IsRootOfOwnNamespace();

/// For main, before any thread starts: when this process is such a run, enters its namespaces, or ends the process with
/// the reason when it cannot.
void EnterOwnNamespaceIfAsked();

struct PlayOptions {
  /// The scene that the game starts in; by default the real first one. Any scene logs in by itself as it prepares.
  std::string firstScene;
  /// Another name is another device, with data of its own.
  std::string device = "device";
  /// The screen's size. A journey that names one side alone gets the other side of 1280x720, against which it chose
  /// that side; one that names neither gets JourneyScreen().
  std::optional<int> width;
  std::optional<int> height;
};

/// The test process hosts the server. Each run of the game is a child process, since the game has process-wide state.
class Journey : public testing::Test {
 public:
  local::LocalServer& Server() { return *m_server; }
  void StopServer() { m_server.reset(); }
  /// On the same port and with the same players.
  void StartServer();
  /// Restarts the server so that from now on it spoils one answer in ten, picked with this seed; none stops that.
  void SpoilAnswers(std::optional<uint32_t> seed);

 protected:
  Journey();
  ~Journey() override;
  /// A journey that has run through has saved again every shot that it still saves: those it saved in a build before
  /// and no longer does are cleared.
  void TearDown() override;

  /// Starts the game, runs the script in its process, and quits. What the script returns (anything that ToJson takes)
  /// is the only thing that comes back. A failed run ends the journey.
  template <class Script>
  auto Play(const PlayOptions& options, Script script) {
    using Result = std::invoke_result_t<Script&, Player&>;
    const Json result = Run(options, [&](Player& player) { return ResultAsJson(script, player); });
    if constexpr (!std::is_void_v<Result>) return FromJson<Result>(result);
  }
  template <class Script>
  auto Play(Script script) {
    return Play({}, std::move(script));
  }

  /// Between runs: moves the date of both the device and the server.
  void AdvanceDate(int64_t seconds) { *m_date += seconds; }
  std::filesystem::path DeviceFolder(const std::string& device = "device") const { return m_folder.Path() / device; }

 private:
  friend class Player;
  using JsonScript = std::function<Json(Player&)>;

  /// The file for a shot that a run asks for, as <scene>/<what>.png: that name, unless an earlier run of this journey
  /// has saved it, whose moment the file keeps; then the name with the first number from 2 on that none has saved.
  std::string NameShot(const std::filesystem::path& asked);
  Json Run(const PlayOptions& options, const JsonScript& script);
  [[noreturn]] void RunGame(const PlayOptions& options, const JsonScript& script, const Channel& channel);
  std::optional<Json> ServeGame(const Channel& channel);

  LogWatch m_serverLog;
  TempFolder m_folder;
  /// The game's stepped date in Unix seconds, in memory that both processes share: it is the server's clock too.
  std::atomic<int64_t>* m_date;
  int m_port = 0;
  std::optional<uint32_t> m_faultSeed;
  std::unique_ptr<local::LocalServer> m_server;
  /// Those that the runs of this journey have saved, as <scene>/<what>.png.
  std::set<std::string> m_shots;
};

}  // namespace tunora::journey
