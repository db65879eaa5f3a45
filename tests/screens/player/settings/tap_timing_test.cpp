/*
 * Checks that tap offsets average to whole thousandths, dropping the fraction, and that 535 is
 * held to 500.
 */
#include <gtest/gtest.h>

#include "screens/player/settings/tap_timing_setting.h"

namespace tunora {
namespace {

TEST(TapTiming, AveragesTowardZeroWithinTheRange) {
  EXPECT_EQ(AverageTapTiming({}), 0);
  EXPECT_EQ(AverageTapTiming({-0.0019f, -0.0021f}), -1);
  EXPECT_EQ(AverageTapTiming({0.55f, 0.52f}), 500);
  EXPECT_EQ(AverageTapTiming({-0.546f}), -500);
}

}  // namespace
}  // namespace tunora
