#include "tests/journeys/rig/journey.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "app/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "engine/platform/screen.h"
#include "foundation/settings/settings.h"
#include "tests/support/test_content.h"

namespace tunora::journey {
namespace {

constexpr int64_t SECONDS_BETWEEN_RUNS = 5;

std::atomic<int64_t>* CreateSharedDate(int64_t unixSeconds) {
  void* memory = mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return new (memory) std::atomic<int64_t>(unixSeconds);
}

}  // namespace

ScreenSize JourneyScreen() {
  static const ScreenSize screen = [] {
    const char* named = std::getenv("TUNORA_JOURNEY_SCREEN");
    if (!named || !*named) return ScreenSize();
    ScreenSize size;
    char separator = 0;
    std::istringstream parts(named);
    parts >> size.width >> separator >> size.height;
    if (!parts || !parts.eof() || separator != 'x' || size.width <= 0 || size.height <= 0) {
      throw std::invalid_argument(fmt::format("TUNORA_JOURNEY_SCREEN is {:?}, not a size such as 1440x720", named));
    }
    return size;
  }();
  return screen;
}

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

Journey::Journey() : m_date(CreateSharedDate(DateTime::Local(2027, 1, 13, 12).UnixSeconds())) { StartServer(); }

Journey::~Journey() {
  StopServer();
  munmap(m_date, sizeof *m_date);
}

void Journey::StartServer() {
  auto options = local::ServerOptions::ForThisBuild(m_folder.Path() / "server");
  options.port = m_port;
  options.clock = [date = m_date] { return date->load(); };
  options.faultSeed = m_faultSeed;
  m_server = std::make_unique<local::LocalServer>(std::move(options));
  m_port = m_server->Port();
}

void Journey::SpoilAnswers(std::optional<uint32_t> seed) {
  m_faultSeed = seed;
  StopServer();
  StartServer();
}

Json Journey::Run(const PlayOptions& options, const JsonScript& script) {
  auto [ours, theirs] = Channel::CreatePair();
  std::fflush(nullptr);
  const pid_t game = fork();
  if (game == 0) RunGame(options, script, theirs);
  theirs.Close();

  const std::optional<Json> result = ServeGame(ours);
  int status = 0;
  waitpid(game, &status, 0);
  AdvanceDate(SECONDS_BETWEEN_RUNS);
  if (m_server) m_server->ReleaseStalled();

  const bool wasKilledOnPurpose = result && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (result && (status == 0 || wasKilledOnPurpose)) return *result;
  throw std::runtime_error(WIFSIGNALED(status) ? fmt::format("The game died: {}", strsignal(WTERMSIG(status)))
                                               : "The run of the game failed; see above.");
}

std::optional<Json> Journey::ServeGame(const Channel& channel) {
  while (const std::optional<Json> message = channel.Receive()) {
    if (const Json* result = message->as_object().if_contains("result")) return *result;
    // The game is a fork of this process, so a function has the same address in both.
    const auto call = reinterpret_cast<HostCall>(message->at("call").to_number<uintptr_t>());
    try {
      channel.Send(JsonObject{{"answer", call(*this, message->at("arguments").as_array())}});
    } catch (const std::exception& error) {
      channel.Send(JsonObject{{"error", error.what()}});
    }
  }
  return std::nullopt;
}

void Journey::RunGame(const PlayOptions& options, const JsonScript& script, const Channel& channel) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  channel.CloseAllOtherFiles();

  Player player(channel, *m_date);
  Random::Seed(1);
  Time::SetSteppedDate(*m_date);
  MainThread::SetStepped([&player] {
    return player.OnHost([](Journey& journey) { return journey.m_server ? journey.m_server->StalledCount() : 0; });
  });
  Screen::SetSize(options.width, options.height);
  Device::Install(std::make_unique<RecordingDevice>(DeviceFolders::Under(DeviceFolder(options.device))));
  Settings settings = Settings::Load(Settings::DefaultFile());
  settings.apiPort = m_port;
  Settings::SetCurrent(std::move(settings));

  try {
    MountTestContent();
    Application::Start(options.firstScene);
    const Json result = script(player);
    FrameLoop::ShutDown();
    player.CheckLog();
    if (!HasFailure()) channel.Send(JsonObject{{"result", result}});
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what() << "\n" << player.DescribeFailure();
  }
  std::fflush(nullptr);
  _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

local::LocalServer& ServerOf(Journey& journey) { return journey.Server(); }

void Player::StopServer() {
  OnHost([](Journey& journey) { journey.StopServer(); });
}

void Player::StartServer() {
  OnHost([](Journey& journey) { journey.StartServer(); });
}

}  // namespace tunora::journey
