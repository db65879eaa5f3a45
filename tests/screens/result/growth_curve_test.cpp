/*
 * Checks how gained experience carries a card over several levels and stops at the cap.
 */
#include <gtest/gtest.h>

#include "screens/result/cards/result_card.h"

namespace tunora {
namespace {

TEST(GrowthCurveTest, CarriesExperienceOverLevelsUpToTheCap) {
  // Level 4 needs 100 and already holds 50. A gain of 200 spends 50 to reach level 5 and puts 150
  // into its 200, so the rate is 0.75 with 50 left. From 250 on, cap 6 holds with a full bar.
  const GrowthCurve curve{
      .steps = {{4, 300, 100}, {5, 400, 200}, {6, 600, 300}, {7, 900, 0}}, .expInLevel = 50, .cap = 6};
  const struct {
    float gain;
    GrowthCurve::Standing expected;
  } cases[] = {{0, {4, false, 0.5f, 50}},
               {50, {5, false, 0, 200}},
               {200, {5, false, 0.75f, 50}},
               {250, {6, true, 1, 0}},
               {9999, {6, true, 1, 0}}};
  for (const auto& [gain, expected] : cases) {
    SCOPED_TRACE(gain);
    const GrowthCurve::Standing standing = curve.After(gain);
    EXPECT_EQ(standing.level, expected.level);
    EXPECT_EQ(standing.isLimit, expected.isLimit);
    EXPECT_FLOAT_EQ(standing.rate, expected.rate);
    EXPECT_EQ(standing.remainingExp, expected.remainingExp);
  }
}

}  // namespace
}  // namespace tunora
