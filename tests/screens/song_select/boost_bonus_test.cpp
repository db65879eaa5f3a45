/*
 * Pins how GetBonusString writes thousandths: further decimals are cut, not rounded, and trailing
 * zeros dropped, so 1005 reads "×1", while 0 and 9 leave the bare sign.
 */
#include <gtest/gtest.h>

#include "screens/song_select/boost/boost_contents.h"

namespace tunora {
namespace {

TEST(BoostBonus, ShowsThousandthsAsAFactorOfUpToTwoDecimals) {
  const std::pair<int, const char*> cases[] = {
      {1000, "×1"},
      {1500, "×1.5"},
      {1250, "×1.25"},
      {1050, "×1.05"},
      {1005, "×1"},
      {2000, "×2"},
      {9990, "×9.99"},
      {0, "×"},
      {9, "×"},
      // From ten on, one decimal at most.
      {12000, "×12"},
      {12500, "×12.5"},
      {12050, "×12"},
  };
  for (const auto& [bonus, text] : cases) EXPECT_EQ(BoostContentsBase::GetBonusString(bonus), text) << bonus;
}

}  // namespace
}  // namespace tunora
