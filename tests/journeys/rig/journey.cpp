/*
 * Hosts the server in the test process and plays each run of the game in a forked child. Run
 * forks, then ServeGame answers the child's calls over a channel until a result arrives or the
 * child's end closes; RunGame is the child's side and never returns. The two processes share only
 * the date, in a shared mapping made before any fork; everything else that the child changes in
 * the fixture is lost with it. A second part runs a journey again in a fresh process that is root
 * of its own namespaces, and turns its exit status into a pass, skip or failure.
 */
#include "tests/journeys/rig/journey.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "app/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "engine/platform/screen.h"
#include "foundation/settings/settings.h"
#include "local_server/core/fork_gate.h"
#include "records/user/tutorial_statuses.h"
#include "tests/journeys/rig/shot_claims.h"
#include "tests/support/test_content.h"

namespace tunora::journey {
namespace {

constexpr int64_t SECONDS_BETWEEN_RUNS = 5;

/// Set for a journey run again as root of a namespace of its own.
constexpr const char* OWN_NAMESPACE_VARIABLE = "TUNORA_JOURNEY_OWN_NAMESPACE";
/// How such a run ends when the kernel lets it make no user namespace.
constexpr int NO_USER_NAMESPACE = 77;

std::atomic<int64_t>* CreateSharedDate(int64_t unixSeconds) {
  // Shared and anonymous: a fork inherits the mapping itself rather than a private copy, so a date
  // stored by either process is seen by the other.
  void* memory = mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return new (memory) std::atomic<int64_t>(unixSeconds);
}

[[noreturn]] void EndForNamespace(const std::string& step, int error) {
  // Refused, rather than a fault of ours such as a thread that has already started.
  const bool isRefused = error == EPERM || error == ENOSPC || error == EUSERS;
  if (isRefused) {
    fmt::print(stderr,
               "The kernel lets no user without root make a user namespace here, and this journey needs one to mount a "
               "file system ({}: {})\n",
               step, std::strerror(error));
  } else {
    fmt::print(stderr, "Could not enter a user and mount namespace of its own ({}: {})\n", step, std::strerror(error));
  }
  std::exit(isRefused ? NO_USER_NAMESPACE : EXIT_FAILURE);
}

void WriteProcessFile(const char* name, const std::string& text) {
  const std::string path = fmt::format("/proc/self/{}", name);
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  const bool isWritten = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // Kept before close, which may overwrite errno.
  const int error = errno;
  if (file >= 0) close(file);
  if (!isWritten) EndForNamespace("writing " + path, error);
}

}  // namespace

bool IsRootOfOwnNamespace() {
  const char* value = std::getenv(OWN_NAMESPACE_VARIABLE);
  return value && *value;
}

void EnterOwnNamespaceIfAsked() {
  if (!IsRootOfOwnNamespace()) return;
  // The kernel kills this run when the thread that spawned it ends, so a stopped test leaves no
  // orphan.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Read before unshare: until the maps are written, the new namespace shows both ids as the
  // overflow id.
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) EndForNamespace("unshare", errno);
  // Without privileges outside, the kernel accepts a gid_map only once setgroups is denied, so
  // this comes first.
  WriteProcessFile("setgroups", "deny");
  // Maps one id: for user 1000 the line is "0 1000 1", which makes that user root inside and
  // leaves the others unmapped.
  WriteProcessFile("uid_map", fmt::format("0 {} 1", user));
  WriteProcessFile("gid_map", fmt::format("0 {} 1", group));
  // What is mounted here stays here.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) EndForNamespace("making mounts private", errno);
}

// Spawns the program afresh instead of forking, because a process with several threads cannot
// enter a new user namespace. The filter picks this one journey, and the added variable makes
// EnterOwnNamespaceIfAsked act in the new process.
void RunAsRootOfOwnNamespace() {
  const testing::TestInfo& journey = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = fmt::format("--gtest_filter={}.{}", journey.test_suite_name(), journey.name());
  std::vector<char*> arguments = {program.data(), filter.data(), nullptr};
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.push_back(fmt::format("{}=1", OWN_NAMESPACE_VARIABLE));
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  pid_t run = 0;
  std::fflush(nullptr);
  const int error = posix_spawn(&run, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the writing end must go, or the read below would never see the end of the
  // output.
  close(output[1]);
  if (error != 0) {
    close(output[0]);
    throw std::system_error(error, std::generic_category(), "posix_spawn");
  }

  std::string text;
  char buffer[4096];
  // Drains the pipe before waiting for the process: one that fills the pipe would block on writing
  // and never end.
  for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (count > 0)
      text.append(buffer, count);
    else if (errno != EINTR)
      break;
  }
  close(output[0]);
  int status = 0;
  while (waitpid(run, &status, 0) < 0 && errno == EINTR) {
  }

  if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return;
  if (WIFEXITED(status) && WEXITSTATUS(status) == NO_USER_NAMESPACE) GTEST_SKIP() << text;
  FAIL() << "The run as root of a namespace of its own "
         << (WIFSIGNALED(status) ? fmt::format("died: {}", strsignal(WTERMSIG(status)))
                                 : fmt::format("failed with {}", WEXITSTATUS(status)))
         << ":\n"
         << text;
}

