/*
 * Runs the server in a forked child and the game in this process, and reads the clocks and the
 * memory that the figures come from. The two processes meet through a pipe for orders, a pipe for
 * answers and one date in shared memory. A ServerProcess is built before the GameRun, which needs
 * its port and starts the game's own work. How often frames are drawn is kept in variables of this
 * file, which a hook reads at the end of a frame.
 */
#include "bench/rig/bench_rig.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "app/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "engine/format/strings.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "foundation/settings/settings.h"
#include "local_server/rules/tuning.h"

namespace tunora::bench {
namespace {

int s_drawEvery = 0;
int s_framesDrawnAfterAChange = 0;

/// The day on which the measurements play, as the journeys do.
int64_t StartDate() { return DateTime::Local(2027, 1, 13, 12).UnixSeconds(); }

/// The game's date, which the game sets each frame and the server reads as its clock: in memory shared with the
/// server's process, made before it is forked, so that both agree on the time that signs each request.
std::atomic<int64_t>& SharedDate() {
  static std::atomic<int64_t>* const s_date = [] {
    void* memory =
        mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("No shared memory for the date");
    return new (memory) std::atomic<int64_t>(StartDate());
  }();
  return *s_date;
}

// After DrawEvery(30, 32), a change of scene has 32 frames drawn one after another, the one that
// notices the change included; from then on only frames whose count is a multiple of 30 are drawn.
const FrameHook DRAW_HOOK(FramePhase::End, [] {
  static const Scene* s_scene = nullptr;
  static std::string s_sceneName;
  static int s_framesToDraw = 0;
  if (s_drawEvery <= 0 || !Window::Current()) return;
  // A new scene may take the place of the old in memory too.
  const Scene& active = Scene::Active();
  if (&active != s_scene || active.Name() != s_sceneName) {
    s_scene = &active;
    s_sceneName = active.Name();
    s_framesToDraw = s_framesDrawnAfterAChange;
  }
  if (s_framesToDraw > 0 || Time::FrameCount() % s_drawEvery == 0) Window::Current()->Present();
  s_framesToDraw = std::max(s_framesToDraw - 1, 0);
});

void WriteAll(int file, const void* data, size_t size) {
  // What is sent is a pointer, an int or a byte, small enough for a pipe to take whole, so a short
  // count means failure. The exit ends whichever process is writing, the game's too when Run sends
  // an order.
  if (TEMP_FAILURE_RETRY(write(file, data, size)) != static_cast<ssize_t>(size)) _exit(EXIT_FAILURE);
}

[[noreturn]] void Serve(local::ServerOptions options, const ServerProcess::Setup& setup, int answersOut, int ordersIn) {
  // Has the kernel kill the server when the thread that forked it ends, so a bench that dies
  // without running its destructors leaves no server behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int port = -1;
  std::unique_ptr<local::LocalServer> server;
  // The port is read last, so it stays -1 if the server or its setup throws, and the waiting
  // constructor turns that into an exception. As the port is sent only after the setup, nobody can
  // connect through it too early.
  RunGuarded([&] {
    server = std::make_unique<local::LocalServer>(std::move(options));
    if (setup) setup(*server);
    port = server->Port();
  });
  WriteAll(answersOut, &port, sizeof port);
  ServerProcess::Order order = nullptr;
  // Once the parent closes its end of the pipe, the read gives 0 bytes and the loop ends.
  while (TEMP_FAILURE_RETRY(read(ordersIn, &order, sizeof order)) == sizeof order) {
    const char done = server && RunGuarded([&] { order(*server); }) ? 1 : 0;
    WriteAll(answersOut, &done, 1);
  }
  // _exit runs no destructors and flushes no streams, so both are done by hand. It also keeps the
  // child from running the exit handlers that it inherited from the parent.
  server.reset();
  std::fflush(nullptr);
  _exit(EXIT_SUCCESS);
}

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A line of /proc/self/status, in kilobytes.
double StatusKilobytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a key from matching a longer name that starts with it. The number parser
    // skips the blanks and stops before the unit: "VmRSS:  2048 kB" gives 2048, which
    // ResidentMegabytes turns into 2.
    if (line.starts_with(key) && line[key.size()] == ':') return std::stod(line.substr(key.size() + 1));
  }
  throw std::runtime_error(fmt::format("No {} in /proc/self/status", key));
}

}  // namespace

