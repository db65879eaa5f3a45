#pragma once

#include <sys/types.h>

#include "engine/graphics/rendering.h"
#include "engine/platform/window.h"
#include "local_server/local_server.h"
#include "tests/journeys/rig/player.h"

/// What the measurements share: a server in a process of its own, the game in this one, and clocks.
namespace tunora::bench {

/// The local server, forked before the game starts, so that the game's process holds nothing of it.
class ServerProcess {
 public:
  using Setup = std::function<void(local::LocalServer&)>;
  /// A plain function, which is the same in both processes, unlike whatever a closure would capture.
  using Order = void (*)(local::LocalServer&);

  /// `setup` runs in the server's process before it answers anyone.
  ServerProcess(local::ServerOptions options, const Setup& setup = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return m_port; }
  /// Runs the order in the server's process, as a handler would run, and returns once it has. Throws if it threw.
  void Run(Order order) const;

 private:
  pid_t m_pid = -1;
  /// Takes orders; closing it tells the server to stop.
  int m_orders = -1;
  /// Gives the port, then a byte for each order: 1 when it was carried out.
  int m_answers = -1;
  int m_port = 0;
};

/// Past the tutorial, with nothing else changed: skills and effects stay as a new player has them.
void SkipTutorial(local::LocalServer& server);

/// The game, started in this process as a journey starts it, and driven by the same hands.
class GameRun {
 public:
  struct Options {
    std::filesystem::path folder;
    int port = 0;
    /// Empty for the real first scene.
    std::string firstScene;
    /// Opens a window, on whatever video driver SDL is given, and draws every `drawEvery`th frame into it.
    bool hasWindow = false;
    /// Whether a frame waits for the work under way, as in a journey. Without, the frames must be run in real time.
    bool isStepped = true;
  };

  explicit GameRun(const Options& options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  journey::Player& Player() { return m_player; }
  /// 0 draws nothing. Once another scene is active, the first `framesAfterAChange` frames are all drawn.
  static void DrawEvery(int frames, int framesAfterAChange = 0);

 private:
  std::pair<journey::Channel, journey::Channel> m_channels;
  journey::Player m_player;
  std::unique_ptr<engine::Window> m_window;
};

/// Steps frames, drawing every `drawEvery`th, until the pictures that the last scene change left undrawn have gone
/// from the graphics card, and gives the least that the process then holds over the last few drawn frames, so that
/// what is held for a moment is not taken for what stays.
double SettledMegabytes(journey::Player& player, int drawEvery);

/// The textures that hold the most, for telling where the memory of a peak goes.
void PrintTextures(const char* when);

/// Runs frames in real time, as the game's own loop does, until the condition holds. Throws after `seconds`.
void RunInRealTime(const std::string& what, const std::function<bool()>& condition, double seconds);

/// Seconds of this thread's processor time, which leaves out waits and other processes.
double ThreadSeconds();
double WallSeconds();
/// Of this process, in megabytes: now, and the most it has held.
double ResidentMegabytes();
double PeakResidentMegabytes();
/// Of what it holds now, the pages of files: the code of the program and its libraries, the software driver's too.
double ResidentFileMegabytes();

/// The nearest-rank percentile, 0 to 100, of values that need not be sorted.
double Percentile(std::vector<double> values, double percent);
/// The draw calls of a frame, one a line, and how many each texture takes: what to look at when there are too many.
void PrintDrawCalls(const std::vector<Rendering::DrawCall>& calls);

}  // namespace tunora::bench
