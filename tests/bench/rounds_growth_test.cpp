#include "bench/rig/rounds_growth.h"

namespace tunora::bench {
namespace {

constexpr int ROUNDS = 50;
constexpr int FIRST_COUNTED = 5;
constexpr int AT_EACH_END = 3;

/// Readings of 50 rounds that wander by a megabyte or two from round to round, as the allocator's do, with what
/// `extra` adds to each, counted from round 1.
std::vector<double> Readings(const std::function<double(int round)>& extra) {
  constexpr double WANDER[] = {0.0, 1.6, -0.9, 0.4, -1.8, 1.1, -0.3};
  std::vector<double> readings;
  for (int round = 1; round <= ROUNDS; ++round) readings.push_back(210 + WANDER[round % 7] + extra(round));
  return readings;
}

TEST(RoundsGrowth, EachEndIsTheMedianOfItsRounds) {
  // Rounds 1 and 5 to 7 are in neither end. The least of each end would give 2 MB, and the mean 6 MB.
  const std::vector<double> readings = {300, 215, 209, 212, 400, 400, 400, 230, 213, 211};
  const RoundsGrowth growth = GrowthOverRounds(readings, 2, 3);
  EXPECT_EQ(growth.firstEndFrom, 2);
  EXPECT_EQ(growth.firstEndTo, 4);
  EXPECT_EQ(growth.lastEndFrom, 8);
  EXPECT_EQ(growth.lastEndTo, 10);
  EXPECT_DOUBLE_EQ(growth.firstMb, 212);
  EXPECT_DOUBLE_EQ(growth.lastMb, 213);
  EXPECT_DOUBLE_EQ(growth.growthMb, 1);
  // Of an even number, the middle two.
  EXPECT_DOUBLE_EQ(GrowthOverRounds(std::vector<double>{200, 201, 205, 203, 210}, 1, 2).growthMb, 6);
}

TEST(RoundsGrowth, ARoundThatHoldsMoreForAWhileIsNoGrowth) {
  for (const int spiked : {5, 6, 7, 30, 48, 49, 50}) {
    const std::vector<double> readings = Readings([&](int round) { return round == spiked ? 38.0 : 0.0; });
    const RoundsGrowth growth = GrowthOverRounds(readings, FIRST_COUNTED, AT_EACH_END);
    // No further off than the rounds wander.
    EXPECT_LT(std::abs(growth.growthMb), 2) << "with round " << spiked << " 38 MB higher";
  }
}

TEST(RoundsGrowth, MemoryThatGrowsShowsInTheFigure) {
  const struct {
    const char* what;
    std::function<double(int)> extra;
    double least, most;
  } cases[] = {
      // 6 MB from the 5th round to the 50th, which must read as more than the 5 MB allowed. A steady growth reads a
      // little less, since the middle rounds of the two ends are 43 rounds apart, not 45.
      {"steadily", [](int round) { return 6.0 * std::max(round - FIRST_COUNTED, 0) / 45; }, 5.5, 6.0},
      {"all at once, halfway", [](int round) { return round >= 25 ? 6.0 : 0.0; }, 5.9, 6.1},
      {"in the last three rounds", [](int round) { return round >= 48 ? 6.0 : 0.0; }, 5.9, 6.1},
      {"for a while, then no more", [](int round) { return round >= 25 && round < 45 ? 6.0 : 0.0; }, -0.1, 0.1},
  };
  for (const auto& grows : cases) {
    const RoundsGrowth growth = GrowthOverRounds(Readings(grows.extra), FIRST_COUNTED, AT_EACH_END);
    EXPECT_GE(growth.growthMb, grows.least) << grows.what;
    EXPECT_LE(growth.growthMb, grows.most) << grows.what;
  }
}

TEST(RoundsGrowth, TooFewRoundsForTwoEnds) {
  const std::vector<double> readings(9, 200.0);
  EXPECT_NO_THROW(GrowthOverRounds(readings, 4, 3));
  EXPECT_THROW(GrowthOverRounds(readings, 5, 3), std::invalid_argument);
  EXPECT_THROW(GrowthOverRounds(readings, 0, 3), std::invalid_argument);
  EXPECT_THROW(GrowthOverRounds(readings, 4, 0), std::invalid_argument);
}

}  // namespace
}  // namespace tunora::bench
