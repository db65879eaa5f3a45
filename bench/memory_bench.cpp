// Memory: the most the game holds from boot to a result drawn by software GL, and what rounds of play leave behind.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "bench/rig/rounds_growth.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"

namespace tunora::bench {
namespace {

/// After the first round, only some frames are drawn, so that fifty rounds take minutes; each picture and text is
/// still drawn, and so held by the driver.
constexpr int LATER_DRAWING = 30;

/// A round of play and result, and what the process then holds once the song list has drawn long enough for the
/// pictures that it leaves undrawn to have gone from the graphics card.
double PlayRound(journey::Player& player) {
  journey::EnterSong(player);
  journey::FinishSong(player);
  journey::LeaveResults(player);
  return SettledMegabytes(player, LATER_DRAWING);
}

}  // namespace

Json MeasureMemory(const std::filesystem::path& folder, int rounds, int firstCounted, int roundsAtEachEnd) {
  // Counts that give no two ends are told at once, not after minutes of play.
  GrowthOverRounds(std::vector<double>(rounds), firstCounted, roundsAtEachEnd);
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.keepsCalls = false;
  const ServerProcess server(options, &SkipTutorial);
  GameRun game({.folder = folder, .port = server.Port(), .hasWindow = true});
  journey::Player& player = game.Player();
  GameRun::DrawEvery(1);
  const double window = ResidentMegabytes();

  journey::SettleAtHome(player);
  const double home = PeakResidentMegabytes();
  PrintTextures("at home");
  journey::EnterSong(player);
  journey::FinishSong(player);
  PrintTextures("at the result");
  journey::LeaveResults(player);
  const double peak = PeakResidentMegabytes();

  GameRun::DrawEvery(LATER_DRAWING);
  std::vector<double> afterRounds{ResidentMegabytes()};
  for (int round = 2; round <= rounds; ++round) {
    afterRounds.push_back(PlayRound(player));
    fmt::print(stderr, "round {}: {:.1f} MB\n", round, afterRounds.back());
  }
  // Now and then the software driver keeps the textures of the last play, some 40 MB, until it draws a few frames in a
  // row, which these rounds seldom do; the median of each end leaves such a round out.
  const RoundsGrowth growth = GrowthOverRounds(afterRounds, firstCounted, roundsAtEachEnd);
  JsonObject figures = GrowthFigures(growth, afterRounds);
  figures["window_mb"] = window;
  figures["peak_to_home_mb"] = home;
  figures["peak_to_result_mb"] = peak;
  return figures;
}

}  // namespace tunora::bench