ServerProcess::ServerProcess(local::ServerOptions options, const Setup& setup) {
  // The capture calls SharedDate here, before the fork, which is what makes the mapping common to
  // both. A first call after the fork would give each process a date of its own.
  options.clock = [date = &SharedDate()] { return date->load(); };
  std::array<int, 2> answers{};
  std::array<int, 2> orders{};
  if (pipe(answers.data()) != 0 || pipe(orders.data()) != 0) throw std::runtime_error("No pipe for the server");
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  m_pid = fork();
  if (m_pid < 0) throw std::runtime_error("Cannot fork the server");
  if (m_pid == 0) {
    close(answers[0]);
    // If the child kept this end open, its own copy would hold the pipe open and its read would
    // never see the parent close it.
    close(orders[1]);
    Serve(std::move(options), setup, answers[1], orders[0]);
  }
  // With the parent's copy closed, a server that dies ends the pipe, and the read below returns
  // instead of waiting forever.
  close(answers[1]);
  close(orders[0]);
  m_orders = orders[1];
  m_answers = answers[0];
  const bool hasPort = TEMP_FAILURE_RETRY(read(m_answers, &m_port, sizeof m_port)) == sizeof m_port;
  if (!hasPort || m_port <= 0) throw std::runtime_error("The server did not start; see above.");
}

ServerProcess::~ServerProcess() {
  // The close must come before the wait: it is what ends the server's loop, and waiting first
  // would never return.
  close(m_orders);
  waitpid(m_pid, nullptr, 0);
  close(m_answers);
}

void ServerProcess::Run(Order order) const {
  WriteAll(m_orders, &order, sizeof order);
  char done = 0;
  // A server that has died gives no byte and a failed order gives 0; both end here.
  if (TEMP_FAILURE_RETRY(read(m_answers, &done, 1)) != 1 || done != 1)
    throw std::runtime_error("The server did not carry out an order; see above.");
}

void SkipTutorial(local::LocalServer& server) { server.SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }

GameRun::GameRun(const Options& options)
    : m_channels(journey::Channel::CreatePair()), m_player(m_channels.first, SharedDate()) {
  Random::Seed(1);
  // Set again although the mapping starts with it, since an earlier run in this process may have
  // moved it on.
  SharedDate() = StartDate();
  Time::SetSteppedDate(StartDate());
  // A frame waits for the work that is under way, so a figure does not depend on how busy the machine is.
  if (options.isStepped) MainThread::SetStepped();
  Screen::SetSize(1280, 720);
  if (options.hasWindow) m_window = std::make_unique<Window>(Window::Options{});
  Device::Install(std::make_unique<RecordingDevice>(DeviceFolders::Under(options.folder / "device")));
  Settings settings = Settings::Load(Settings::DefaultFile());
  // Only the port differs from the default settings, and it must be in place before the
  // application starts.
  settings.apiPort = options.port;
  Settings::SetCurrent(std::move(settings));
  Application::Start(options.firstScene);
}

GameRun::~GameRun() {
  // The setting outlives the run, so it is cleared for the next one, and the hook presents nothing
  // during the shutdown.
  s_drawEvery = 0;
  RunGuarded([] { FrameLoop::ShutDown(); });
}

void GameRun::DrawEvery(int frames, int framesAfterAChange) {
  s_drawEvery = frames;
  s_framesDrawnAfterAChange = framesAfterAChange;
}

double SettledMegabytes(journey::Player& player, int drawEvery) {
  constexpr int SETTLING_DRAWN_FRAMES = 40;
  constexpr int COUNTED_DRAWN_FRAMES = 5;
  // With drawEvery at 30 this steps 35 * 30 = 1050 frames, and the loop then steps 5 * 30 more.
  // The least is taken over six readings: one here and one after each drawn frame of the loop.
  player.Step((SETTLING_DRAWN_FRAMES - COUNTED_DRAWN_FRAMES) * drawEvery);
  double least = ResidentMegabytes();
  for (int drawn = 0; drawn < COUNTED_DRAWN_FRAMES; ++drawn) {
    player.Step(drawEvery);
    least = std::min(least, ResidentMegabytes());
  }
  return least;
}

