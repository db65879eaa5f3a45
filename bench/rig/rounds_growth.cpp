/*
 * Compares the memory held in an early and in a late stretch of rounds, by the medians of two ends
 * that may not overlap, and turns the result into JSON.
 */
#include "bench/rig/rounds_growth.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace tunora::bench {
namespace {

// Sorts a copy, so the readings keep their order of play. Three readings give the middle one, and
// 1, 2, 3, 4 give 2.5. There must be at least one, which the check in GrowthOverRounds ensures.
double Median(std::span<const double> readings) {
  std::vector<double> sorted(readings.begin(), readings.end());
  std::ranges::sort(sorted);
  const size_t middle = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

}  // namespace

RoundsGrowth GrowthOverRounds(std::span<const double> afterRounds, int firstCounted, int roundsAtEachEnd) {
  const auto rounds = static_cast<int>(afterRounds.size());
  // With 20 rounds, firstCounted 3 and 5 at each end, the ends are 3 to 7 and 16 to 20, and 7 <=
  // 15 passes. With 10 rounds, 7 > 5 throws.
  if (roundsAtEachEnd < 1 || firstCounted < 1 || firstCounted + roundsAtEachEnd - 1 > rounds - roundsAtEachEnd) {
    throw std::invalid_argument(fmt::format("{} rounds are too few for two ends of {} rounds each from round {} on",
                                            rounds, roundsAtEachEnd, firstCounted));
  }
  RoundsGrowth growth{.firstEndFrom = firstCounted,
                      .firstEndTo = firstCounted + roundsAtEachEnd - 1,
                      .lastEndFrom = rounds - roundsAtEachEnd + 1,
                      .lastEndTo = rounds};
  // Rounds count from 1 but the span from 0.
  growth.firstMb = Median(afterRounds.subspan(firstCounted - 1, roundsAtEachEnd));
  growth.lastMb = Median(afterRounds.last(roundsAtEachEnd));
  growth.growthMb = growth.lastMb - growth.firstMb;
  return growth;
}

JsonObject GrowthFigures(const RoundsGrowth& growth, std::span<const double> afterRounds) {
  return JsonObject{{"rounds", afterRounds.size()},
                    {"first_end_rounds", JsonArray{growth.firstEndFrom, growth.firstEndTo}},
                    {"first_end_mb", growth.firstMb},
                    {"last_end_rounds", JsonArray{growth.lastEndFrom, growth.lastEndTo}},
                    {"last_end_mb", growth.lastMb},
                    {"growth_mb", growth.growthMb},
                    {"round_mb", JsonArray(afterRounds.begin(), afterRounds.end())}};
}

}  // namespace tunora::bench
