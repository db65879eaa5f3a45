// Many packs from a server with a line of limited speed: the game's downloads against curl's on the same line.

#include <sys/wait.h>

#include "bench/benches.h"
#include "bench/rig/bench_content.h"
#include "bench/rig/bench_rig.h"
#include "engine/core/scene.h"
#include "engine/device/file_io.h"
#include "scenes/control/scene_base.h"
#include "server/load/load_proxy.h"
#include "server/vo/local_master_vo.h"
#include "tests/journeys/routes/common.h"

namespace tunora::bench {
namespace {

constexpr char FOLDER[] = "bench";
constexpr double PATIENCE_SECONDS = 600;

// One name serves as the path under the pack folder, the code in the asset table and the tail of
// the URL that curl asks for, so all three must agree. Number 7 gives bench/pack_007.orvex3d.
std::string PackName(int i) { return fmt::format("{}/pack_{:03}.orvex3d", FOLDER, i); }

// The generator has a fixed seed, so equal counts and sizes give the same packs on each run, and
// its bytes hardly compress. Each file is exactly `bytes` long, the size that OfferPacks declares
// for it.
std::vector<std::string> WritePacks(const BenchContent& content, int count, int bytes) {
  std::mt19937 random(1);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string body(static_cast<size_t>(bytes), '\0');
    for (char& byte : body) byte = static_cast<char>(random());
    names.push_back(PackName(i));
    std::filesystem::create_directories((content.Packs() / names.back()).parent_path());
    WriteFileAtomically(content.Packs() / names.back(), AsBytes(body));
  }
  return names;
}

// The rows already in the asset table are read first and handed back with the new ones, so that
// SetTable gets the full list.
void OfferPacks(local::LocalServer& server, const std::vector<std::string>& names, int bytes) {
  SkipTutorial(server);
  std::vector<AssetsMasterVO> assets;
  server.WithWorld([&](local::World& world) { assets = world.masters.All<AssetsMasterVO>(); });
  for (const std::string& name : names) assets.push_back({.code = name, .version = "1", .file_size = bytes});
  server.SetTable(assets);
}

/// curl's wall time for the same files, four at a time.
double Curl(int port, const std::vector<std::string>& names, const std::filesystem::path& folder) {
  // With --fail an HTTP error ends in a failing exit status, which the check at the end turns into
  // an exception, rather than in an error page timed as a pack.
  std::vector<std::string> arguments{"curl",           "--silent", "--show-error", "--fail",       "--parallel",
                                     "--parallel-max", "4",        "--output-dir", folder.string()};
  for (const std::string& name : names) {
    arguments.push_back(fmt::format("http://127.0.0.1:{}/cdn/1/en/linux/{}", port, name));
    arguments.push_back("--output");
    arguments.push_back(std::filesystem::path(name).filename().string());
  }
  // These pointers lead into the strings of `arguments`, which must stay unchanged until execvp
  // has read them; the null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::filesystem::create_directories(folder);

  const double start = WallSeconds();
  const pid_t curl = fork();
  // In the child, execvp returns only when curl could not be started. _exit then ends the child
  // without running the exit handlers it shares with the parent, and the 127 reaches the parent as
  // a failed curl.
  if (curl == 0) {
    execvp("curl", argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(curl, &status, 0);
  const double seconds = WallSeconds() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("curl failed");
  return seconds;
}

}  // namespace

Json MeasureDownloads(const std::filesystem::path& folder, int count, int bytes, int64_t bytesPerSecond) {
  const BenchContent content(folder / "content");
  const std::vector<std::string> names = WritePacks(content, count, bytes);
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.contentFolder = content.Folder();
  options.keepsCalls = false;
  options.bytesPerSecond = bytesPerSecond;
  const ServerProcess server(options, [&](local::LocalServer& local) { OfferPacks(local, names, bytes); });

  // curl has finished before the game starts, so the two never share the line.
  const double curl = Curl(server.Port(), names, folder / "curl");

  GameRun game({.folder = folder, .port = server.Port(), .firstScene = "Unavailable", .isStepped = false});
  RunInRealTime("the first scene", [] { return journey::CurrentScene() == "Unavailable"; }, PATIENCE_SECONDS);
  LoadProxy& loads = Scene::FindComponent<SceneBase>()->GetProxy<LoadProxy>();
  RunInRealTime("the asset list", [&] { return loads.IsOffered(names.back()); }, PATIENCE_SECONDS);

  bool isDone = false;
  std::optional<std::string> failure;
  const double start = WallSeconds();
  // As a retry, so that no dialog asks first: the player's answer is no part of the download.
  loads.Download(
      names, [&] { isDone = true; }, [&](const LoadErrorInfo& error) { failure = error.detail + " " + error.path; }, {},
      true);
  // Either callback ends the wait, so a failure is reported at once and not after the full
  // patience.
  RunInRealTime("the downloads", [&] { return isDone || failure; }, PATIENCE_SECONDS);
  const double game_seconds = WallSeconds() - start;
  if (failure) throw std::runtime_error("The download failed: " + *failure);
  for (const std::string& name : names) {
    if (loads.NeedsToDownload(name)) throw std::runtime_error(name + " was not stored");
  }
  // The cast comes first so that the product is a double: 3000 packs of 1,000,000 bytes would
  // overflow an int.
  const double megabytes = static_cast<double>(count) * bytes / 1e6;
  return JsonObject{{"packs", count},
                    {"megabytes", megabytes},
                    {"line_mbit_per_s", static_cast<double>(bytesPerSecond) * 8 / 1e6},
                    {"game_s", game_seconds},
                    {"curl_s", curl},
                    {"ratio", game_seconds / curl}};
}

}  // namespace tunora::bench