void PrintTextures(const char* when) {
  std::vector<Texture::Holding> census = Texture::Census();
  const auto total = [](const Texture::Holding& held) { return held.fileBytes + held.pixelBytes + held.gpuBytes; };
  std::ranges::sort(census, std::greater(), total);
  const auto megabytes = [&](auto field) {
    double sum = 0;
    for (const Texture::Holding& held : census) sum += static_cast<double>(held.*field);
    return sum / (1 << 20);
  };
  fmt::print(stderr, "Textures {}: {} of them; {:.1f} MB of files, {:.1f} MB of pixels, {:.1f} MB on the GPU\n", when,
             census.size(), megabytes(&Texture::Holding::fileBytes), megabytes(&Texture::Holding::pixelBytes),
             megabytes(&Texture::Holding::gpuBytes));
  for (const Texture::Holding& held : std::span(census).first(std::min<size_t>(census.size(), 30))) {
    fmt::print(stderr, "  {:<32} {:>5}x{:<5} file {:6.2f}  pixels {:6.2f}  GPU {:6.2f}\n", held.name, held.width,
               held.height, held.fileBytes / 1048576.0, held.pixelBytes / 1048576.0, held.gpuBytes / 1048576.0);
  }
}

void RunInRealTime(const std::string& what, const std::function<bool()>& condition, double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Clock::time_point last = Clock::now();
  Clock::time_point next = last;
  while (!condition()) {
    if (Clock::now() > end) throw std::runtime_error(fmt::format("Waited {} s in vain for {}", seconds, what));
    const Clock::time_point now = Clock::now();
    // The exchange hands back the start of the previous frame and stores this one, so a step
    // covers the sleep as well. The first step gets almost no time.
    FrameLoop::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    // At a rate of 60 a frame is due about 16.7 ms after the last. If a frame took 100 ms, the due
    // time has passed and moves up to now, so the loop does not hurry through frames to catch up.
    next = std::max(next + Clock::duration(std::chrono::seconds(1)) / FrameLoop::TargetRate(), Clock::now());
    std::this_thread::sleep_until(next);
  }
}

double ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }

double ResidentMegabytes() { return StatusKilobytes("VmRSS") / 1024; }

double PeakResidentMegabytes() { return StatusKilobytes("VmHWM") / 1024; }

double ResidentFileMegabytes() { return StatusKilobytes("RssFile") / 1024; }

double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) throw std::runtime_error("No values for a percentile");
  std::ranges::sort(values);
  // Of 60 values, 99 percent gives 59.4, rounded up to rank 60, the largest; 50 percent gives rank
  // 30. For 0 percent the rank would be 0, which the clamp below lifts to 1, the smallest value.
  const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

void PrintDrawCalls(const std::vector<Rendering::DrawCall>& calls) {
  std::map<std::string, int> byTexture;
  fmt::print(stderr, "The frame with the most draw calls, {}:\n", calls.size());
  for (const Rendering::DrawCall& call : calls) {
    // A texture without a name goes by its size, so nameless ones of equal size are counted
    // together.
    const std::string texture =
        call.texture.empty() ? fmt::format("{}x{}", call.textureWidth, call.textureHeight) : call.texture;
    ++byTexture[texture];
    fmt::print(stderr, "  {:<28} {:<8} {}{}{}{}{}{}\n", texture, EnumName(call.shader), call.isShrunk ? "shrunk " : "",
               call.repeats ? "repeats " : "", call.isMask ? "mask " : "", call.isMasked ? "masked " : "",
               call.intoTexture ? "to texture " : "", call.source);
  }
  std::vector<std::pair<std::string, int>> sorted(byTexture.begin(), byTexture.end());
  // The map hands the pairs over by name, and the stable sort keeps that order among equal counts.
  std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
  fmt::print(stderr, "By texture:\n");
  for (const auto& [texture, count] : sorted) fmt::print(stderr, "  {:>4} {}\n", count, texture);
}

}  // namespace tunora::bench