ScreenSize JourneyScreen() {
  static const ScreenSize screen = [] {
    const char* named = std::getenv("TUNORA_JOURNEY_SCREEN");
    if (!named || !*named) return ScreenSize();
    ScreenSize size;
    char separator = 0;
    std::istringstream parts(named);
    parts >> size.width >> separator >> size.height;
    // The eof check refuses trailing text: "1440x720" passes, while "1440x720p" leaves a "p"
    // unread and throws.
    if (!parts || !parts.eof() || separator != 'x' || size.width <= 0 || size.height <= 0) {
      throw std::invalid_argument(fmt::format("TUNORA_JOURNEY_SCREEN is {:?}, not a size such as 1440x720", named));
    }
    return size;
  }();
  return screen;
}

// Text that does not start with a number makes std::stoi throw instead of giving the fallback.
int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

Journey::Journey() : m_date(CreateSharedDate(DateTime::Local(2027, 1, 13, 12).UnixSeconds())) {
  // The first journey that a new build runs clears the shots of the journeys that it no longer has.
  [[maybe_unused]] static const bool isCleared = [] {
    std::set<std::string> journeys;
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *program.GetTestSuite(s);
      // The total counts include tests that a filter leaves out, so running a single journey does
      // not clear the shots of the others.
      for (int t = 0; t < suite.total_test_count(); ++t) {
        journeys.insert(fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name()));
      }
    }
    ClearShotsOfNoJourney(ShotsFolder(), journeys, ProgramOf());
    return true;
  }();
  StartServer();
}

Journey::~Journey() {
  // The server's clock reads m_date, so the server must be gone before the memory is unmapped.
  StopServer();
  munmap(m_date, sizeof *m_date);
}

void Journey::TearDown() {
  // A failed or skipped journey may have stopped before saving all its shots, so the old ones are
  // kept.
  if (!HasFailure() && !IsSkipped()) ClearOldShots(ShotsFolder(), JourneyName(), ProgramOf());
}

void Journey::StartServer() {
  auto options = local::ServerOptions::ForThisBuild(m_folder.Path() / "server");
  options.isDeveloperServer = true;
  options.port = m_port;
  options.clock = [date = m_date] { return date->load(); };
  options.faultSeed = m_faultSeed;
  m_server = std::make_unique<local::LocalServer>(std::move(options));
  // Zero at the first start; from then on the port that the server got, which a restart asks for
  // again.
  m_port = m_server->Port();
  // The players of most journeys have only their name left to give; a journey of the tutorial sets its own start.
  m_server->SetCondition(&local::Conditions::newPlayerTutorialStatus,
                         static_cast<int>(TutorialStatuses::CharaInstructionEnd));
}

void Journey::SpoilAnswers(std::optional<uint32_t> seed) {
  // Kept in the fixture, so a later plain StartServer goes on spoiling answers with the same seed.
  m_faultSeed = seed;
  StopServer();
  StartServer();
}

std::string Journey::NameShot(const std::filesystem::path& asked) {
  std::filesystem::path shot = asked;
  // Asked three times for list.png, the runs get list.png, list.2.png and list.3.png. The set
  // lives in the host because each run's own memory ends with it.
  for (int pass = 2; !m_shots.insert(shot.string()).second; ++pass) {
    shot = asked.parent_path() / fmt::format("{}.{}{}", asked.stem().string(), pass, asked.extension().string());
  }
  return shot.string();
}

Json Journey::Run(const PlayOptions& options, const JsonScript& script) {
  auto [ours, theirs] = Channel::CreatePair();
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  // While the server serves: at a moment when none of its threads holds a lock that the game would need.
  const pid_t game = local::ForkGate::Fork();
  if (game == 0) RunGame(options, script, theirs);
  // While the host held this end too, Receive would not report the end of a game that died, and
  // ServeGame would wait for ever.
  theirs.Close();

  const std::optional<Json> result = ServeGame(ours);
  int status = 0;
  waitpid(game, &status, 0);
  AdvanceDate(SECONDS_BETWEEN_RUNS);
  if (m_server) m_server->ReleaseStalled();

  // Player::Kill sends its result before it raises SIGKILL, so that signal counts as success only
  // when a result came first.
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
    // An exception from the call goes back as an error, which CallHost throws again in the game;
    // the host goes on serving.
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
  // Also drops the inherited copy of the host's end of the channel, so that the game notices when
  // the host closes it.
  channel.CloseAllOtherFiles();

  Player player(channel, *m_date);
  Random::Seed(1);
  Time::SetSteppedDate(*m_date);
  MainThread::SetStepped([&player] {
    return player.OnHost([](Journey& journey) { return journey.m_server ? journey.m_server->StalledCount() : 0; });
  });
  // With TUNORA_JOURNEY_SCREEN at 1440x720, a journey that names only a width of 960 gets 960x720,
  // and one that names neither side gets 1440x720.
  const ScreenSize screen = options.width || options.height ? ScreenSize() : JourneyScreen();
  Screen::SetSize(options.width.value_or(screen.width), options.height.value_or(screen.height));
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
  // Skips the exit handlers and static destructors copied from the host. It does not flush
  // standard streams either, hence the flush before it.
  _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

local::LocalServer& ServerOf(Journey& journey) { return journey.Server(); }

void Player::StopServer() {
  // Runs in the host through ServeGame: the game has only a forked copy of m_server, without the
  // server's threads.
  OnHost([](Journey& journey) { journey.StopServer(); });
}

void Player::StartServer() {
  OnHost([](Journey& journey) { journey.StartServer(); });
}

}  // namespace tunora::journey
