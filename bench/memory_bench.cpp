// Memory: the most the game holds from boot to a result drawn by software GL, and what rounds of play leave behind.

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "bench/rig/rounds_growth.h"
#include "engine/graphics/texture.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"

namespace tunora::bench {
namespace {

/// After the first round, only some frames are drawn, so that fifty rounds take minutes; each picture and text is
/// still drawn, and so held by the driver.
constexpr int LATER_DRAWING = 30;

/// The textures that hold the most, for telling where the memory of a peak goes.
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

/// A round of play and result, then frames drawn until the pictures that the song list leaves undrawn have gone from
/// the graphics card, which takes a new scene's first frames, and longer here, where only some frames are drawn. What
/// it holds is the least of the last few, so that what is held for a moment is not taken for growth.
double PlayRound(journey::Player& player) {
  journey::EnterSong(player);
  journey::FinishSong(player);
  journey::LeaveResults(player);
  constexpr int SETTLING_DRAWN_FRAMES = 40;
  constexpr int COUNTED_DRAWN_FRAMES = 5;
  player.Step((SETTLING_DRAWN_FRAMES - COUNTED_DRAWN_FRAMES) * LATER_DRAWING);
  double least = ResidentMegabytes();
  for (int drawn = 0; drawn < COUNTED_DRAWN_FRAMES; ++drawn) {
    player.Step(LATER_DRAWING);
    least = std::min(least, ResidentMegabytes());
  }
  return least;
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
  return JsonObject{{"window_mb", window},
                    {"peak_to_home_mb", home},
                    {"peak_to_result_mb", peak},
                    {"rounds", rounds},
                    {"first_end_rounds", JsonArray{growth.firstEndFrom, growth.firstEndTo}},
                    {"first_end_mb", growth.firstMb},
                    {"last_end_rounds", JsonArray{growth.lastEndFrom, growth.lastEndTo}},
                    {"last_end_mb", growth.lastMb},
                    {"growth_mb", growth.growthMb},
                    {"round_mb", JsonArray(afterRounds.begin(), afterRounds.end())}};
}

}  // namespace tunora::bench
